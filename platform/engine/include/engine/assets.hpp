#pragma once
// Assets by resource path under one root: "NewImage/Dress/dress7" is the file
// <root>/NewImage/Dress/dress7.png. Loaded once and cached. A missing asset gives an
// empty result and one log line; a path that would leave the root (.., absolute,
// backslash, NUL, empty parts) is refused and logged, and so is a file that a link inside
// the root takes outside it (see Resolve).
#include <SDL2/SDL.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render.hpp"

namespace skeleton {
class Atlas;
class SkeletonData;
}  // namespace skeleton

namespace engine {

class AudioClip;
namespace assets_detail {
struct PreloadJob;
struct PreloadItem;
}  // namespace assets_detail

// How a scene load's pictures reach the renderer. Images, atlas pages (of an atlas or of
// the atlas a skeleton names) are decoded on worker threads; each call of the returned
// reader (one a frame) uploads up to `bytesPerFrame` of decoded pixels and gives the
// fraction uploaded, 0..1. With `fixedSteps` the first `holdCalls` calls upload nothing
// and later ones wait for the pictures they upload, so the call on which a load ends
// depends only on what it holds, never on the machine's speed.
struct PreloadPlan {
  size_t bytesPerFrame = size_t{4} << 20;
  bool fixedSteps = false;
  int holdCalls = 12;
};

class Assets {
 public:
  Assets() = default;
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  void SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    trusted_.clear();
  }
  const std::filesystem::path& root() const { return root_; }
  // Textures need the renderer; without one sprites still load their size and alpha.
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // True when the resource path stays inside the root.
  static bool IsSafePath(std::string_view path);
  // The file for a resource path with the extension, or nullopt (logged) if unsafe: the
  // path fails IsSafePath, or the file, with its links followed, lies neither under the
  // root nor under the generated asset root of the install ($PRINCESS_ASSET_ROOT, else
  // <program dir>/assets). The file need not exist.
  std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view ext) const;
  bool Exists(std::string_view path, std::string_view ext) const;

  // An image as a sprite covering the whole file (border and pivot from an optional
  // "<path>.sprite.json": {"border":[l,b,r,t],"pivot":[x,y]}). Null if missing.
  std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // All images of a folder (not recursive), ordered by name with digit runs compared as
  // numbers ("bg2" before "bg10"), then by plain text.
  std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
  // A texture for a file inside the root (atlas pages); cached by path.
  std::shared_ptr<Texture> LoadTexture(std::string_view path, std::string_view ext = ".png");
  std::shared_ptr<AudioClip> LoadAudio(std::string_view path);
  // Every audio clip of a folder, in the same order as LoadAllSprites.
  std::vector<std::shared_ptr<AudioClip>> LoadAllAudio(std::string_view folder);
  // A skeleton atlas ("<path>.json") with its page textures loaded (each page's
  // rendererObject is its SDL_Texture); null if missing or refused.
  std::shared_ptr<skeleton::Atlas> LoadAtlas(std::string_view path);
  // Skeleton data ("<path>.json") with the atlas it names; cached per path and scale.
  std::shared_ptr<const skeleton::SkeletonData> LoadSkeletonData(std::string_view path,
                                                                 float scale = 1);
  // A text file (".json" unless given); nullopt if missing.
  std::optional<std::string> LoadText(std::string_view path, std::string_view ext = ".json");

  using PreloadPlan = engine::PreloadPlan;
  // `paths` are resource paths of images ("<path>.png"), atlases or skeleton data
  // ("<path>.json"); anything else is skipped. Loading them later only finds them cached.
  std::function<float()> Preload(const std::vector<std::string>& paths, PreloadPlan plan = {});
  // The same for a scene built at once (the first one): decoded on the workers all the
  // same, this waits until everything is uploaded.
  void PreloadNow(const std::vector<std::string>& paths);
  // Scene loads whose decoding threads are not yet joined (finished ones are joined at the
  // next Preload).
  size_t workerCount() const { return workers_.size(); }

  // Lets go of the pictures, atlases and skeleton data that nothing holds any more (the
  // scene that used them is gone), except those in `keep` (what the new scene loads soon)
  // and what a preload of a kept path brought in. Their textures are destroyed a few at a
  // time by FreeReleased. Returns how many cache entries were dropped.
  size_t ReleaseUnused(const std::vector<std::string>& keep);
  // Lets go of one cached image now if nothing but the cache holds it (a scene that shows
  // big pictures one at a time); its texture goes by FreeReleased. True if it went.
  bool ReleaseIfUnused(std::string_view path);
  // Destroys what was let go of (textures, images with their alpha, skeleton data), up to
  // `bytes` of pixels or the like (at least one); returns how many.
  size_t FreeReleased(size_t bytes = size_t{16} << 20);
  size_t releasedCount() const { return released_.size(); }
  // Images decoded since the last call on the thread that draws (not decoded in the
  // background beforehand).
  std::vector<std::string> TakeMainThreadDecodes() { return std::exchange(mainDecodes_, {}); }

  void Clear();
  static bool NaturalLess(const std::string& a, const std::string& b);
  // Applies a sprite's metadata file ({"border": [l, b, r, t], "pivot": [x, y]}); false when
  // it is no JSON object. Entries that are missing, malformed or out of range are skipped.
  static bool ReadSpriteMetadata(std::string_view json, Sprite& sprite);

 private:
  using PreloadJob = assets_detail::PreloadJob;
  using PreloadItem = assets_detail::PreloadItem;
  // Uploads the job's next items within the plan's budget; true once all are in.
  bool UploadSome(PreloadJob& job, const PreloadPlan& plan);
  void Upload(PreloadItem& item);
  // Uploads the next band of rows of a big picture within `bytes` (one row at least);
  // returns the bytes sent.
  size_t UploadRows(PreloadItem& item, size_t bytes);
  void JoinWorkers(bool all);
  // Hooks an atlas's pages to their textures (loading them) and caches it.
  void AdoptAtlas(std::string_view path, const std::shared_ptr<skeleton::Atlas>& atlas);
  static std::string SkeletonKey(std::string_view path, float scale);
  using AtlasMap = std::map<std::string, std::shared_ptr<skeleton::Atlas>, std::less<>>;
  // Drops a cached atlas (and its pages nothing else holds) into the released list.
  AtlasMap::iterator ReleaseAtlas(AtlasMap::iterator it);
  void LogOnce(const std::string& line);
  // The refusal line for `path`, control characters written as \xNN.
  static void LogRefused(std::string_view path);
  // The file for a safe resource path, or nullopt when its links lead out of the roots.
  std::optional<std::filesystem::path> Contained(std::string_view path, std::string_view ext) const;
  std::vector<std::string> ListFolder(std::string_view folder, std::string_view ext) const;

  std::filesystem::path root_;
  // The canonical forms of the root and of the install's asset root, worked out on first
  // use after SetRoot (lookups are frequent; the roots rarely move).
  mutable std::vector<std::filesystem::path> trusted_;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> audio_;
  AtlasMap atlases_;
  std::map<std::string, std::shared_ptr<const skeleton::SkeletonData>, std::less<>> skeletons_;
  std::set<std::string, std::less<>> logged_;
  // The page textures of each atlas by its path: the atlas's regions point at these.
  std::map<std::string, std::vector<std::shared_ptr<Texture>>, std::less<>> atlasPages_;
  // What preloading a path brought in besides itself (a skeleton's atlas and pages).
  std::map<std::string, std::vector<std::string>, std::less<>> preloadedWith_;
  // Let go of and waiting for FreeReleased, with the pixels (or a guess of the work) each
  // costs to destroy.
  struct Released {
    std::shared_ptr<const void> what;
    size_t bytes = 0;
    std::string atlasPath{};  // skeleton data: the atlas it holds
  };
  std::vector<Released> released_;
  // What the last ReleaseUnused kept (with what preloading those brought).
  std::set<std::string, std::less<>> kept_;
  std::vector<std::string> mainDecodes_;
  // Decoding threads of scene loads; joined once finished, at the next load.
  struct Worker {
    std::vector<std::thread> threads;
    std::shared_ptr<PreloadJob> job;
  };
  std::vector<Worker> workers_;
};

}  // namespace engine
