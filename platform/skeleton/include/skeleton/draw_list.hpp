#pragma once
// Triangles of posed skeletons, batched per atlas page and blend mode.
#include <cstdint>
#include <vector>

#include "skeleton/atlas.hpp"
#include "skeleton/blend_mode.hpp"

namespace skeleton {

class Skeleton;

// Position in skeleton space (canvas units, y up), colour bytes (not premultiplied), page
// texture coordinates (v down). Laid out as position, colour, texture coordinate so that it
// matches the vertex structs of common 2D renderers.
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};
static_assert(sizeof(Vertex) == 20, "vertices are copied to the renderer as they are");

// A run of triangles sharing a page and a blend mode. Indices are relative to firstVertex.
struct Batch {
  const AtlasPage* page = nullptr;
  void* rendererObject = nullptr;  // page->rendererObject when the batch was built
  BlendMode blend = BlendMode::kNormal;
  // Only fully opaque pixels at full alpha: drawing them without blending looks the same.
  bool opaque = false;
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;
};

// Reused from frame to frame: Clear keeps the memory, so a steady frame does not allocate.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// Appends the skeleton's visible attachments in draw order. Colour = skeleton colour x slot
// colour x attachment colour. Bone world transforms must be up to date. Consecutive
// attachments on the same page with the same blend mode share a batch, also across skeletons
// appended one after another; fully transparent attachments are left out. With
// `splitOpaque`, regions with an opaque middle drawn at full alpha in the normal blend mode
// give that middle a batch of its own (marked opaque), and the rest goes in the usual one.
void AppendSkeleton(const Skeleton& skeleton, DrawList& out, bool splitOpaque = false);

}  // namespace skeleton
