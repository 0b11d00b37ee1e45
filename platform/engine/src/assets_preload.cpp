// Scene loads: the pictures a scene needs are decoded on worker threads and uploaded a few
// at a time, frame by frame, before the scene is activated; what the last scene used goes
// once the next one is built.
#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "assets_internal.hpp"
#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace engine {

namespace fs = std::filesystem;

// One picture of a load: an image (made a sprite) or an atlas page (a plain texture).
namespace assets_detail {
struct PreloadItem {
  std::string key;  // sprite: the resource path; page: the resource path + ".png"
  bool sprite = true;
  fs::path file;
  assets_detail::DecodedImage image;  // filled by a worker
  bool decoded = false;               // under the job's lock
  // A picture bigger than a frame's budget goes up in bands of rows over several frames.
  SDL_Texture* partial = nullptr;
  int rowsUploaded = 0;
};

struct PreloadJob {
  std::mutex mutex;
  std::condition_variable changed;
  // Filled by the first worker before any decoding: the list is then fixed.
  std::vector<std::unique_ptr<PreloadItem>> items;
  std::map<std::string, std::vector<std::string>> brought;  // entry -> what came with it
  // Atlases and skeleton data read off the thread that draws (not cached when listed);
  // their pages get their textures once uploaded.
  std::map<std::string, std::shared_ptr<skeleton::Atlas>> atlases;
  struct Skeleton {
    std::string path, atlasPath;
    std::shared_ptr<const skeleton::Atlas> atlas;  // the one it was read over
    std::shared_ptr<const skeleton::SkeletonData> data;
  };
  std::vector<Skeleton> skeletons;
  bool listed = false;
  size_t nextToDecode = 0;  // under the lock
  size_t waitingBytes = 0;  // decoded, not yet uploaded; under the lock
  std::atomic<bool> cancelled{false};
  std::atomic<int> running{0};
  // The thread that draws only.
  size_t uploaded = 0;
  int calls = 0;
  bool recorded = false;

  ~PreloadJob() {
    for (auto& item : items) {
      if (item->image.surface) SDL_FreeSurface(item->image.surface);
      if (item->partial) SDL_DestroyTexture(item->partial);
    }
  }
};
}  // namespace assets_detail

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What a load needs to list its pictures without touching the loader's caches.
struct Lister {
  fs::path root;
  std::vector<fs::path> trusted;
  std::set<std::string> cached;  // keys already in the loader's caches
  std::map<std::string, std::shared_ptr<const skeleton::Atlas>> cachedAtlases;
  std::set<std::string> cachedSkeletons;
  std::set<std::string> seen;

  std::optional<fs::path> File(std::string_view path, std::string_view ext) const {
    if (!Assets::IsSafePath(path)) return std::nullopt;
    auto f = assets_detail::ContainedIn(root, trusted, path, ext);
    std::error_code ec;
    if (!f || !fs::is_regular_file(*f, ec)) return std::nullopt;
    return f;
  }

  void Add(std::vector<std::unique_ptr<assets_detail::PreloadItem>>& items, std::string key,
           bool sprite, fs::path file, std::vector<std::string>* brought) {
    if (brought && !sprite) brought->push_back(key.substr(0, key.size() - 4));
    if (!seen.insert(key).second || cached.count(key)) return;
    auto item = std::make_unique<assets_detail::PreloadItem>();
    item->key = std::move(key);
    item->sprite = sprite;
    item->file = std::move(file);
    items.push_back(std::move(item));
  }

  // An atlas's pages sit next to its file.
  void AddAtlas(std::vector<std::unique_ptr<assets_detail::PreloadItem>>& items,
                const std::string& path, const skeleton::Atlas& atlas,
                std::vector<std::string>& brought) {
    std::string folder;
    if (auto slash = path.rfind('/'); slash != std::string::npos)
      folder = path.substr(0, slash + 1);
    for (const skeleton::AtlasPage& page : atlas.pages()) {
      std::string name = page.file;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
        name.resize(name.size() - 4);
      std::string pagePath = folder + name;
      if (auto file = File(pagePath, ".png")) Add(items, pagePath + ".png", false, *file, &brought);
    }
  }

