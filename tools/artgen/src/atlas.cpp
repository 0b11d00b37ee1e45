#include "atlas.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace artgen {

namespace {
constexpr int kPadding = 2;  // transparent gap between regions against filtering bleed

struct Page {
  int width = 0, height = 0;
  std::vector<std::size_t> members;  // entry indices
  std::vector<stbrp_rect> rects;
};

// Packs `todo` into one page of w x h; returns the indices that fit.
std::vector<stbrp_rect> TryPack(const std::vector<AtlasEntry>& entries,
                                const std::vector<std::size_t>& todo, int w, int h) {
  std::vector<stbrp_rect> rects(todo.size());
  for (std::size_t i = 0; i < todo.size(); ++i) {
    rects[i].id = static_cast<int>(todo[i]);
    rects[i].w = entries[todo[i]].image->width() + kPadding;
    rects[i].h = entries[todo[i]].image->height() + kPadding;
  }
  std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
  stbrp_context context;
  stbrp_init_target(&context, w, h, nodes.data(), static_cast<int>(nodes.size()));
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  return rects;
}

bool AllPacked(const std::vector<stbrp_rect>& rects) {
  return std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed; });
}
}  // namespace

double Round2(double v) {
  const double r = std::round(v * 100.0) / 100.0;
  return r == 0 ? 0.0 : r;  // no "-0"
}

bool WriteJson(const std::filesystem::path& file, const Json& json) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << json.dump(1) << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
    return false;
  }
  CountWrittenFile();
  return true;
}

bool WriteAtlas(const Context& ctx, std::string_view path, const std::vector<AtlasEntry>& entries,
                int maxSide, std::vector<AtlasRegion>* placed) {
  std::vector<std::size_t> todo(entries.size());
  long long area = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    todo[i] = i;
    const int w = entries[i].image->width() + kPadding, h = entries[i].image->height() + kPadding;
    if (w > maxSide || h > maxSide) {
      std::fprintf(stderr, "artgen: region %s (%dx%d) larger than an atlas page\n",
                   entries[i].name.c_str(), w, h);
      return false;
    }
    area += static_cast<long long>(w) * h;
  }
  std::vector<Page> pages;
  while (!todo.empty()) {
    // Smallest power-of-two page (width >= height) that holds the rest; else a full page.
    Page page;
    bool done = false;
    int side = 64;
    while (side < maxSide && static_cast<long long>(side) * side < area) side *= 2;
    for (int w = std::min(side, maxSide); !done && w <= maxSide; w *= 2) {
      for (int h : {w / 2, w}) {
        if (h < 1) continue;
        std::vector<stbrp_rect> rects = TryPack(entries, todo, w, h);
        if (AllPacked(rects)) {
          page.width = w;
          page.height = h;
          page.rects = std::move(rects);
          done = true;
          break;
        }
      }
    }
    if (!done) {
      page.width = page.height = maxSide;
      page.rects = TryPack(entries, todo, maxSide, maxSide);
    }
    std::vector<std::size_t> rest;
    std::vector<stbrp_rect> kept;
    for (const stbrp_rect& r : page.rects) {
      if (r.was_packed) {
        kept.push_back(r);
      } else {
        rest.push_back(static_cast<std::size_t>(r.id));
      }
    }
    if (kept.empty()) return false;
    std::sort(kept.begin(), kept.end(),
              [](const stbrp_rect& a, const stbrp_rect& b) { return a.id < b.id; });
    page.rects = std::move(kept);
    // Pages need not be powers of two: trim to the used area (multiples of 16).
    int usedW = 1, usedH = 1;
    for (const stbrp_rect& r : page.rects) {
      usedW = std::max(usedW, r.x + r.w);
      usedH = std::max(usedH, r.y + r.h);
    }
    page.width = std::min(page.width, (usedW + 15) / 16 * 16);
    page.height = std::min(page.height, (usedH + 15) / 16 * 16);
    area = 0;
    for (std::size_t i : rest) {
      area += static_cast<long long>(entries[i].image->width() + kPadding) *
              (entries[i].image->height() + kPadding);
    }
    std::sort(rest.begin(), rest.end());
    todo = std::move(rest);
    pages.push_back(std::move(page));
  }

  const std::string pathText(path);
  const std::string leaf = pathText.substr(pathText.find_last_of('/') + 1);
  Json json;
  json["format"] = "princess-atlas";
  json["version"] = 1;
  Json pageList = Json::array();
  std::vector<AtlasRegion> ordered(entries.size());  // regions in the callers' order
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Page& page = pages[p];
    const std::string file = leaf + (p == 0 ? std::string() : "_" + std::to_string(p + 1)) + ".png";
    Canvas canvas(page.width, page.height);
    for (const stbrp_rect& r : page.rects) {
      const AtlasEntry& e = entries[static_cast<std::size_t>(r.id)];
      cairo_set_source_surface(canvas.cr(), e.image->surface(), r.x, r.y);
      cairo_paint(canvas.cr());
      ordered[static_cast<std::size_t>(r.id)] = {e.name, static_cast<int>(p), r.x,
                                                 r.y,    e.image->width(),    e.image->height()};
    }
    const std::filesystem::path pngFile = ResourceFile(ctx, path, ".json").parent_path() / file;
    if (!canvas.WritePng(pngFile)) return false;
    Json pj;
    pj["file"] = file;
    pj["width"] = page.width;
    pj["height"] = page.height;
    pageList.push_back(pj);
  }
  Json regionList = Json::array();
  for (const AtlasRegion& r : ordered) {
    Json rj;
    rj["name"] = r.name;
    rj["page"] = r.page;
    rj["x"] = r.x;
    rj["y"] = r.y;
    rj["width"] = r.width;
    rj["height"] = r.height;
    regionList.push_back(rj);
  }
  json["pages"] = pageList;
  json["regions"] = regionList;
  if (placed != nullptr) *placed = ordered;
  return WriteJson(ResourceFile(ctx, path, ".json"), json);
}

}  // namespace artgen
