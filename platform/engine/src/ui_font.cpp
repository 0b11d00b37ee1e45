#include "ui_font.hpp"

#include <map>
#include <set>
#include <tuple>

#include "engine/log.hpp"

namespace engine {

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
  std::erase_if(cache, [](const auto& e) { return e.second.expired(); });
  cache[key] = font;
  return font;
}

}  // namespace engine