  // The atlas at `path`, read once per load (or the loader's own when it has it).
  std::shared_ptr<const skeleton::Atlas> Atlas(assets_detail::PreloadJob& job,
                                               const std::string& path,
                                               std::vector<std::string>& brought) {
    // One read before (cached, or listed already): its pages come from what was parsed.
    if (auto it = cachedAtlases.find(path); it != cachedAtlases.end()) {
      AddAtlas(job.items, path, *it->second, brought);
      return it->second;
    }
    if (auto it = job.atlases.find(path); it != job.atlases.end()) {
      AddAtlas(job.items, path, *it->second, brought);
      return it->second;
    }
    auto file = File(path, ".json");
    auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) return nullptr;
    std::shared_ptr<skeleton::Atlas> atlas = skeleton::LoadAtlas(*text, path);
    if (!atlas) return nullptr;
    job.atlases[path] = atlas;
    AddAtlas(job.items, path, *atlas, brought);
    return atlas;
  }

  void AddEntry(assets_detail::PreloadJob& job, const std::string& path) {
    // An atlas's page may share its name ("x_Atlas.png" beside "x_Atlas.json").
    auto json = File(path, ".json");
    if (!json) {
      if (auto png = File(path, ".png")) Add(job.items, path, true, *png, nullptr);
      return;
    }
    auto text = ReadFile(*json);
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return;
    std::vector<std::string>& brought = job.brought[path];
    if (doc.contains("pages")) {
      Atlas(job, path, brought);
      return;
    }
    // Skeleton data names its atlas by resource path.
    auto named = doc.find("atlas");
    if (named == doc.end() || !named->is_string()) return;
    const std::string atlasPath = named->get<std::string>();
    brought.push_back(atlasPath);
    std::shared_ptr<const skeleton::Atlas> atlas = Atlas(job, atlasPath, brought);
    if (!atlas || cachedSkeletons.count(path)) return;
    if (auto data = skeleton::LoadSkeletonData(*text, atlas, 1.0f, path))
      job.skeletons.push_back({path, atlasPath, atlas, std::move(data)});
  }
};

size_t Bytes(const SDL_Surface* s) {
  return s ? static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4 : 0;
}

constexpr size_t kDecodeAheadBytes = size_t{8} << 20;

// Decodes items in list order, as many threads as the job has; the first lists them.
void Decode(assets_detail::PreloadJob& job) {
  for (;;) {
    assets_detail::PreloadItem* item = nullptr;
    {
      std::unique_lock lock(job.mutex);
      // Uploads take a few megabytes a frame: decoding far ahead of them would only hold a
      // whole scene's pixels twice, decoded and uploaded.
      job.changed.wait(lock, [&] { return job.cancelled || job.waitingBytes < kDecodeAheadBytes; });
      if (job.cancelled || job.nextToDecode >= job.items.size()) break;
      item = job.items[job.nextToDecode++].get();
    }
    assets_detail::DecodedImage image;
    image.surface = assets_detail::DecodeRgba(item->file);
    if (image.surface) {
      image.opaque = Texture::SurfaceOpaque(image.surface);
      if (item->sprite) {
        if (!image.opaque) image.alpha = assets_detail::AlphaOf(image.surface);
        fs::path meta = item->file;
        meta.replace_extension(".sprite.json");
        image.metadata = ReadFile(meta);
      }
    }
    {
      std::lock_guard lock(job.mutex);
      job.waitingBytes += Bytes(image.surface);
      item->image = std::move(image);
      item->decoded = true;
    }
    job.changed.notify_all();
  }
}

constexpr int kDecodeThreads = 2;

size_t PixelBytes(const Texture& t) {
  return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
}

}  // namespace

