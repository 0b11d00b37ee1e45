/*
 * Breaks text into lines, rasterises them with SDL_ttf into white textures that hold only
 * coverage, and draws those as tinted quads. Draw calls Render each time, and Render does its work
 * again only when the text, the font or a pixel measure differs from what rendered_ was made from.
 * Rendering is in pixels at the view's scale; Draw divides by that scale to get back to canvas
 * units. PreferredSize measures with the same line breaking but makes no texture.
 */
#include "engine/ui_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "ui_font.hpp"

namespace engine {
namespace {
constexpr int kMaxPixelSize = 1024;
constexpr int kMaxTexture = 8192;

// Index of the character after the one at i, read from the lead byte: 0xE2 >> 4 is 0xE, so three
// bytes. A stray byte counts as one, so callers move on even through broken UTF-8, and a character
// cut off by the end of the string stops at its size.
size_t Utf8Next(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(s.size(), i + n);
}

// Text that can't be measured has width 0, so the wrapping code treats it as fitting.
int Width(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy word wrap; a word wider than the line is cut between letters (at least one a line).
void WrapParagraph(TTF_Font* f, const std::string& para, int maxWidth,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t i = 0;
  while (true) {
    // Splits at single spaces, so a double space gives an empty word, which keeps both spaces
    // inside a line. Spaces at the start of a line are lost, since an empty line takes the next
    // word without a separator.
    size_t sp = para.find(' ', i);
    std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    std::string candidate = line.empty() ? word : line + " " + word;
    if (Width(f, candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) lines.push_back(std::move(line));
      while (Width(f, word) > maxWidth) {
        // Starting with one whole letter, even one that is too wide, makes the word shorter on
        // every pass, so the loop ends.
        size_t cut = Utf8Next(word, 0);
        while (cut < word.size()) {
          size_t next = Utf8Next(word, cut);
          if (Width(f, word.substr(0, next)) > maxWidth) break;
          cut = next;
        }
        lines.push_back(word.substr(0, cut));
        word = word.substr(cut);
      }
      line = std::move(word);
    }
    if (sp == std::string::npos) break;
    i = sp + 1;
  }
  // Pushed even when empty, so a paragraph gives at least one line.
  lines.push_back(std::move(line));
}

// Lines at every "\n", and where a line would pass maxWidth pixels (0: no limit).
std::vector<std::string> BreakLines(TTF_Font* f, const std::string& text, int maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Drops the carriage return of a "\r\n" ending, which would otherwise be measured and drawn.
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0 || Width(f, para) <= maxWidth)
      lines.push_back(std::move(para));
    else
      WrapParagraph(f, para, maxWidth, lines);
    // The text after the last "\n" is a line too: "a\n" gives "a" and an empty line, which counts
    // toward the height.
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Takes the coverage of a rendered line into an alpha image (max, so touching lines merge).
void BlitAlpha(SDL_Surface* s, std::vector<uint8_t>& dst, int w, int h, int ox, int oy) {
  // Owns `s` and frees it on every path; null, from a failed render, leaves the image as it is.
  if (!s) return;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) return;
  SDL_LockSurface(c);
  for (int y = 0; y < c->h; ++y) {
    int dy = oy + y;
    if (dy < 0 || dy >= h) continue;
    // Rows are found through the pitch because a surface may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const uint8_t*>(c->pixels) + static_cast<ptrdiff_t>(y) * c->pitch;
    for (int x = 0; x < c->w; ++x) {
      int dx = ox + x;
      if (dx < 0 || dx >= w) continue;
      uint8_t& d = dst[static_cast<size_t>(dy) * static_cast<size_t>(w) + static_cast<size_t>(dx)];
      // RGBA32 names the byte order in memory, so alpha is the fourth byte on any machine.
      d = std::max(d, row[x * 4 + 3]);
    }
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
}

// White with the given alpha, so the colour comes from the vertices.
std::shared_ptr<Texture> AlphaTexture(SDL_Renderer* r, const std::vector<uint8_t>& alpha, int w,
                                      int h) {
  // Transparent pixels are white as well, so linear filtering doesn't darken the edges of the
  // glyphs.
  std::vector<uint8_t> rgba(alpha.size() * 4, 255);
  for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    Log(std::string("Text texture couldn't be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(t, w, h);
}

int PixelSize(float fontSize, float pixelScale) {
  return std::clamp(static_cast<int>(std::lround(fontSize * pixelScale)), 1, kMaxPixelSize);
}
}  // namespace

Text::Text() {
  raycastTarget = false;
}

std::string Text::FontFile() const {
  if (font == kDefaultFont || font == kDefaultBoldFont)
    return FindDefaultFont(bold || font == kDefaultBoldFont);
  return font;
}

void Text::Render(float pixelScale, float rectWidth) {
  Rendered key;
  key.text = text;
  key.font = FontFile();
  key.bold = bold;
  key.pixelSize = PixelSize(fontSize, pixelScale);
  // Rounded down so that a line can't pass the rect. A rect less than a pixel wide gives 0, which
  // means no wrapping.
  key.wrapPixels = wrap ? std::max(0, static_cast<int>(std::floor(rectWidth * pixelScale))) : 0;
  key.outlinePixels =
      outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * pixelScale))) : 0;
  key.lineSpacing = lineSpacing;
  // 0, 1 or 2 for the start, middle or end of the row; it scales the free space of a line below.
  key.horizontal = static_cast<int>(alignment) % 3;
  const Rendered& r = rendered_;
  // PixelSize returns at least 1, so 0 here means that nothing has been rendered yet.
  if (r.pixelSize != 0 && r.text == key.text && r.font == key.font && r.bold == key.bold &&
      r.pixelSize == key.pixelSize && r.wrapPixels == key.wrapPixels &&
      r.outlinePixels == key.outlinePixels && r.lineSpacing == key.lineSpacing &&
      r.horizontal == key.horizontal)
    return;
  // Replacing the record also lets go of the old textures. It happens before anything can fail, so
  // a text that can't be drawn isn't tried and logged again on each Draw, only once one of its
  // inputs changes.
  rendered_ = std::move(key);
  ++renderCount_;
  if (rendered_.text.empty()) return;
  Engine* e = Engine::Get();
  SDL_Renderer* ren = e ? e->renderer() : nullptr;
  if (!ren) return;
  bool embolden = bold && rendered_.font != kDefaultBoldFont;
  auto f = OpenFont(rendered_.font, rendered_.pixelSize, embolden, 0);
  if (!f) return;
  std::shared_ptr<Font> of;
  if (rendered_.outlinePixels > 0)
    of = OpenFont(rendered_.font, rendered_.pixelSize, embolden, rendered_.outlinePixels);

