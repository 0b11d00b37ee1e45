/*
 * Turns a world of game objects into batches of coloured, textured triangles, sends them to an SDL
 * renderer, and can read pixels back or save pictures as PNG. A list is Reset with a view,
 * BuildDrawList walks the sorted roots so that drawables append to it, and Submit then culls,
 * clips and draws. All vertices and indices share two growing arrays; batches, occluders and the
 * skip point are positions in the index array, so append order is drawing order. Marks kept in a
 * texture's user data tell the list which art is opaque or white, which decides whether blending
 * can be left out and what hides the things drawn earlier.
 */
#include "engine/render.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/capture.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace engine {

namespace {
// Textures are made and destroyed on the thread that draws; atomics keep a reader on
// another thread honest.
std::atomic<size_t> g_liveBytes{0}, g_peakLiveBytes{0};

// Counts four bytes a pixel, so 256 by 128 gives 131072. A null texture or a size of zero or less
// counts as nothing. Constructor and destructor both use it on the same fields, which keeps what
// is added equal to what is taken off.
size_t TextureBytes(SDL_Texture* tex, int w, int h) {
  return tex && w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) * 4 : 0;
}
}  // namespace

Texture::Texture(SDL_Texture* tex, int w, int h) : tex_(tex), w_(w), h_(h) {
  // fetch_add returns the total from before, so the size is added once more to get the new total.
  // Raising the peak is a separate load and store, which is exact as long as one thread makes the
  // textures.
  const size_t now = g_liveBytes.fetch_add(TextureBytes(tex_, w_, h_)) + TextureBytes(tex_, w_, h_);
  if (now > g_peakLiveBytes.load()) g_peakLiveBytes.store(now);
}

// The object owns its SDL texture: the bytes are taken off the live total and the texture is
// destroyed here. The peak stays as it was.
Texture::~Texture() {
  g_liveBytes.fetch_sub(TextureBytes(tex_, w_, h_));
  if (tex_) SDL_DestroyTexture(tex_);
}

size_t Texture::LiveBytes() {
  return g_liveBytes.load();
}
size_t Texture::PeakLiveBytes() {
  return g_peakLiveBytes.load();
}

namespace {
// The user data of an opaque texture points at one of these.
char g_opaqueMark, g_whiteMark;
}  // namespace

// A texture has one user data slot, so a new mark replaces the old one: passing false clears a
// white mark too, and passing true turns white into merely opaque. The slot can't be used for
// anything else.
void Texture::MarkOpaque(SDL_Texture* tex, bool opaque) {
  if (tex) SDL_SetTextureUserData(tex, opaque ? &g_opaqueMark : nullptr);
}

void Texture::MarkWhite(SDL_Texture* tex) {
  if (tex) SDL_SetTextureUserData(tex, &g_whiteMark);
}

bool Texture::IsOpaque(SDL_Texture* tex) {
  if (!tex) return false;
  void* mark = SDL_GetTextureUserData(tex);
  // White implies opaque, so a texture marked white needs no second mark.
  return mark == &g_opaqueMark || mark == &g_whiteMark;
}

bool Texture::IsWhite(SDL_Texture* tex) {
  return tex && SDL_GetTextureUserData(tex) == &g_whiteMark;
}

