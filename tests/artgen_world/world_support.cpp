#include "world_support.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "skeleton/skeleton_loader.hpp"

namespace world_test {

namespace fs = std::filesystem;

fs::path AssetRoot() {
  if (const char* env = std::getenv("PRINCESS_ASSET_ROOT")) return env;
  return ARTGEN_ASSET_ROOT;
}

fs::path File(const std::string& resource, const char* ext) {
  return AssetRoot() / (resource + ext);
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) {
    return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
  };
  return {be(16), be(20)};
}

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
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = format == CAIRO_FORMAT_RGB24 ? 255 : p >> 24;
      std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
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

std::shared_ptr<skeleton::Atlas> LoadAtlas(const std::string& path) {
  const fs::path file = File(path, ".json");
  if (!fs::exists(file)) return nullptr;
  return skeleton::LoadAtlas(Slurp(file), path);
}

std::shared_ptr<const skeleton::SkeletonData> LoadSkeleton(const std::string& path) {
  const fs::path file = File(path, ".json");
  if (!fs::exists(file)) return nullptr;
  const skeleton::AtlasProvider provider =
      [](std::string_view atlasPath) -> std::shared_ptr<const skeleton::Atlas> {
    return LoadAtlas(std::string(atlasPath));
  };
  return skeleton::LoadSkeletonData(Slurp(file), provider, 1.0f, path);
}

}  // namespace world_test
