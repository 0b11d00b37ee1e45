/*
 * Turns a posed skeleton into vertices, indices and batches appended to a shared draw list. For
 * each slot in draw order, AppendSkeleton combines the colours, BatchFor picks or opens a batch,
 * and the append functions transform the points by the bones and write them at the end of the
 * arrays. A batch's data must stay contiguous, so only the last batch may grow, and its triangles
 * have to be appended before another batch is opened.
 */
#include "skeleton/draw_list.hpp"

#include <algorithm>

#include "skeleton/attachment.hpp"
#include "skeleton/skeleton.hpp"

namespace skeleton {

namespace {

// Clamps, then rounds to nearest: 0.5 gives 128, and an alpha of 0.999 already gives 255.
std::uint8_t ToByte(float channel) {
  float c = std::clamp(channel, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

// The batch the next triangles go into: the last one when page and blend match.
Batch& BatchFor(DrawList& out, const AtlasPage& page, BlendMode blend, bool opaque = false) {
  // Only the last batch is a candidate. Joining an earlier one would draw these triangles beneath
  // what was appended in between, so pages A, B, A make three batches.
  if (!out.batches.empty()) {
    Batch& last = out.batches.back();
    if (last.page == &page && last.blend == blend && last.opaque == opaque) return last;
  }
  Batch& b = out.batches.emplace_back();
  b.page = &page;
  b.rendererObject = page.rendererObject;
  b.blend = blend;
  b.opaque = opaque;
  b.firstVertex = static_cast<int>(out.vertices.size());
  b.firstIndex = static_cast<int>(out.indices.size());
  return b;
}

// Grows both arrays for one attachment and returns where to write; the memory is kept from
// frame to frame, so this only allocates while a scene warms up.
Vertex* GrowVertices(DrawList& out, size_t count) {
  // The pointer is taken after the resize, which may move the memory, and holds only until the
  // next growth.
  size_t at = out.vertices.size();
  out.vertices.resize(at + count);
  return out.vertices.data() + at;
}

int* GrowIndices(DrawList& out, size_t count) {
  size_t at = out.indices.size();
  out.indices.resize(at + count);
  return out.indices.data() + at;
}

// Corner order is bottom-left, top-left, top-right, bottom-right, as RegionAttachment lays them
// out; the two triangles share the diagonal from 0 to 2.
const std::vector<std::uint16_t> kQuad = {0, 1, 2, 2, 3, 0};

// Triangles of one attachment on a bone into the batch.
void AppendTriangles(const float* xy, const float* uv, size_t count,
                     const std::vector<std::uint16_t>& triangles, const Bone& bone,
                     const Color& color, Batch& batch, DrawList& out) {
  // Leaves before growing anything, so no unused vertices are added.
  if (triangles.empty()) return;
  // Must be computed before the vertices grow. If the batch starts at vertex 100 and the list
  // holds 108, base is 8 and the quad's indices become 8, 9, 10, 10, 11, 8.
  int base = static_cast<int>(out.vertices.size()) - batch.firstVertex;
  std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  Vertex* v = GrowVertices(out, count);
  for (size_t i = 0; i < count; ++i) {
    float lx = xy[2 * i], ly = xy[2 * i + 1];
    v[i] = {bone.a * lx + bone.b * ly + bone.worldX,
            bone.c * lx + bone.d * ly + bone.worldY,
            r,
            g,
            b,
            a,
            uv[2 * i],
            uv[2 * i + 1]};
  }
  int* index = GrowIndices(out, triangles.size());
  for (std::uint16_t i : triangles) *index++ = base + i;
  batch.vertexCount += static_cast<int>(count);
  batch.indexCount += static_cast<int>(triangles.size());
}

void AppendRegion(const RegionAttachment& region, const Bone& bone, const Color& color,
                  BlendMode blend, bool splitOpaque, DrawList& out) {
  const AtlasPage& page = region.page();
  // Multiplying by a transparent pixel is not "no change": that blend gets the whole picture.
  if (blend == BlendMode::kMultiply) {
    AppendTriangles(region.corners(), region.uvs(), 4, kQuad, bone, color,
                    BatchFor(out, page, blend), out);
    return;
  }
  // Alpha is tested as the byte the vertices will carry, so a value that rounds to 255 counts as
  // full.
  if (splitOpaque && region.hasOpaque() && blend == BlendMode::kNormal && ToByte(color.a) == 255) {
    // The rest first, so that it joins the batch before when that one blends too.
    const std::vector<float>& rest = region.restCorners();
    AppendTriangles(rest.data(), region.restUVs().data(), rest.size() / 2, region.restTriangles(),
                    bone, color, BatchFor(out, page, blend), out);
    AppendTriangles(region.opaqueCorners(), region.opaqueUVs(), 4, kQuad, bone, color,
                    BatchFor(out, page, blend, true), out);
    return;
  }
  const std::vector<float>& corners = region.shapeCorners();
  AppendTriangles(corners.data(), region.shapeUVs().data(), corners.size() / 2,
                  region.shapeTriangles(), bone, color, BatchFor(out, page, blend), out);
}

// Unweighted vertices follow the slot's bone; weighted ones ignore it and blend the bones listed
// in the geometry. `bones` must be the whole skeleton's, since the geometry refers to them by
// index.
void AppendMesh(const MeshAttachment& mesh, const Bone& slotBone, std::span<const Bone> bones,
                const Color& color, Batch& batch, DrawList& out) {
  const MeshGeometry& g = mesh.geometry();
  const std::vector<float>& uvs = mesh.uvs();
  int base = static_cast<int>(out.vertices.size()) - batch.firstVertex;
  std::uint8_t r = ToByte(color.r), gr = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  size_t count = static_cast<size_t>(g.vertexCount);
  Vertex* dst = GrowVertices(out, count);
  if (!g.weighted) {
    for (size_t v = 0; v < count; ++v) {
      float lx = g.vertices[2 * v], ly = g.vertices[2 * v + 1];
      dst[v] = {slotBone.a * lx + slotBone.b * ly + slotBone.worldX,
                slotBone.c * lx + slotBone.d * ly + slotBone.worldY,
                r,
                gr,
                b,
                a,
                uvs[2 * v],
                uvs[2 * v + 1]};
    }
  } else {
    // Two cursors walk packed streams: `bones` holds a count and then that many bone indices per
    // vertex, `weights` holds x, y and weight per influence. A vertex with two bones uses three
    // entries of the first and six of the second.
    size_t bi = 0, wi = 0;
    for (size_t v = 0; v < count; ++v) {
      int n = g.bones[bi++];
      float wx = 0, wy = 0;
      for (int k = 0; k < n; ++k) {
        const Bone& bone = bones[static_cast<size_t>(g.bones[bi++])];
        float lx = g.weights[wi], ly = g.weights[wi + 1], w = g.weights[wi + 2];
        wi += 3;
        // Each bone places its own local copy of the point and the results are averaged: x = 10 at
        // weight 0.75 and x = 20 at 0.25 give 12.5. Nothing normalises the sum, so the weights of
        // a vertex need to add up to 1.
        wx += (bone.a * lx + bone.b * ly + bone.worldX) * w;
        wy += (bone.c * lx + bone.d * ly + bone.worldY) * w;
      }
      dst[v] = {wx, wy, r, gr, b, a, uvs[2 * v], uvs[2 * v + 1]};
    }
  }
  int* index = GrowIndices(out, g.triangles.size());
  for (std::uint16_t i : g.triangles) *index++ = base + i;
  batch.vertexCount += g.vertexCount;
  batch.indexCount += static_cast<int>(g.triangles.size());
}

}  // namespace

void AppendSkeleton(const Skeleton& skeleton, DrawList& out, bool splitOpaque) {
  std::span<const Bone> bones = skeleton.bones();
  for (const Slot& slot : skeleton.slots()) {
    const Attachment* attachment = slot.attachment;
    if (!attachment) continue;
    Color color = skeleton.color * slot.color * attachment->color();
    if (color.a <= 0) continue;
    // Whatever is not a region is cast to a mesh, so a new attachment type needs its own branch
    // here.
    if (attachment->type() == AttachmentType::kRegion) {
      AppendRegion(static_cast<const RegionAttachment&>(*attachment), slot.bone(), color,
                   slot.data().blend, splitOpaque, out);
    } else {
      AppendMesh(static_cast<const MeshAttachment&>(*attachment), slot.bone(), bones, color,
                 BatchFor(out, attachment->page(), slot.data().blend), out);
    }
  }
}

}  // namespace skeleton
