/*
 * Draws rectangles and text labels as textured quads in canvas units. Rectangles stretch one white
 * pixel, and labels are rendered once in white and cached, so the colour passed to each call tints
 * them.
 */
#include "host/overlay_painter.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui_text.hpp"

namespace host {

OverlayPainter::OverlayPainter(engine::Engine& engine) : engine_(engine) {
  if (SDL_Renderer* r = engine_.renderer()) {
    white_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // All bytes are 0xFF, so the pixel is opaque white in any byte order.
    const Uint32 px = 0xFFFFFFFFu;
    if (white_) SDL_UpdateTexture(white_, nullptr, &px, 4);
  }
}

OverlayPainter::~OverlayPainter() {
  for (auto& [k, l] : labels_) SDL_DestroyTexture(l.tex);
  if (white_) SDL_DestroyTexture(white_);
}

void OverlayPainter::Solid(engine::DrawList& list, engine::Rect r, engine::Color c) {
  engine::Vec2 corners[4] = {
      {r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
  list.Quad(white_, corners, 0, 0, 1, 1, c);
}

void OverlayPainter::Label(engine::DrawList& list, const std::string& text, engine::Vec2 centre,
                           int size, engine::Color c) {
  SDL_Renderer* r = engine_.renderer();
  if (!r || !TTF_WasInit()) return;
  // Rendering at the real pixel size keeps text sharp: size 30 at canvas scale 0.5 gives 15 px,
  // with 6 px as the minimum. The pixel size is part of the key, so a changed scale makes a new
  // texture.
  int px = std::max(6, static_cast<int>(std::lround(size * engine_.canvasScale())));
  auto key = std::make_pair(text, px);
  auto it = labels_.find(key);
  if (it == labels_.end()) {
    TTF_Font* font = TTF_OpenFont(engine::FindDefaultFont(true).c_str(), px);
    // Failures here aren't cached, so the next call tries again.
    if (!font) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!s) return;
    LabelTexture lt{SDL_CreateTextureFromSurface(r, s), s->w, s->h};
    SDL_FreeSurface(s);
    it = labels_.emplace(key, lt).first;
  }
  // Converts texture pixels back to canvas units: at scale 0.5, 40 px become 80 units.
  float scale = 1.0f / engine_.canvasScale();
  float w = static_cast<float>(it->second.w) * scale, h = static_cast<float>(it->second.h) * scale;
  engine::Vec2 corners[4] = {{centre.x - w / 2, centre.y - h / 2},
                             {centre.x - w / 2, centre.y + h / 2},
                             {centre.x + w / 2, centre.y + h / 2},
                             {centre.x + w / 2, centre.y - h / 2}};
  list.Quad(it->second.tex, corners, 0, 0, 1, 1, c);
}

}  // namespace host