std::function<float()> Assets::Preload(const std::vector<std::string>& paths, PreloadPlan plan) {
  JoinWorkers(false);
  // The roots are worked out here, on this thread; the workers get copies.
  (void)Contained("x", ".png");
  auto job = std::make_shared<PreloadJob>();
  auto lister = std::make_shared<Lister>();
  lister->root = root_;
  lister->trusted = trusted_;
  for (const auto& [k, v] : sprites_) lister->cached.insert(k);
  for (const auto& [k, v] : textures_) lister->cached.insert(k);
  for (const auto& [k, v] : atlases_) lister->cachedAtlases[k] = v;
  for (const auto& [k, v] : skeletons_)
    if (k.size() > 9 && k.compare(k.size() - 9, 9, "@1.000000") == 0)
      lister->cachedSkeletons.insert(k.substr(0, k.size() - 9));
  std::vector<std::string> entries;
  for (const auto& p : paths) {
    if (p.empty()) continue;
    if (!IsSafePath(p)) {
      LogRefused(p);
      continue;
    }
    entries.push_back(p);
  }
  Worker worker;
  worker.job = job;
  for (int t = 0; t < kDecodeThreads; ++t) {
    job->running.fetch_add(1);
    const bool first = t == 0;
    worker.threads.emplace_back([job, lister, entries, first] {
      if (first) {
        for (const auto& e : entries) {
          if (job->cancelled) break;
          lister->AddEntry(*job, e);
        }
        {
          std::lock_guard lock(job->mutex);
          job->listed = true;
        }
        job->changed.notify_all();
      } else {
        std::unique_lock lock(job->mutex);
        job->changed.wait(lock, [&] { return job->listed || job->cancelled.load(); });
      }
      Decode(*job);
      job->running.fetch_sub(1);
    });
  }
  workers_.push_back(std::move(worker));
  // A load nobody reads any more stops decoding (its workers may wait for uploads).
  std::shared_ptr<void> abandon(nullptr, [job](void*) {
    job->cancelled = true;
    job->changed.notify_all();
  });
  return [this, job, plan, abandon] {
    const bool done = UploadSome(*job, plan);
    if (done) return 1.0f;
    std::lock_guard lock(job->mutex);
    if (!job->listed || job->items.empty()) return 0.0f;
    return static_cast<float>(job->uploaded) / static_cast<float>(job->items.size());
  };
}

void Assets::PreloadNow(const std::vector<std::string>& paths) {
  PreloadPlan plan;
  plan.bytesPerFrame = SIZE_MAX;
  plan.fixedSteps = true;  // each call waits for what it uploads
  plan.holdCalls = 0;
  std::function<float()> read = Preload(paths, plan);
  for (int i = 0; i < 4 && read() < 1.0f; ++i) {
  }
}

bool Assets::UploadSome(PreloadJob& job, const PreloadPlan& plan) {
  if (job.recorded) return true;
  const int call = job.calls++;
  if (plan.fixedSteps && call < plan.holdCalls) return false;
  size_t spent = 0;
  std::unique_lock lock(job.mutex);
  for (;;) {
    if (plan.fixedSteps)
      job.changed.wait(lock, [&] {
        return job.cancelled || (job.listed && (job.uploaded >= job.items.size() ||
                                                job.items[job.uploaded]->decoded));
      });
    if (!job.listed || job.cancelled) return false;
    if (job.uploaded >= job.items.size()) break;
    PreloadItem& item = *job.items[job.uploaded];
    if (!item.decoded) return false;  // in wall time: the rest next frame
    const size_t bytes = Bytes(item.image.surface);
    if (bytes > plan.bytesPerFrame && renderer_) {
      // One band of rows a frame, as many as the budget left allows (at least one).
      lock.unlock();
      spent += UploadRows(item, plan.bytesPerFrame - std::min(spent, plan.bytesPerFrame));
      const bool whole = !item.image.surface || item.rowsUploaded >= item.image.surface->h;
      if (whole) Upload(item);
      lock.lock();
      if (!whole) return false;
      job.waitingBytes -= std::min(job.waitingBytes, bytes);
      ++job.uploaded;
      job.changed.notify_all();
      continue;
    }
    if (spent > 0 && spent + bytes > plan.bytesPerFrame) return false;
    lock.unlock();
    Upload(item);
    spent += bytes;
    lock.lock();
    job.waitingBytes -= std::min(job.waitingBytes, bytes);
    ++job.uploaded;
    job.changed.notify_all();
  }
  for (auto& [entry, brought] : job.brought) preloadedWith_[entry] = brought;
  // Atlases read in the background take their uploaded pages; skeleton data read over them
  // is kept only if its atlas is the one cached.
  for (auto& [path, atlas] : job.atlases)
    if (!atlases_.count(path)) AdoptAtlas(path, atlas);
  for (auto& sk : job.skeletons) {
    const std::string key = SkeletonKey(sk.path, 1.0f);
    auto atlas = atlases_.find(sk.atlasPath);
    if (skeletons_.count(key) || atlas == atlases_.end() || sk.atlas.get() != atlas->second.get())
      continue;
    skeletons_[key] = sk.data;
  }
  job.atlases.clear();
  job.skeletons.clear();
  job.recorded = true;
  return true;
}

