/*
 * Turns a PNG into the straight RGBA bytes the tests probe: cairo decodes it to premultiplied
 * 32-bit pixels, which are unpacked and divided by their alpha. A failed decode returns false and
 * leaves the output untouched.
 */
#include "world_support.hpp"

#include <cairo.h>

#include <algorithm>

namespace world_test {

namespace fs = std::filesystem;

bool LoadImageFile(const fs::path& file, Image& out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  cairo_surface_flush(s);
  out.width = cairo_image_surface_get_width(s);
  out.height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const cairo_format_t format = cairo_image_surface_get_format(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4,
                  0);
  for (int y = 0; y < out.height; ++y) {
    // Rows are found by stride, which may exceed width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t p = row[x];
      // RGB24 leaves the top byte undefined, so such pixels count as opaque.
      const unsigned a = format == CAIRO_FORMAT_RGB24 ? 255 : p >> 24;
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
      // Undoes the premultiplication: 64 at alpha 128 becomes 127. Alpha 0 would divide by zero
      // and gives 0.
      auto un = [&](unsigned c) {
        return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, c * 255 / a));
      };
      o[0] = un((p >> 16) & 0xFF);
      o[1] = un((p >> 8) & 0xFF);
      o[2] = un(p & 0xFF);
      o[3] = static_cast<std::uint8_t>(a);
    }
  }
  cairo_surface_destroy(s);
  return true;
}

bool LoadImage(const std::string& resource, Image& out) {
  return LoadImageFile(File(resource), out);
}

}  // namespace world_test
