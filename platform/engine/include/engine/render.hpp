#pragma once
// Drawing: every visible thing is textured triangles with a colour, collected in
// hierarchy order into a draw list and submitted in batches (one SDL geometry call per
// run of triangles sharing texture, blend mode and clip rectangle).
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class GameObject;
class World;

// A GPU texture. Owned by the asset cache or by whoever made it; freed with it.
class Texture {
 public:
  Texture(SDL_Texture* tex, int w, int h);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  SDL_Texture* sdl() const { return tex_; }
  int width() const { return w_; }
  int height() const { return h_; }
  // Marks the texture as having no transparent pixel: drawn at full alpha it needs no
  // blending and hides what lies under it.
  void SetOpaque(bool opaque) { MarkOpaque(tex_, opaque); }
  static void MarkOpaque(SDL_Texture* tex, bool opaque);
  static bool IsOpaque(SDL_Texture* tex);
  // Marks a plain white texture: quads over it are just their colour.
  static void MarkWhite(SDL_Texture* tex);
  static bool IsWhite(SDL_Texture* tex);
  // Whether every pixel of an RGBA32 surface has full alpha.
  static bool SurfaceOpaque(SDL_Surface* surface);
  // The pixels (4 bytes each) of every texture alive now, and the most there were.
  static size_t LiveBytes();
  static size_t PeakLiveBytes();

 private:
  SDL_Texture* tex_;
  int w_, h_;
};

// A region of a texture drawn as an image. Sizes in pixels; one pixel is one canvas unit
// at native size.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;               // pixel rectangle in the texture, x/y from the texture's top-left
  Vec2 pivot{0.5f, 0.5f};  // fraction of the rect
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in pixels (sliced drawing)
  std::string name;
  bool hasBorder() const {
    return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
  }
  // Whether the pixel under a point of the rect (fraction 0..1 from lower-left) has alpha
  // at or above the threshold; true when the pixels aren't kept.
  bool AlphaAt(Vec2 fraction, float threshold) const;
  std::shared_ptr<std::vector<uint8_t>>
      alpha;  // alpha of the whole texture, row-major, top row first
  int alphaStride = 0;
};

enum class BlendMode { Alpha, Additive, Multiply, Premultiplied };

// Maps world/canvas units (y up) to target pixels (y down).
struct ViewTransform {
  float scale = 1;
  float offsetX = 0, offsetY = 0;  // pixel offset of the canvas origin inside the target
  int targetHeight = 1336;
  Vec2 ToPixels(Vec2 world) const {
    return {world.x * scale + offsetX,
            static_cast<float>(targetHeight) - (world.y * scale + offsetY)};
  }
};

class DrawList {
 public:
  void Reset(const ViewTransform& view);
  const ViewTransform& view() const { return view_; }

  // A quad from four world corners (lower-left, upper-left, upper-right, lower-right)
  // with texture coordinates u0,v0 (top-left) to u1,v1 (bottom-right).
  void Quad(SDL_Texture* tex, const Vec2 corners[4], float u0, float v0, float u1, float v1,
            Color color, BlendMode blend = BlendMode::Alpha);
  // Triangles: positions in world units, uvs in 0..1, one colour per vertex.
  void Triangles(SDL_Texture* tex, const float* xy, const float* uv, const Color* colors,
                 int vertexCount, const int* indices, int indexCount, BlendMode blend);
  // Vertices laid out like SDL_Vertex (x, y, rgba bytes, u, v) in a local space that
  // `toWorld` maps to world units; indices relative to `vertices`. `opaqueTexels`: the
  // triangles cover only fully opaque texels and the vertices have full alpha, so at full
  // tint they are drawn without blending.
  void Vertices(SDL_Texture* tex, const Affine& toWorld, const void* vertices, int vertexCount,
                const int* indices, int indexCount, BlendMode blend, Color tint = {},
                bool opaqueTexels = false);
  // Clipping in world units; nested clips intersect.
  void PushClip(const Rect& worldRect);
  void PopClip();

