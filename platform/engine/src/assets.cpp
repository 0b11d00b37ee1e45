#include "engine/assets.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "assets_internal.hpp"
#include "engine/log.hpp"

namespace engine {

Assets::~Assets() {
  JoinWorkers(true);
}

bool Assets::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  if (path.find(':') != std::string_view::npos) return false;  // drive letters, URLs
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// Control bytes are written as hex, so a newline in a path shows as \x0a and can't start a log
// line of its own. Bytes from 0x80 up pass unchanged, which keeps UTF-8 names readable.
void Assets::LogRefused(std::string_view path) {
  std::string shown;
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      static const char* hex = "0123456789abcdef";
      shown += "\\x";
      shown += hex[u >> 4];
      shown += hex[u & 15];
    } else {
      shown += c;
    }
  }
  Log("Refused resource path outside the asset root: \"" + shown + "\"");
}

namespace {
namespace fs = std::filesystem;

// The install's own asset root, as the engine picks it when given none.
fs::path InstallAssetRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* r = std::getenv("PRINCESS_ASSET_ROOT"); r && *r) return r;
  char* base = SDL_GetBasePath();
  fs::path p = base ? fs::path(base) / "assets" : fs::path("assets");
  // SDL allocated the string, so SDL must free it; null is fine here. The path above already holds
  // its own copy.
  SDL_free(base);
  return p;
}

// Compares whole components, so "/a/assets2" is not under "/a/assets", as a plain string prefix
// test would say. Both paths must already be canonical.
bool Under(const fs::path& file, const fs::path& dir) {
  auto f = file.begin();
  for (auto d = dir.begin(); d != dir.end(); ++d, ++f) {
    if (d->empty() && std::next(d) == dir.end()) break;  // trailing slash
    if (f == file.end() || *f != *d) return false;
  }
  return true;
}
}  // namespace

// The textual check keeps a path inside the root, but a link inside the root may still
// point anywhere. So the file, links followed, must lie under the canonical root or under
// the canonical asset root of the install. The second is trusted because it is what the
// game ships: a root that mirrors it with links (tests, tools) keeps working, while a link
// to anywhere else (/etc, the player's files) is refused.
std::optional<fs::path> Assets::Contained(std::string_view path, std::string_view ext) const {
  // A root made (or moved) after the roots were cached is worked out again before refusing.
  for (bool fresh = trusted_.empty();; fresh = true) {
    if (fresh) {
      trusted_.clear();
      std::error_code ec;
      for (const fs::path& r : {root_, InstallAssetRoot()}) {
        fs::path c = fs::weakly_canonical(fs::absolute(r, ec), ec);
        if (!ec) trusted_.push_back(c.lexically_normal());
      }
    }
    if (auto file = assets_detail::ContainedIn(root_, trusted_, path, ext)) return file;
    if (fresh) return std::nullopt;
  }
}

namespace assets_detail {
std::optional<fs::path> ContainedIn(const fs::path& root, const std::vector<fs::path>& trusted,
                                    std::string_view path, std::string_view ext) {
  // The extension is appended, not replaced: "a.sprite" with ".json" must give "a.sprite.json".
  fs::path file = root / (std::string(path) + std::string(ext));
  std::error_code ec;
  // The weak form accepts a file that doesn't exist, so a missing asset passes here and its caller
  // can report it as missing rather than refused.
  fs::path real = fs::weakly_canonical(fs::absolute(file, ec), ec);
  if (ec) return std::nullopt;
  real = real.lexically_normal();
  // The resolved path serves only for this test; the caller gets the path under root, links and
  // all.
  for (const fs::path& r : trusted)
    if (Under(real, r)) return file;
  return std::nullopt;
}
}  // namespace assets_detail

std::optional<std::filesystem::path> Assets::Resolve(std::string_view path,
                                                     std::string_view ext) const {
  std::optional<fs::path> file;
  // The file system is asked only about paths that pass the textual check.
  if (IsSafePath(path)) file = Contained(path, ext);
  if (!file) LogRefused(path);
  return file;
}