// Looks for a single pixel whose alpha isn't 255 and stops at the first. Formats other than RGBA32
// answer false without a look, which costs blending but can't make see-through art draw as solid.
bool Texture::SurfaceOpaque(SDL_Surface* s) {
  if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond four bytes a pixel.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

// Tests the texel under f, given as fractions of the sprite with y upwards, while rect and the
// alpha rows count downwards. With rect.y 10 and rect.h 20, f.y 0.25 lands on row 10 + 0.75 * 20 =
// 25. Without alpha data every point counts as solid.
bool Sprite::AlphaAt(Vec2 f, float threshold) const {
  if (!alpha || alphaStride <= 0) return true;
  // The clamp stops just short of 1 so that the far edge stays in the sprite: at a width of 100,
  // f.x 1 gives column 99 and not 100, which may belong to a neighbour. The lower limit on f.y
  // does the same for the bottom row.
  int px = static_cast<int>(rect.x + std::clamp(f.x, 0.0f, 0.9999f) * rect.w);
  int py = static_cast<int>(rect.y + (1.0f - std::clamp(f.y, 0.0001f, 1.0f)) * rect.h);
  size_t i = static_cast<size_t>(py) * static_cast<size_t>(alphaStride) + static_cast<size_t>(px);
  if (i >= alpha->size()) return true;
  return (*alpha)[i] / 255.0f >= threshold;
}

namespace {
SDL_Color ToSdl(Color c) {
  auto u8 = [](float v) {
    // Clamped before the cast, since a value above 1 would otherwise wrap round to a dark one.
    // Rounding makes 0.5 into 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

SDL_BlendMode ToSdl(BlendMode m) {
  switch (m) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case BlendMode::Premultiplied:
      // The source colour already carries its alpha, so it is added at full strength and only the
      // destination is scaled down.
      return SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Makes the vertex at share t of the way from a to b, with position, colour and texture
// coordinates all moved alike. Colours go through float because the step may be negative: 200 to
// 100 at 0.25 gives 175.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mix8 = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
           mix8(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Cuts a triangle to the box [x0, x1] x [y0, y1]; the polygon left over, in order.
std::vector<SDL_Vertex> ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                     float x0, float y0, float x1, float y1) {
  // The polygon is cut by one side of the box after another, each pass working on what the last
  // one left. It stays convex and in order, which lets Submit split it into a fan.
  std::vector<SDL_Vertex> poly{a, b, c}, next;
  // Each edge of the box as "how far inside" a point is.
  const std::function<float(const SDL_FPoint&)> sides[4] = {
      [x0](const SDL_FPoint& p) { return p.x - x0; },
      [x1](const SDL_FPoint& p) { return x1 - p.x; },
      [y0](const SDL_FPoint& p) { return p.y - y0; },
      [y1](const SDL_FPoint& p) { return y1 - p.y; }};
  for (const auto& inside : sides) {
    next.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const SDL_Vertex& p = poly[i];
      const SDL_Vertex& q = poly[(i + 1) % poly.size()];
      const float dp = inside(p.position), dq = inside(q.position);
      if (dp >= 0) next.push_back(p);
      // An edge that changes sides adds the crossing point. With dp 3 and dq -1 that is 3 / 4 of
      // the way to q. Having different sides also keeps the divisor away from zero.
      if ((dp >= 0) != (dq >= 0)) next.push_back(Between(p, q, dp / (dp - dq)));
    }
    poly.swap(next);
    if (poly.size() < 3) return {};
  }
  return poly;
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}
}  // namespace

// Starts a new list. skipBelow_ and the occluders are positions in indices_, so they have to be
// cleared along with it. plain_ and record_ keep their values.
void DrawList::Reset(const ViewTransform& view) {
  view_ = view;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clipStack_.clear();
  occluders_.clear();
  skipBelow_ = 0;
}

// Merges with the last batch only, because joining an earlier one would change the drawing order.
// A new batch starts at the current end of indices_, so the caller must append its indices next
// and raise indexCount itself. The reference holds until another batch is pushed.
DrawList::Batch& DrawList::BatchFor(SDL_Texture* tex, BlendMode blend, bool opaque) {
  std::optional<SDL_Rect> clip = clipStack_.empty() ? std::nullopt : clipStack_.back();
  if (!batches_.empty()) {
    Batch& b = batches_.back();
    if (b.tex == tex && b.blend == blend && b.opaque == opaque && SameClip(b.clip, clip)) return b;
  }
  batches_.push_back({tex, blend, clip, static_cast<int>(indices_.size()), 0, opaque});
  return batches_.back();
}

// Takes the corners as lower left, upper left, upper right, lower right; v0 belongs to the upper
// edge and v1 to the lower one.
void DrawList::Quad(SDL_Texture* tex, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                    Color color, BlendMode blend) {
  // Multiply ignores the source alpha in SDL's blend, so a quad with zero alpha still changes the
  // picture and has to be kept.
  if (color.a <= 0 && blend != BlendMode::Multiply) return;
  SDL_Color c = ToSdl(color);
  // Opaque art at full alpha looks the same without blending, and blending costs a read of
  // every pixel it covers.
  const bool opaque = !plain_ && blend == BlendMode::Alpha && c.a == 255 && Texture::IsOpaque(tex);
  Batch& b = BatchFor(tex, blend, opaque);
  int base = static_cast<int>(vertices_.size());
  const float us[4] = {u0, u0, u1, u1};
  const float vs[4] = {v1, v0, v0, v1};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view_.ToPixels(corners[i]);
    vertices_.push_back({{p.x, p.y}, c, {us[i], vs[i]}});
  }
  if (opaque) {
    // An upright opaque rectangle hides what was drawn before it.
    const SDL_FPoint& ll = vertices_[static_cast<size_t>(base)].position;
    const SDL_FPoint& ul = vertices_[static_cast<size_t>(base + 1)].position;
    const SDL_FPoint& ur = vertices_[static_cast<size_t>(base + 2)].position;
    const SDL_FPoint& lr = vertices_[static_cast<size_t>(base + 3)].position;
    // The comparison is exact on purpose: a quad turned even slightly doesn't fill its bounding
    // box, so it must not hide anything.
    if (ll.x == ul.x && ur.x == lr.x && ll.y == lr.y && ul.y == ur.y) {
      SDL_FRect r{std::min(ll.x, ur.x), std::min(ll.y, ur.y), std::abs(ur.x - ll.x),
                  std::abs(ur.y - ll.y)};
      // Only the part inside the clip gets painted, so only that part can hide things. A quad from
      // x 0 to 100 under a clip from 40 to 200 hides 40 to 100.
      if (b.clip) {
        const float cx0 = std::max(r.x, static_cast<float>(b.clip->x));
        const float cy0 = std::max(r.y, static_cast<float>(b.clip->y));
        const float cx1 = std::min(r.x + r.w, static_cast<float>(b.clip->x + b.clip->w));
        const float cy1 = std::min(r.y + r.h, static_cast<float>(b.clip->y + b.clip->h));
        r = {cx0, cy0, std::max(0.0f, cx1 - cx0), std::max(0.0f, cy1 - cy0)};
      }
      // This runs before the quad's own indices are added, so the stored position is that of its
      // first index. Submit and TakeBackdrop both count on that.
      if (r.w >= 1 && r.h >= 1)
        occluders_.push_back({r, static_cast<int>(indices_.size()), Texture::IsWhite(tex), c});
    }
  }
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  b.indexCount += 6;
}

// Draws a mesh with a colour for each vertex, positions passing through the view alone. Blending
// is left out only if all the alphas round to 255. Unlike Quad it records no occluder, even when
// opaque.
void DrawList::Triangles(SDL_Texture* tex, const float* xy, const float* uv, const Color* colors,
                         int vertexCount, const int* indices, int indexCount, BlendMode blend) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  bool opaque = !plain_ && blend == BlendMode::Alpha && Texture::IsOpaque(tex);
  for (int i = 0; i < vertexCount && opaque; ++i) opaque = ToSdl(colors[i]).a == 255;
  Batch& b = BatchFor(tex, blend, opaque);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    Vec2 p = view_.ToPixels({xy[2 * i], xy[2 * i + 1]});
    vertices_.push_back({{p.x, p.y}, ToSdl(colors[i]), {uv[2 * i], uv[2 * i + 1]}});
  }
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= vertexCount)
      continue;  // bad data draws less, never out of range
    indices_.push_back(base + indices[i]);
    ++b.indexCount;
  }
}