  size_t vertexCount() const { return vertices_.size(); }
  size_t batchCount() const { return batches_.size(); }
  // Whether an opaque picture drawn later hides the whole pixel rectangle `r`.
  bool Covers(const SDL_Rect& r) const;
  // When the last thing hiding all of `r` is a plain colour, Submit leaves it out (with
  // everything under it) and its colour is returned for clearing the target instead.
  std::optional<SDL_Color> TakeBackdrop(const SDL_Rect& r);
  // Draws everything onto the renderer's current target.
  void Submit(SDL_Renderer* renderer) const;

  // What the last Submit sent: geometry calls, triangles and their area in pixels.
  struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    double pixels = 0;
  };
  const Stats& stats() const { return stats_; }
  // One geometry call as Submit made it, for replaying the same work without the engine:
  // the vertices its triangles use (as the call got them) and the indices into those.
  struct SentBatch {
    SDL_Texture* tex;
    SDL_BlendMode blend;
    std::optional<SDL_Rect> clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // A call's own copy of what it drew from the frame's vertices.
    static SentBatch Of(SDL_Texture* tex, SDL_BlendMode blend, const std::optional<SDL_Rect>& clip,
                        const std::vector<SDL_Vertex>& frameVertices,
                        const std::vector<int>& indices);
  };
  // Plain drawing blends everything and hides nothing under opaque pictures: the same
  // look at a higher cost, to compare against.
  void SetPlain(bool plain) { plain_ = plain; }
  bool plain() const { return plain_; }
  // Keeps every call of the next Submits in `sent` (null stops it).
  void Record(std::vector<SentBatch>* sent) { record_ = sent; }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

 private:
  struct Batch {
    SDL_Texture* tex;
    BlendMode blend;
    std::optional<SDL_Rect> clip;
    int firstIndex, indexCount;
    bool opaque;  // drawn without blending
  };
  Batch& BatchFor(SDL_Texture* tex, BlendMode blend, bool opaque = false);
  // An opaque axis-aligned quad: everything drawn before index `before` inside `rect`
  // is hidden by it.
  struct Occluder {
    SDL_FRect rect;
    int before;
    bool solid;  // one colour over the white texture
    SDL_Color color;
  };
  int skipBelow_ = 0;  // indices before this are not drawn (a backdrop given to the clear)
  std::vector<Occluder> occluders_;
  mutable Stats stats_;
  std::vector<SentBatch>* record_ = nullptr;
  bool plain_ = false;
  ViewTransform view_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<std::optional<SDL_Rect>> clipStack_;
};

// Something drawn in hierarchy order. `Draw` adds triangles for its object.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(DrawList& list) = 0;
};

// Clips everything below its object to a world rectangle while drawing.
class Clipper {
 public:
  virtual ~Clipper() = default;
  virtual Rect ClipRect() const = 0;
};

// Hook for components that must update before drawing (layout, canvas scaling).
class PreDraw {
 public:
  virtual ~PreDraw() = default;
  virtual void BeforeDraw() = 0;
};

// A root that orders itself among the roots when drawing (canvases). Roots without one
// draw first, in hierarchy order.
class SortedRoot {
 public:
  virtual ~SortedRoot() = default;
  virtual int sortingOrder() const = 0;
};

// Collects the draw list of a world: world objects first, then canvases by sort order,
// each in hierarchy order. `layerMask` selects objects by their layer bit.
void BuildDrawList(World& world, DrawList& list, uint32_t layerMask = 0xFFFFFFFFu);

// Reads the current render target as 8-bit RGB (top row first).
bool ReadRgb(SDL_Renderer* renderer, int w, int h, std::vector<uint8_t>& out);
// Encodes 8-bit RGB or RGBA pixels as a PNG file; creates folders. False on failure.
bool WritePng(const std::filesystem::path& path, const uint8_t* pixels, int w, int h, int channels);

}  // namespace engine