size_t Assets::UploadRows(PreloadItem& item, size_t bytes) {
  SDL_Surface* s = item.image.surface;
  if (!s || item.rowsUploaded >= s->h) return 0;
  if (!item.partial) {
    item.partial =
        SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!item.partial) {
      item.rowsUploaded = s->h;  // whole then, as an ordinary upload
      return 0;
    }
    SDL_SetTextureBlendMode(item.partial, SDL_BLENDMODE_BLEND);
  }
  const size_t rowBytes = static_cast<size_t>(s->w) * 4;
  const int rows = std::clamp(static_cast<int>(bytes / rowBytes), 1, s->h - item.rowsUploaded);
  const SDL_Rect band{0, item.rowsUploaded, s->w, rows};
  SDL_LockSurface(s);
  const auto* pixels = static_cast<const uint8_t*>(s->pixels) +
                       static_cast<size_t>(item.rowsUploaded) * static_cast<size_t>(s->pitch);
  const bool ok = SDL_UpdateTexture(item.partial, &band, pixels, s->pitch) == 0;
  SDL_UnlockSurface(s);
  if (!ok) {
    SDL_DestroyTexture(item.partial);
    item.partial = nullptr;
    item.rowsUploaded = s->h;  // whole then, as an ordinary upload
    return 0;
  }
  item.rowsUploaded += rows;
  return static_cast<size_t>(rows) * rowBytes;
}

void Assets::Upload(PreloadItem& item) {
  assets_detail::DecodedImage image = std::move(item.image);
  item.image = {};
  SDL_Texture* uploaded = std::exchange(item.partial, nullptr);
  if (!image.surface) {  // unreadable: the scene's own load says so
    if (uploaded) SDL_DestroyTexture(uploaded);
    return;
  }
  if (item.sprite) {
    if (sprites_.count(item.key)) {
      SDL_FreeSurface(image.surface);
      if (uploaded) SDL_DestroyTexture(uploaded);
      return;
    }
    sprites_[item.key] = assets_detail::MakeSprite(renderer_, item.key, std::move(image), uploaded);
    return;
  }
  if (textures_.count(item.key)) {
    SDL_FreeSurface(image.surface);
    if (uploaded) SDL_DestroyTexture(uploaded);
    return;
  }
  SDL_Surface* s = image.surface;
  SDL_Texture* tex = uploaded    ? uploaded
                     : renderer_ ? SDL_CreateTextureFromSurface(renderer_, s)
                                 : nullptr;
  auto t = std::make_shared<Texture>(tex, s->w, s->h);
  t->SetOpaque(image.opaque);
  SDL_FreeSurface(s);
  textures_[item.key] = t;
}

void Assets::JoinWorkers(bool all) {
  // Threads of earlier loads that are done are joined now: a long session of scene changes
  // must not keep a stack per load.
  std::erase_if(workers_, [all](Worker& w) {
    if (all) {
      w.job->cancelled = true;
      w.job->changed.notify_all();
    } else if (w.job->running.load() > 0 && !w.job->recorded) {
      return false;  // still decoding; a finished one's threads are only leaving
    }
    for (auto& t : w.threads)
      if (t.joinable()) t.join();
    return true;
  });
}

