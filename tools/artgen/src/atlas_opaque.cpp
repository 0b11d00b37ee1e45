#include "atlas_opaque.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace artgen {

namespace {
// Each middle costs a draw call of its own. Measured on a software GL driver, middles under
// about 160 x 160 pixels cost more that way than their blending did; larger ones about even.
constexpr int kMinSide = 24;
constexpr long long kMinArea = 160 * 160;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  long long area() const { return static_cast<long long>(w) * h; }
};

// The largest rectangle of set cells (the running histogram of each column's set run).
Rect LargestRectangle(const std::vector<unsigned char>& set, int w, int h) {
  std::vector<int> height(static_cast<std::size_t>(w) + 1, 0);
  std::vector<int> stack;
  Rect best;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      height[static_cast<std::size_t>(x)] =
          set[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
              static_cast<std::size_t>(x)]
              ? height[static_cast<std::size_t>(x)] + 1
              : 0;
    stack.clear();
    for (int x = 0; x <= w; ++x) {
      const int hx = height[static_cast<std::size_t>(x)];  // the sentinel column is 0
      while (!stack.empty() && height[static_cast<std::size_t>(stack.back())] >= hx) {
        const int top = height[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        Rect r{left, y - top + 1, x - left, top};
        if (r.w >= kMinSide && r.h >= kMinSide && r.area() > best.area()) best = r;
      }
      stack.push_back(x);
    }
  }
  return best;
}
}  // namespace

OpaqueInterior OpaqueInteriorOf(cairo_surface_t* image, const InkShape& cut) {
  OpaqueInterior out;
  if (cut.empty) return out;
  cairo_surface_flush(image);
  const int iw = cairo_image_surface_get_width(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const auto alpha = [&](int x, int y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    return row[x] >> 24;
  };
  // A pixel is safe when it and its eight neighbours have full alpha: linear filtering of
  // any point on it reads no further.
  const int w = cut.width, h = cut.height;
  std::vector<unsigned char> safe(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx)
          all = cut.x + x + dx < iw && alpha(cut.x + x + dx, cut.y + y + dy) == 255;
      safe[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
           static_cast<std::size_t>(x)] = all ? 1 : 0;
    }
  }
  const Rect r = LargestRectangle(safe, w, h);
  if (r.area() < kMinArea) return out;

  // The rest: the picture with the rectangle's inside (one pixel in from its edge) cleared.
  // Shaping grows ink by a pixel, so the rest's shape reaches back to the rectangle's edge
  // and a little over it.
  const int ih = cairo_image_surface_get_height(image);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
  cairo_surface_flush(copy);
  const int copyStride = cairo_image_surface_get_stride(copy);
  unsigned char* to = cairo_image_surface_get_data(copy);
  for (int y = 0; y < ih; ++y)
    std::memcpy(to + static_cast<std::ptrdiff_t>(y) * copyStride,
                data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(iw) * 4);
  for (int y = r.y + 1; y < r.y + r.h - 1; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(cut.y + y) * copyStride);
    std::fill(row + cut.x + r.x + 1, row + cut.x + r.x + r.w - 1, 0u);
  }
  cairo_surface_mark_dirty(copy);
  InkShape rest = ShapeOfInk(copy);
  cairo_surface_destroy(copy);
  if (rest.empty) return out;
  // Relative to the picture's own box, like its shape.
  for (std::size_t i = 0; i + 1 < rest.vertices.size(); i += 2) {
    rest.vertices[i] += rest.x - cut.x;
    rest.vertices[i + 1] += rest.y - cut.y;
  }
  out.x = r.x;
  out.y = r.y;
  out.width = r.w;
  out.height = r.h;
  out.rest = std::move(rest);
  return out;
}

void AddOpaque(Json& region, const OpaqueInterior& inside) {
  if (inside.empty()) return;
  region["opaque"] = Json{{"x", inside.x},
                          {"y", inside.y},
                          {"width", inside.width},
                          {"height", inside.height},
                          {"vertices", inside.rest.vertices},
                          {"triangles", inside.rest.triangles}};
}

}  // namespace artgen
