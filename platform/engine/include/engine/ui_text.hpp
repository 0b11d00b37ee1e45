#pragma once
// A text drawn with a TrueType font, laid out in its object's rect. It is rendered into a
// texture at the screen's pixel size (so it stays sharp at any window size) and only again
// when the text, font, size, wrap width, outline or the screen's scale change; colours are
// applied while drawing and never cost a render. UTF-8 is drawn as given.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_alignment.hpp"
#include "engine/ui_graphic.hpp"

namespace engine {

// The game's font (DejaVu Sans, regular or bold) as fontconfig finds it, else at its usual
// Debian path; empty, logged once, when neither has it.
std::string FindDefaultFont(bool bold);

class Text : public Behaviour<Text, Graphic> {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBoldFont =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  Text();

  std::string text;                 // UTF-8; "\n" breaks lines
  std::string font = kDefaultFont;  // a font file
  bool bold = false;                // the default font's bold face; other fonts are emboldened
  float fontSize = 32;              // canvas units (the em size)
  float lineSpacing = 1;            // multiplies the font's line height
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // lines break at the rect's width (words, or letters in long words)
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // canvas units around every glyph; 0 draws none

  void Draw(DrawList& list) override;
  // The unwrapped size of the text (height with wrapping at the current rect width).
  bool PreferredSize(Vec2& out) const override;
  // The texture of the last render, null when nothing is drawn; owned by the text, valid
  // until its next render.
  const Texture* renderedTexture() const { return rendered_.fill.get(); }
  // How many times the text was rendered anew (a new texture may reuse a freed address).
  int renderCount() const { return renderCount_; }

 private:
  struct Rendered {
    std::string text, font;
    bool bold = false;
    int pixelSize = 0, wrapPixels = 0, outlinePixels = 0;
    float lineSpacing = 1;
    int horizontal = 0;
    std::shared_ptr<Texture> fill, outline;
    int w = 0, h = 0;  // pixels, outline margin included
    bool empty = true;
  };
  std::string FontFile() const;
  void Render(float pixelScale, float rectWidth);

  Rendered rendered_;
  int renderCount_ = 0;
};

}  // namespace engine