// Same checks as Resolve but silent, so callers can probe for optional files without filling the
// log.
bool Assets::Exists(std::string_view path, std::string_view ext) const {
  if (!IsSafePath(path)) return false;
  auto file = Contained(path, ext);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

void Assets::LogOnce(const std::string& line) {
  // The insert succeeds only the first time a line is seen. Clear empties the set, after which a
  // line may be logged again.
  if (logged_.insert(line).second) Log(line);
}

namespace {
// Anything but a plain file (a pipe would block the thread in open() for good, a device may
// never end) is refused before it is opened.
bool PlainFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Links are followed, so a link to a pipe is judged as a pipe.
  const fs::file_status st = fs::status(file, ec);
  if (ec || !fs::exists(st)) return false;  // missing: the caller says so in its own words
  if (fs::is_regular_file(st)) return true;
  Log("Asset " + file.string() + " is not a regular file; skipped");
  return false;
}

// A PNG's header says how large it will be: a picture claiming more than this is refused
// before its pixels are allocated (60000 x 60000 would be 15 GB).
constexpr uint32_t kMaxImageSide = 8192;

bool SaneImageSize(const std::filesystem::path& file) {
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head), sizeof head);
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Short files and other formats pass: only PNG sizes are checked here, and IMG_Load decides
  // about the rest.
  if (in.gcount() < 24 || !std::equal(std::begin(kPng), std::end(kPng), head)) return true;
  // PNG stores its sizes with the high byte first: 00 00 20 00 is 8192 and passes, 00 00 20 01 is
  // refused. The bytes are widened before shifting, as a shift by 24 could overflow an int.
  auto be32 = [&](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
           (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
  };
  // The signature takes bytes 0 to 7 and the first chunk's length and type 8 to 15, so width
  // starts at 16 and height at 20.
  const uint32_t w = be32(16), h = be32(20);
  if (w <= kMaxImageSide && h <= kMaxImageSide) return true;
  Log("Image " + file.string() + " claims " + std::to_string(w) + " x " + std::to_string(h) +
      " pixels, more than " + std::to_string(kMaxImageSide) + " a side; skipped");
  return false;
}

}  // namespace

namespace assets_detail {
SDL_Surface* DecodeRgba(const std::filesystem::path& file) {
  if (!PlainFile(file) || !SaneImageSize(file)) return nullptr;
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) return nullptr;
  // Most art decodes as RGBA already: a copy would hold a big page twice while it decodes.
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

std::shared_ptr<std::vector<uint8_t>> AlphaOf(SDL_Surface* s) {
  auto alpha =
      std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint8_t* out = alpha->data() + static_cast<size_t>(y) * static_cast<size_t>(s->w);
    for (int x = 0; x < s->w; ++x) out[x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(s);
  return alpha;
}

std::shared_ptr<Sprite> MakeSprite(SDL_Renderer* renderer, std::string_view path,
                                   DecodedImage image, SDL_Texture* uploaded) {
  SDL_Surface* s = image.surface;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::filesystem::path(std::string(path)).filename().string();
  sprite->rect = {0, 0, static_cast<float>(s->w), static_cast<float>(s->h)};
  // Alpha is kept for hit tests with an alpha threshold; an opaque picture passes every
  // test without it (a full-screen background would keep a megabyte for nothing).
  if (!image.opaque) {
    sprite->alpha = image.alpha ? image.alpha : AlphaOf(s);
    sprite->alphaStride = s->w;
  }
  SDL_Texture* tex = uploaded   ? uploaded
                     : renderer ? SDL_CreateTextureFromSurface(renderer, s)
                                : nullptr;
  sprite->texture = std::make_shared<Texture>(tex, s->w, s->h);
  sprite->texture->SetOpaque(image.opaque);
  SDL_FreeSurface(s);
  if (image.metadata && !Assets::ReadSpriteMetadata(*image.metadata, *sprite))
    Log("Bad sprite metadata for \"" + std::string(path) + "\"");
  return sprite;
}
}  // namespace assets_detail
using assets_detail::DecodeRgba;

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path, std::string_view ext) {
  // The extension is part of this key, unlike in sprites_, so the same image loaded as a texture
  // and as a sprite has two separate entries.
  std::string key = std::string(path) + std::string(ext);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  auto file = Resolve(path, ext);
  if (!file) return nullptr;
  SDL_Surface* s = DecodeRgba(*file);
  if (s && ext == ".png") mainDecodes_.push_back(std::string(path));
  if (!s) {
    // A failure is not cached here, so a later call tries the file again, though the message
    // appears once.
    LogOnce("Missing image: \"" + std::string(path) + "\"");
    return nullptr;
  }
  SDL_Texture* tex = renderer_ ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
  auto t = std::make_shared<Texture>(tex, s->w, s->h);
  t->SetOpaque(Texture::SurfaceOpaque(s));
  SDL_FreeSurface(s);
  textures_[key] = t;
  return t;
}