void DrawList::Vertices(SDL_Texture* tex, const Affine& toWorld, const void* vertices,
                        int vertexCount, const int* indices, int indexCount, BlendMode blend,
                        Color tint, bool opaqueTexels) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Here the caller vouches for the texels and the texture's mark isn't asked. Only the tint's
  // alpha is tested, so opaqueTexels must speak for the alpha of the vertices as well.
  const bool opaque = opaqueTexels && !plain_ && blend == BlendMode::Alpha && tint.a >= 1;
  Batch& b = BatchFor(tex, blend, opaque);
  int base = static_cast<int>(vertices_.size());
  // The untyped pointer must lead to at least vertexCount SDL_Vertex values; they are copied, so
  // the caller's array is left unchanged.
  const SDL_Vertex* in = static_cast<const SDL_Vertex*>(vertices);
  bool tinted = !(tint == Color{});
  for (int i = 0; i < vertexCount; ++i) {
    SDL_Vertex v = in[i];
    Vec2 p = view_.ToPixels(toWorld.Apply({v.position.x, v.position.y}));
    v.position = {p.x, p.y};
    if (tinted) {
      // Tints above 1 brighten up to the limit: 200 * 1.5 is held at 255. Fractions are cut off,
      // so 255 * 0.5 gives 127.
      auto mul = [](Uint8 c, float t) {
        return static_cast<Uint8>(std::clamp(static_cast<float>(c) * t, 0.0f, 255.0f));
      };
      v.color = {mul(v.color.r, tint.r), mul(v.color.g, tint.g), mul(v.color.b, tint.b),
                 mul(v.color.a, tint.a)};
    }
    vertices_.push_back(v);
  }
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= vertexCount) continue;
    indices_.push_back(base + indices[i]);
    ++b.indexCount;
  }
}