  std::vector<std::string> lines = BreakLines(f->ttf(), rendered_.text, rendered_.wrapPixels);
  std::vector<int> widths;
  int blockW = 0;
  for (const auto& l : lines) {
    widths.push_back(Width(f->ttf(), l));
    blockW = std::max(blockW, widths.back());
  }
  if (blockW <= 0) return;
  int lineSkip = std::max(
      1,
      static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(f->ttf())) * lineSpacing)));
  // If the outline font didn't open, the text is drawn without outline and needs no border.
  int o = of ? rendered_.outlinePixels : 0;
  int w = blockW + 2 * o;
  // Three lines with a skip of 20, a font height of 24 and an outline of 2 need 20 * 2 + 24 + 4 =
  // 68 pixels.
  int h = lineSkip * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(f->ttf()) + 2 * o;
  if (w > kMaxTexture || h > kMaxTexture) {
    Log("Text too large to draw (" + std::to_string(w) + " x " + std::to_string(h) + " pixels)");
    return;
  }
  std::vector<uint8_t> fill(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  std::vector<uint8_t> outline(of ? fill.size() : 0, 0);
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // In a block 100 wide, a line of 60 starts at 0, 20 or 40.
    int x = (blockW - widths[i]) * rendered_.horizontal / 2;
    int y = static_cast<int>(i) * lineSkip;
    // The outlined glyphs are already larger by o on each side, so they go at x, y and the plain
    // ones are moved in by o to sit in their middle.
    BlitAlpha(TTF_RenderUTF8_Blended(f->ttf(), lines[i].c_str(), white), fill, w, h, x + o, y + o);
    if (of)
      BlitAlpha(TTF_RenderUTF8_Blended(of->ttf(), lines[i].c_str(), white), outline, w, h, x, y);
  }
  rendered_.fill = AlphaTexture(ren, fill, w, h);
  if (of) rendered_.outline = AlphaTexture(ren, outline, w, h);
  rendered_.w = w;
  rendered_.h = h;
  rendered_.empty = !rendered_.fill;
}

