/*
 * Draws a sprite or a plain coloured rect as one quad, or as a grid of nine cells when the sprite
 * has borders, and tests points against the sprite's alpha. Drawing and hit testing both start
 * from the same drawn rect, so a sprite that keeps its aspect is hit where it is seen. Hit testing
 * runs the sliced mapping backwards, from a place in the rect to a sprite pixel.
 */
#include "engine/ui_image.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {
// A position along a sliced axis (0..size) to a pixel of the sprite (0..spriteSize): the
// borders map one to one (shrunk together when they don't fit), the middle stretches.
float MapSliced(float pos, float size, float b0, float b1, float spriteSize) {
  float s = (b0 + b1 > size && b0 + b1 > 0) ? size / (b0 + b1) : 1.0f;
  float lo = b0 * s, hi = b1 * s;
  // For size 100, borders of 10 and a 30 pixel sprite, 5 maps to 5, 95 to 25 and 50 to 10 + 0.5 *
  // 10 = 15. At size 10 the same borders shrink by s = 0.5, so 2 maps to 4.
  if (pos < lo) return pos / s;
  if (pos > size - hi) return spriteSize - (size - pos) / s;
  float middle = size - lo - hi;
  float t = middle > 0 ? (pos - lo) / middle : 0.0f;
  return b0 + t * (spriteSize - b0 - b1);
}
}  // namespace

void Image::SetNativeSize() {
  if (sprite) transform().SetSize({sprite->rect.w, sprite->rect.h});
}

bool Image::PreferredSize(Vec2& out) const {
  // Without a sprite `out` is left untouched, so callers have to check the result first.
  if (!sprite) return false;
  out = {sprite->rect.w, sprite->rect.h};
  return true;
}

Rect Image::DrawnRect() const {
  Rect r = transform().localRect();
  if (type == Type::Simple && preserveAspect && sprite && sprite->rect.w > 0 &&
      sprite->rect.h > 0 && r.w > 0 && r.h > 0) {
    float ratio = sprite->rect.w / sprite->rect.h;
    Vec2 pivot = transform().pivot();
    // A sprite wider than the rect keeps the full width and loses height, with the pivot sharing
    // out the gap. A 200x100 sprite in a 100x100 rect gets h = 50, and a pivot of 0.5 raises it by
    // 25.
    if (ratio > r.w / r.h) {
      float h = r.w / ratio;
      r.y += (r.h - h) * pivot.y;
      r.h = h;
    } else {
      float w = r.h * ratio;
      r.x += (r.w - w) * pivot.x;
      r.w = w;
    }
  }
  return r;
}

void Image::Draw(DrawList& list) {
  Color c = drawColor();
  if (c.a <= 0) return;
  Rect r = DrawnRect();
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Texture* tex = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite) {
    // A sprite whose texture is absent draws nothing; only an image without any sprite becomes a
    // plain rect.
    if (!sprite->texture || !sprite->texture->sdl()) return;
    auto tw = static_cast<float>(sprite->texture->width());
    auto th = static_cast<float>(sprite->texture->height());
    if (tw <= 0 || th <= 0) return;
    tex = sprite->texture->sdl();
    if (type == Type::Sliced && sprite->hasBorder()) {
      DrawSliced(list, tex, r, c);
      return;
    }
    u0 = sprite->rect.x / tw;
    u1 = (sprite->rect.x + sprite->rect.w) / tw;
    v0 = sprite->rect.y / th;
    v1 = (sprite->rect.y + sprite->rect.h) / th;
  } else if (Engine* e = Engine::Get()) {
    tex = e->whiteTexture();
  }
  Affine m = transform().LocalToWorld();
  const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}),
                           m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y})};
  list.Quad(tex, corners, u0, v0, u1, v1, c);
}

void Image::DrawSliced(DrawList& list, SDL_Texture* tex, const Rect& r, Color c) const {
  const Sprite& s = *sprite;
  auto tw = static_cast<float>(s.texture->width());
  auto th = static_cast<float>(s.texture->height());
  // Borders are stored as left, bottom, right, top, in sprite pixels.
  float bl = s.border[0], bb = s.border[1], br = s.border[2], bt = s.border[3];
  // Borders wider than the rect shrink together so that the corners meet.
  float sx = (bl + br > r.w && bl + br > 0) ? r.w / (bl + br) : 1.0f;
  float sy = (bb + bt > r.h && bb + bt > 0) ? r.h / (bb + bt) : 1.0f;
  const float xs[4] = {r.x, r.x + bl * sx, r.x + r.w - br * sx, r.x + r.w};
  const float ys[4] = {r.y, r.y + bb * sy, r.y + r.h - bt * sy, r.y + r.h};
  const float us[4] = {s.rect.x / tw, (s.rect.x + bl) / tw, (s.rect.x + s.rect.w - br) / tw,
                       (s.rect.x + s.rect.w) / tw};
  // Texture rows run top down; ys run bottom up.
  const float vs[4] = {(s.rect.y + s.rect.h) / th, (s.rect.y + s.rect.h - bb) / th,
                       (s.rect.y + bt) / th, s.rect.y / th};
  Affine m = transform().LocalToWorld();
  float xy[32], uv[32];
  Color colors[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      int k = j * 4 + i;
      Vec2 p = m.Apply({xs[i], ys[j]});
      xy[2 * k] = p.x;
      xy[2 * k + 1] = p.y;
      uv[2 * k] = us[i];
      uv[2 * k + 1] = vs[j];
      colors[k] = c;
    }
  // Nine cells of two triangles with three indices each give at most 54; skipped cells just leave
  // `n` smaller.
  int indices[54];
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (!fillCenter && i == 1 && j == 1) continue;
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // a border of zero width
      // `a` is the cell's lower left vertex and a + 4 the one above it. The bottom middle cell (i
      // = 1, j = 0) gives 1, 5, 6 and 1, 6, 2.
      int a = j * 4 + i;
      for (int v : {a, a + 4, a + 5, a, a + 5, a + 1}) indices[n++] = v;
    }
  list.Triangles(tex, xy, uv, colors, 16, indices, n, BlendMode::Alpha);
}

bool Image::HitTest(Vec2 worldPoint) const {
  float threshold = alphaHitTestMinimumThreshold;
  if (threshold <= 0) return true;
  if (threshold > 1) return false;
  // With no sprite pixels to sample, the alpha test can't reject anything, so the point counts as
  // a hit.
  if (!sprite || sprite->rect.w <= 0 || sprite->rect.h <= 0) return true;
  Vec2 p = transform().WorldToLocal().Apply(worldPoint);
  Rect r = DrawnRect();
  if (r.w <= 0 || r.h <= 0 || !r.Contains(p)) return false;
  Vec2 f;
  if (type == Type::Sliced && sprite->hasBorder()) {
    f.x = MapSliced(p.x - r.x, r.w, sprite->border[0], sprite->border[2], sprite->rect.w) /
          sprite->rect.w;
    f.y = MapSliced(p.y - r.y, r.h, sprite->border[1], sprite->border[3], sprite->rect.h) /
          sprite->rect.h;
  } else {
    // Both branches yield a fraction of the sprite measured from its lower left corner; here the
    // sprite stretches evenly, so the fraction of the rect serves directly.
    f = {(p.x - r.x) / r.w, (p.y - r.y) / r.h};
  }
  return sprite->AlphaAt(f, threshold);
}

}  // namespace engine