// The top edge, r.y + r.h, becomes the smaller pixel y. The box is widened to whole pixels so that
// edge pixels aren't lost: 10.4 to 20.2 becomes x 10 and width 11. Each push needs its own
// PopClip.
void DrawList::PushClip(const Rect& r) {
  Vec2 a = view_.ToPixels({r.x, r.y + r.h});
  Vec2 b = view_.ToPixels({r.x + r.w, r.y});
  SDL_Rect px{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
              static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
              static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
  // A nested clip can only shrink the one around it. If the two don't meet, the result has zero
  // size, and Submit skips batches under such a clip.
  if (!clipStack_.empty() && clipStack_.back()) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&px, &*clipStack_.back(), &out)) out = {px.x, px.y, 0, 0};
    px = out;
  }
  clipStack_.push_back(px);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

namespace {
bool Inside(const SDL_FRect& outer, float x0, float y0, float x1, float y1) {
  return x0 >= outer.x && y0 >= outer.y && x1 <= outer.x + outer.w && y1 <= outer.y + outer.h;
}

// Half the cross product of two sides, made positive so that winding doesn't matter: (0,0), (4,0),
// (0,3) gives 6.
double TriangleArea(const SDL_FPoint& p, const SDL_FPoint& q, const SDL_FPoint& r) {
  return std::abs(static_cast<double>(q.x - p.x) * (r.y - p.y) -
                  static_cast<double>(r.x - p.x) * (q.y - p.y)) /
         2;
}
}  // namespace

// One occluder has to hold the whole rectangle. Two that cover it only together give false, which
// is the cautious answer.
bool DrawList::Covers(const SDL_Rect& r) const {
  const auto x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const auto x1 = x0 + static_cast<float>(r.w), y1 = y0 + static_cast<float>(r.h);
  return std::any_of(occluders_.begin(), occluders_.end(),
                     [&](const Occluder& o) { return Inside(o.rect, x0, y0, x1, y1); });
}