void Text::Draw(DrawList& list) {
  const ViewTransform& view = list.view();
  if (view.scale <= 0) return;
  Rect r = transform().localRect();
  Render(view.scale, r.w);
  if (rendered_.empty || !rendered_.fill || !rendered_.fill->sdl()) return;
  float margin = rendered_.outline ? static_cast<float>(rendered_.outlinePixels) / view.scale : 0;
  float w = static_cast<float>(rendered_.w) / view.scale;
  float h = static_cast<float>(rendered_.h) / view.scale;
  // Aligns the block without its outline, so turning the outline on doesn't shift the letters.
  float bw = w - 2 * margin, bh = h - 2 * margin;
  Vec2 a = AnchorFractions(alignment);
  float x = r.x + (r.w - bw) * a.x - margin;
  float y = r.y + (r.h - bh) * (1 - a.y) - margin;
  Affine m = transform().LocalToWorld();
  // Unrotated and unscaled, the texture lands on whole pixels and stays crisp.
  if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
    Vec2 p = m.Apply({x, y});
    float px = p.x * view.scale + view.offsetX, py = p.y * view.scale + view.offsetY;
    // The correction is in pixels and goes back to canvas units: at scale 2, 100.6 rounds to 101
    // and x grows by 0.2.
    x += (std::round(px) - px) / view.scale;
    y += (std::round(py) - py) / view.scale;
  }
  const Vec2 corners[4] = {m.Apply({x, y}), m.Apply({x, y + h}), m.Apply({x + w, y + h}),
                           m.Apply({x + w, y})};
  Color c = drawColor();
  // The outline goes first so that the fill covers its inner part. It takes the text's own alpha
  // too, so both fade together.
  if (rendered_.outline && rendered_.outline->sdl()) {
    Color oc = outlineColor * tint();
    oc.a *= color().a;
    list.Quad(rendered_.outline->sdl(), corners, 0, 0, 1, 1, oc);
  }
  list.Quad(rendered_.fill->sdl(), corners, 0, 0, 1, 1, c);
}

// Size in canvas units, measured in pixels at the engine's canvas scale. False means the font
// couldn't be opened, and `out` is left alone.
bool Text::PreferredSize(Vec2& out) const {
  Engine* e = Engine::Get();
  float scale = e ? e->canvasScale() : 1.0f;
  if (text.empty()) {
    out = {};
    return true;
  }
  auto f = OpenFont(FontFile(), PixelSize(fontSize, scale),
                    bold && font != kDefaultFont && font != kDefaultBoldFont, 0);
  if (!f) return false;
  int lineSkip = std::max(
      1,
      static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(f->ttf())) * lineSpacing)));
  // The width is that of the unwrapped lines, while the height counts lines wrapped at the rect's
  // present width. The width therefore has to be set before the height means anything.
  int wide = 0;
  for (const auto& l : BreakLines(f->ttf(), text, 0)) wide = std::max(wide, Width(f->ttf(), l));
  int wrapPx = wrap ? static_cast<int>(std::floor(transform().rectSize().x * scale)) : 0;
  size_t n = BreakLines(f->ttf(), text, wrapPx).size();
  float o = outlineWidth > 0 ? outlineWidth : 0;
  out = {
      static_cast<float>(wide) / scale + 2 * o,
      static_cast<float>(lineSkip * (static_cast<int>(n) - 1) + TTF_FontHeight(f->ttf())) / scale +
          2 * o};
  return true;
}

}  // namespace engine
