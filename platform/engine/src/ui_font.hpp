#pragma once
// TrueType fonts for texts, shared by file, pixel size and style.
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <string>

namespace engine {

class Font {
 public:
  explicit Font(TTF_Font* font) : font_(font) {}
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  TTF_Font* ttf() const { return font_; }

 private:
  TTF_Font* font_;
};

// The font at `file` in `pixelSize` (em pixels), emboldened and/or outlined (glyphs grown by
// `outlinePixels` all round). Open while someone holds it: texts hold theirs and die with the
// world, before the engine shuts fonts down. Null, logged once per file, when the file can't
// be opened or fonts aren't available.
std::shared_ptr<Font> OpenFont(const std::string& file, int pixelSize, bool embolden,
                               int outlinePixels);

}  // namespace engine