// Searches from the last occluder drawn back to the first. If the topmost one over r is a plain
// colour, that colour is returned and Submit will leave out that quad and all before it, so the
// caller has to fill the area itself. The skip isn't limited to r, so r should be the whole
// target.
std::optional<SDL_Color> DrawList::TakeBackdrop(const SDL_Rect& r) {
  const auto x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const auto x1 = x0 + static_cast<float>(r.w), y1 = y0 + static_cast<float>(r.h);
  for (auto it = occluders_.rbegin(); it != occluders_.rend(); ++it) {
    if (!Inside(it->rect, x0, y0, x1, y1)) continue;
    // A picture on top settles it: a solid quad further down is hidden by it and can't serve as
    // the backdrop.
    if (!it->solid) return std::nullopt;
    // The quad's own six indices are skipped too: with before at 120, drawing resumes at 126.
    skipBelow_ = it->before + 6;
    return it->color;
  }
  return std::nullopt;
}

// Filters each batch's triangles into kept and sends what is left in one call. The list itself
// stays unchanged apart from the statistics, which start afresh on every call.
void DrawList::Submit(SDL_Renderer* renderer) const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  stats_ = {};
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // SDL's software rasteriser works in integers: points far off the target overflow it
  // (a crash), and quads it turns into rectangles have their corners cut to whole pixels
  // one by one, leaving seams between neighbours. So it gets whole-pixel corners and only
  // triangles cut to the target, in vertices of their own.
  std::vector<SDL_Vertex> snapped;
  std::vector<int> kept;
  for (const Batch& b : batches_) {
    if (b.indexCount == 0) continue;
    SDL_Rect bounds{0, 0, outW, outH};
    if (b.clip) {
      if (b.clip->w <= 0 || b.clip->h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &*b.clip);
      SDL_Rect clipped;
      if (!SDL_IntersectRect(&bounds, &*b.clip, &clipped)) continue;
      bounds = clipped;
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    // The software rasteriser turns a coordinate of 1 into the texel one past the edge and
    // reads outside the texture; the last texel is as far as it may go.
    float maxU = 1, maxV = 1;
    if (int tw = 0, th = 0; software && b.tex &&
                            SDL_QueryTexture(b.tex, nullptr, nullptr, &tw, &th) == 0 && tw > 0 &&
                            th > 0) {
      // For a texture 256 wide the limit is 255 / 256.
      maxU = static_cast<float>(tw - 1) / static_cast<float>(tw);
      maxV = static_cast<float>(th - 1) / static_cast<float>(th);
    }
    // Triangles wholly outside the target or the clip cost time and, on SDL's software
    // renderer, coordinates far off the target crash its rasteriser.
    kept.clear();
    const float x0 = static_cast<float>(bounds.x), y0 = static_cast<float>(bounds.y);
    const float x1 = x0 + static_cast<float>(bounds.w), y1 = y0 + static_cast<float>(bounds.h);
    // The skip point may fall inside a batch: one that starts at 120 with 30 indices and a skip
    // point of 126 still draws 126 to 149.
    for (int i = std::max(b.firstIndex, skipBelow_), end = b.firstIndex + b.indexCount; i + 2 < end;
         i += 3) {
      const SDL_FPoint& p =
          vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i)])].position;
      const SDL_FPoint& q =
          vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i + 1)])].position;
      const SDL_FPoint& r =
          vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i + 2)])].position;
      if ((p.x < x0 && q.x < x0 && r.x < x0) || (p.x > x1 && q.x > x1 && r.x > x1) ||
          (p.y < y0 && q.y < y0 && r.y < y0) || (p.y > y1 && q.y > y1 && r.y > y1))
        continue;
      const float tx0 = std::min({p.x, q.x, r.x}), tx1 = std::max({p.x, q.x, r.x});
      const float ty0 = std::min({p.y, q.y, r.y}), ty1 = std::max({p.y, q.y, r.y});
      // Hidden under an opaque picture drawn later: not drawn at all. Occluders come in
      // drawing order, so only those from the first one after this triangle count.
      const auto later = std::partition_point(occluders_.begin(), occluders_.end(),
                                              [i](const Occluder& o) { return o.before <= i; });
      // An occluder's own triangles start at before and before + 3, so neither counts it as later
      // and a quad can't hide itself. The search by halves works because indices_ only grows
      // between resets, leaving the occluders sorted.
      if (std::any_of(later, occluders_.end(),
                      [&](const Occluder& o) { return Inside(o.rect, tx0, ty0, tx1, ty1); }))
        continue;
      // The share of the bounding box on the target stands for the share of the triangle.
      const float bw = tx1 - tx0, bh = ty1 - ty0;
      const float vw = std::min(tx1, x1) - std::max(tx0, x0),
                  vh = std::min(ty1, y1) - std::max(ty0, y0);
      // If half of the bounding box is on the target, a triangle of area 2500 adds 1250 pixels. A
      // box without width or height counts as zero, which also avoids dividing by it.
      const double share =
          bw > 0 && bh > 0
              ? std::clamp(static_cast<double>(vw) * vh / (static_cast<double>(bw) * bh), 0.0, 1.0)
              : 0.0;
      stats_.pixels += TriangleArea(p, q, r) * share;
      ++stats_.triangles;
      if (software) {
        // Cut into cells: the rasteriser's texel arithmetic overflows on triangles that
        // are both large on screen and wide in the texture (reads far outside it).
        constexpr float kCell = 256;
        const SDL_Vertex& a = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i)])];
        const SDL_Vertex& bv = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i + 1)])];
        const SDL_Vertex& c = vertices_[static_cast<size_t>(indices_[static_cast<size_t>(i + 2)])];
        const float lx = std::max(x0, tx0), hx = std::min(x1, tx1);
        const float ly = std::max(y0, ty0), hy = std::min(y1, ty1);
        // Cells are counted from the corner of the bounds and not of the triangle, so neighbouring
        // triangles in a batch are cut along the same lines. With x0 at 0, a triangle starting at
        // 300 begins in the cell at 256.
        for (float cy = y0 + std::floor((ly - y0) / kCell) * kCell; cy < hy; cy += kCell) {
          for (float cx = x0 + std::floor((lx - x0) / kCell) * kCell; cx < hx; cx += kCell) {
            const std::vector<SDL_Vertex> poly =
                ClipTriangle(a, bv, c, cx, cy, std::min(x1, cx + kCell), std::min(y1, cy + kCell));
            const int first = static_cast<int>(snapped.size());
            for (SDL_Vertex v : poly) {
              // Corners shared by two triangles round to the same pixel, so no gap opens between
              // them.
              v.position = {std::round(v.position.x), std::round(v.position.y)};
              v.tex_coord = {std::clamp(v.tex_coord.x, 0.0f, maxU),
                             std::clamp(v.tex_coord.y, 0.0f, maxV)};
              snapped.push_back(v);
            }
            // Splits the polygon into a fan round its first vertex: five corners give (0,1,2),
            // (0,2,3) and (0,3,4). An empty polygon adds nothing.
            for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
              kept.insert(kept.end(), {first, first + k, first + k + 1});
          }
        }
        continue;
      }
      kept.insert(kept.end(),
                  {indices_[static_cast<size_t>(i)], indices_[static_cast<size_t>(i + 1)],
                   indices_[static_cast<size_t>(i + 2)]});
    }
    if (kept.empty()) continue;
    const SDL_BlendMode mode = b.opaque ? SDL_BLENDMODE_NONE : ToSdl(b.blend);
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    if (b.tex)
      SDL_SetTextureBlendMode(b.tex, mode);
    else
      SDL_SetRenderDrawBlendMode(renderer, mode);
    // The indices in kept fit only the array chosen here. snapped isn't emptied between batches,
    // so its indices count from the first batch on.
    const std::vector<SDL_Vertex>& verts = software ? snapped : vertices_;
    SDL_RenderGeometry(renderer, b.tex, verts.data(), static_cast<int>(verts.size()), kept.data(),
                       static_cast<int>(kept.size()));
    ++stats_.drawCalls;
    if (record_) record_->push_back(SentBatch::Of(b.tex, mode, b.clip, verts, kept));
  }
  // The last batch's clip would otherwise stay on the renderer and cut whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