std::shared_ptr<Sprite> Assets::LoadSprite(std::string_view path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  auto file = Resolve(path, ".png");
  if (!file) return nullptr;
  SDL_Surface* s = DecodeRgba(*file);
  if (!s) {
    LogOnce("Missing image: \"" + std::string(path) + "\"");
    // The null is cached: later calls return it without touching the disk until Clear.
    sprites_[std::string(path)] = nullptr;
    return nullptr;
  }
  mainDecodes_.push_back(std::string(path));
  // Alpha is left null, so MakeSprite works it out from the surface.
  assets_detail::DecodedImage image{s, nullptr, Texture::SurfaceOpaque(s), std::nullopt};
  std::string metaPath = std::string(path) + ".sprite";
  // Most callers of LoadText want a missing file logged; here it is normal, so Exists asks first.
  // "ui/star" looks for "ui/star.sprite.json".
  if (Exists(metaPath, ".json")) image.metadata = LoadText(metaPath, ".json");
  auto sprite = assets_detail::MakeSprite(renderer_, path, std::move(image));
  sprites_[std::string(path)] = sprite;
  return sprite;
}

bool Assets::ReadSpriteMetadata(std::string_view json, Sprite& sprite) {
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so returns
  // false below.
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return false;
  // Numbers that a float can't hold, or NaN, would poison every layout they reach.
  auto number = [](const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
    out = static_cast<float>(d);
    return true;
  };
  // Border entries are taken one by one: a bad one keeps its default and a negative one becomes 0.
  if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4)
    for (size_t i = 0; i < 4; ++i)
      if (float v = 0; number((*b)[i], v)) sprite.border[i] = std::max(0.0f, v);
  if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2) {
    float x = 0, y = 0;
    // The pivot is taken whole or not at all: [0.5, "x"] leaves it unchanged.
    if (number((*p)[0], x) && number((*p)[1], y)) sprite.pivot = {x, y};
  }
  return true;
}

// Orders names with digit runs compared as numbers, so "img2" comes before "img10". The runs are
// never converted, so a long one can't overflow.
bool Assets::NaturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
    bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
    if (da && db) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      std::string_view na(a.data() + i, ie - i), nb(b.data() + j, je - j);
      while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
      // Without leading zeros the longer run is the larger number; runs of equal length compare
      // correctly as text.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
  // "a01" and "a1" tie up to here, and plain comparison puts "a01" first. Only identical strings
  // are thus equal, which LoadAllAudio needs to remove duplicates.
  return a < b;
}

std::vector<std::string> Assets::ListFolder(std::string_view folder, std::string_view ext) const {
  std::vector<std::string> names;
  if (!IsSafePath(folder)) {
    LogRefused(folder);
    return names;
  }
  std::error_code ec;
  // A folder that can't be opened sets the error code and yields no entries, so the list is empty.
  for (auto& e : std::filesystem::directory_iterator(root_ / std::string(folder), ec)) {
    if (!e.is_regular_file()) continue;
    std::string file = e.path().filename().string();
    // The file must be longer than the extension, so one named just ".png" is skipped.
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
      continue;
    std::string stem = file.substr(0, file.size() - ext.size());
    if (stem.find('.') != std::string::npos) continue;  // "x.sprite.json" and the like
    names.push_back(stem);
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

std::vector<std::shared_ptr<Sprite>> Assets::LoadAllSprites(std::string_view folder) {
  std::vector<std::shared_ptr<Sprite>> out;
  // Going through LoadSprite uses and fills the cache; images that fail are left out, so the
  // result can be shorter than the listing.
  for (const auto& name : ListFolder(folder, ".png"))
    if (auto s = LoadSprite(std::string(folder) + "/" + name)) out.push_back(s);
  return out;
}

std::optional<std::string> Assets::LoadText(std::string_view path, std::string_view ext) {
  auto file = Resolve(path, ext);
  if (!file) return std::nullopt;
  std::error_code ec;
  // PlainFile has already logged a file that exists but isn't regular. A missing one goes on to
  // fail at opening, which gives the message below.
  if (fs::exists(*file, ec) && !PlainFile(*file)) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    LogOnce("Missing text asset: \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt.
  return ss.str();
}

void Assets::Clear() {
  // Workers are stopped before anything is dropped. Objects callers still hold live on through
  // their shared pointers, but the next load makes new ones.
  JoinWorkers(true);
  atlasPages_.clear();
  preloadedWith_.clear();
  released_.clear();
  sprites_.clear();
  textures_.clear();
  audio_.clear();
  skeletons_.clear();
  atlases_.clear();
  logged_.clear();
}

}  // namespace engine
