/*
 * Looks up a default font file through fontconfig, with fixed paths as the fallback, and opens
 * font files with SDL_ttf as shared handles. The lookup runs once per process and keeps its two
 * paths in statics. Opened fonts are remembered by weak pointers, so the holders of the shared
 * pointers alone decide how long a face stays open. Failures are logged and reported as an empty
 * path or a null pointer.
 */
#include "ui_font.hpp"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/log.hpp"
#include "engine/ui_text.hpp"

namespace engine {

namespace {
// The file fontconfig picks for `pattern`, empty when it knows no font of that family.
std::string FontconfigFile(const char* family, bool bold) {
  if (!FcInit()) return {};
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects a pattern that has been through both substitutions: the configured rules
  // first, then the defaults for whatever is still unset.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  std::string out;
  FcChar8* file = nullptr;
  FcChar8* got = nullptr;
  // fontconfig always offers something; only the family asked for will do, since the layout
  // is measured for it.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
      FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family)) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
    out = reinterpret_cast<const char*>(file);
  // The strings read above belong to `match`, so the path has to be copied into `out` before this.
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  return out;
}
}  // namespace

std::string FindDefaultFont(bool bold) {
  static std::once_flag once;
  static std::string regular, heavy;
  // Both weights are looked up together, so a missing font is logged once per weight however often
  // this is called. A font installed later isn't noticed until the process restarts.
  std::call_once(once, [] {
    auto find = [](bool b) {
      std::string f = FontconfigFile("DejaVu Sans", b);
      std::error_code ec;
      if (f.empty() || !std::filesystem::is_regular_file(f, ec)) {
        const char* fixed = b ? Text::kDefaultBoldFont : Text::kDefaultFont;
        f = std::filesystem::is_regular_file(fixed, ec) ? fixed : "";
      }
      if (f.empty())
        Log(std::string("No font: fontconfig knows no \"DejaVu Sans") + (b ? " Bold" : "") +
            "\" and " + (b ? Text::kDefaultBoldFont : Text::kDefaultFont) +
            " is missing; texts are not drawn (install fonts-dejavu-core)");
      return f;
    };
    regular = find(false);
    heavy = find(true);
  });
  return bold ? heavy : regular;
}

Font::~Font() {
  // After TTF_Quit the face is gone with the library; closing it then would crash.
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

std::shared_ptr<Font> OpenFont(const std::string& file, int pixelSize, bool embolden,
                               int outlinePixels) {
  static bool warned = false;
  if (!TTF_WasInit()) {
    if (!warned) Log("Fonts unavailable: texts are not drawn");
    warned = true;
    return nullptr;
  }
  using Key = std::tuple<std::string, int, bool, int>;
  static std::map<Key, std::weak_ptr<Font>> cache;
  // Style and outline are set on the TTF_Font itself, so two looks of one file can't share a
  // handle and both belong in the key.
  Key key{file, pixelSize, embolden, outlinePixels};
  if (auto it = cache.find(key); it != cache.end())
    if (auto f = it->second.lock()) return f;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) {
    static std::set<std::string> logged;
    if (logged.insert(file).second)
      Log("Font couldn't be opened: \"" + file + "\" (" + TTF_GetError() + ")");
    return nullptr;
  }
  if (embolden) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (outlinePixels > 0) TTF_SetFontOutline(f, outlinePixels);
  auto font = std::make_shared<Font>(f);
  // Dead entries are swept only when a new font has been opened; a cache hit returns before this.
  std::erase_if(cache, [](const auto& e) { return e.second.expired(); });
  cache[key] = font;
  return font;
}

}  // namespace engine