namespace {
// Draws an object and then its children, so children end up on top. An inactive object, or one
// about to be destroyed, takes its whole subtree with it. BeforeDraw runs for all enabled
// components first, so that changes made there are in place when this object draws.
void DrawTree(GameObject& o, DrawList& list, uint32_t mask) {
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  for (const auto& c : o.components())
    if (auto* p = dynamic_cast<PreDraw*>(c.get()); p && c->enabled()) p->BeforeDraw();
  // The mask hides only this object's own drawables; BeforeDraw still runs, and children are
  // tested by their own layers.
  bool visible = (mask >> o.layer()) & 1u;
  Clipper* clipper = nullptr;
  for (const auto& c : o.components()) {
    if (!c->enabled() || c->destroyPending()) continue;
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && visible) d->Draw(list);
    if (auto* cl = dynamic_cast<Clipper*>(c.get()); cl && !clipper) clipper = cl;
  }
  // Pushed after the object's own drawables, so the clip applies to the children alone. The first
  // enabled clipper counts and further ones are ignored.
  if (clipper) list.PushClip(clipper->ClipRect());
  for (size_t i = 0; i < o.childCount(); ++i) DrawTree(*o.child(i), list, mask);
  if (clipper) list.PopClip();
}

int RootOrder(const GameObject& o) {
  for (const auto& c : o.components())
    if (auto* s = dynamic_cast<SortedRoot*>(c.get())) return s->sortingOrder();
  // A root without a SortedRoot goes beneath those with ordinary sorting orders.
  return -1000000;
}
}  // namespace