Assets::AtlasMap::iterator Assets::ReleaseAtlas(AtlasMap::iterator it) {
  // Its pages go with it unless something else holds them.
  if (auto pages = atlasPages_.find(it->first); pages != atlasPages_.end()) {
    std::vector<std::shared_ptr<Texture>> held = std::move(pages->second);
    atlasPages_.erase(pages);
    for (auto& t : held) {
      auto cached = std::find_if(textures_.begin(), textures_.end(),
                                 [&](const auto& e) { return e.second == t; });
      if (cached != textures_.end() && cached->second.use_count() == 2 &&
          !kept_.count(std::string_view(cached->first).substr(0, cached->first.size() - 4))) {
        textures_.erase(cached);
        const size_t bytes = PixelBytes(*t);
        released_.push_back({std::move(t), bytes});
      }
    }
  }
  released_.push_back({std::move(it->second), 0});
  return atlases_.erase(it);
}

size_t Assets::ReleaseUnused(const std::vector<std::string>& keep) {
  kept_ = {keep.begin(), keep.end()};
  std::set<std::string, std::less<>>& kept = kept_;
  for (const auto& k : keep)
    if (auto it = preloadedWith_.find(k); it != preloadedWith_.end())
      kept.insert(it->second.begin(), it->second.end());
  auto isKept = [&](std::string_view path) { return kept.count(path) > 0; };
  size_t dropped = 0;
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second && it->second.use_count() == 1 && !isKept(it->first) &&
        (!it->second->texture || it->second->texture.use_count() == 1)) {
      const auto& t = it->second->texture;
      released_.push_back({std::move(it->second), t ? PixelBytes(*t) * 5 / 4 : 0});
      it = sprites_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  // Skeleton data holds its atlas, an atlas its pages: in that order.
  for (auto it = skeletons_.begin(); it != skeletons_.end();) {
    std::string_view path(it->first);
    path = path.substr(0, path.rfind('@'));
    if (it->second.use_count() == 1 && !isKept(path)) {
      // Taking apart a skeleton's bones, skins and animations costs about as much as a
      // texture of a megabyte.
      const std::string atlasPath = it->second->atlasPath();
      released_.push_back({std::move(it->second), size_t{1} << 20, atlasPath});
      it = skeletons_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  // An atlas that only dropped skeleton data still holds goes once that is destroyed
  // (FreeReleased).
  for (auto it = atlases_.begin(); it != atlases_.end();) {
    if (it->second.use_count() == 1 && !isKept(it->first)) {
      it = ReleaseAtlas(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    std::string_view path(it->first);
    path = path.substr(0, path.size() - std::min<size_t>(4, path.size()));
    if (it->second.use_count() == 1 && !isKept(path)) {
      const size_t bytes = PixelBytes(*it->second);
      released_.push_back({std::move(it->second), bytes});
      it = textures_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

bool Assets::ReleaseIfUnused(std::string_view path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end() || !it->second || it->second.use_count() != 1 ||
      (it->second->texture && it->second->texture.use_count() != 1))
    return false;
  const auto& t = it->second->texture;
  released_.push_back({std::move(it->second), t ? PixelBytes(*t) * 5 / 4 : 0});
  sprites_.erase(it);
  return true;
}

size_t Assets::FreeReleased(size_t bytes) {
  size_t freed = 0, spent = 0;
  while (!released_.empty()) {
    const size_t size = released_.back().bytes;
    if (freed > 0 && spent + size > bytes) break;
    spent += size;
    const std::string atlasPath = std::move(released_.back().atlasPath);
    released_.pop_back();
    ++freed;
    // Skeleton data gone: its atlas may be wanted by nothing now.
    if (auto it = atlases_.find(atlasPath);
        it != atlases_.end() && it->second.use_count() == 1 && !kept_.count(atlasPath))
      ReleaseAtlas(it);
  }
  return freed;
}

}  // namespace engine