// Appends to the list without clearing it, so Reset has to come first. The stable sort keeps roots
// of equal order as the world lists them.
void BuildDrawList(World& world, DrawList& list, uint32_t layerMask) {
  std::vector<GameObject*> roots = world.Roots();
  std::stable_sort(roots.begin(), roots.end(),
                   [](GameObject* a, GameObject* b) { return RootOrder(*a) < RootOrder(*b); });
  for (GameObject* r : roots) DrawTree(*r, list, layerMask);
}

// Fills out with rows of w * 3 bytes without padding, starting at the top left of the current
// target. On failure it returns false, but out has already been resized.
bool ReadRgb(SDL_Renderer* renderer, int w, int h, std::vector<uint8_t>& out) {
  out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  SDL_Rect r{0, 0, w, h};
  return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGB24, out.data(), w * 3) == 0;
}

bool WritePng(const std::filesystem::path& path, const uint8_t* pixels, int w, int h,
              int channels) {
  std::error_code ec;
  // An error here isn't tested, since a missing folder makes the write below fail anyway.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Written under a temporary name and renamed when complete: a full disk leaves no empty
  // or cut-off picture under the real name, and says so.
  std::filesystem::path part = path;
  part += ".part";
  // One left by a run that ended while writing (the part is only ever made new).
  std::filesystem::remove(part, ec);
  bool ok = false;
  if (channels == 3) {
    ok = PhotoWriter::WritePngFile(part, pixels, w, h);
  } else {
    // The surface borrows the pixels and doesn't copy them; saving only reads, which is why the
    // const can be cast away. Since the format is fixed at four bytes, channels must be 4 whenever
    // it isn't 3.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels), w, h, channels * 8, w * channels, SDL_PIXELFORMAT_RGBA32);
    ok = s && IMG_SavePNG(s, part.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    // file_size returns a huge number on error, which would pass the test for more than zero, so
    // ec has to be checked as well.
    ok = ok && std::filesystem::file_size(part, ec) > 0 && !ec;
  }
  if (ok) {
    // The part lies in the same folder as the target, so the rename needn't copy between disks,
    // and it replaces an older picture of that name.
    std::filesystem::rename(part, path, ec);
    ok = !ec;
  }
  if (!ok) {
    std::filesystem::remove(part, ec);
    Log("Couldn't write " + path.string() + " (is the disk full or the folder read-only?)");
  }
  return ok;
}

}  // namespace engine
