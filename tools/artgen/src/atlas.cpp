#include "atlas.hpp"

#include "atlas_opaque.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>

namespace artgen {

namespace {
constexpr int kPadding = 2;  // transparent gap between regions against filtering bleed
// Shapes: bands of rows, each cut into runs of columns. A software rasteriser pays for every
// triangle about what it pays for this many pixels, so a band or a gap is only worth its
// triangles when it leaves out more than that.
constexpr int kTrianglePixels = 48;
constexpr int kBand = 8;  // the finest band

struct Page {
  int width = 0, height = 0;
  std::vector<std::size_t> members;  // entry indices
  std::vector<stbrp_rect> rects;
};

// Packs `todo` into one page of w x h; returns the indices that fit.
std::vector<stbrp_rect> TryPack(const std::vector<InkShape>& cuts,
                                const std::vector<std::size_t>& todo, int w, int h) {
  std::vector<stbrp_rect> rects(todo.size());
  for (std::size_t i = 0; i < todo.size(); ++i) {
    rects[i].id = static_cast<int>(todo[i]);
    rects[i].w = cuts[todo[i]].width + kPadding;
    rects[i].h = cuts[todo[i]].height + kPadding;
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

struct Run {
  int x0, x1;  // columns [x0, x1)
};

// Runs of occupied columns in rows [y0, y1) of the mask, joined across short gaps.
std::vector<Run> RunsOf(const std::vector<unsigned char>& mask, int w, int x0, int x1, int y0,
                        int y1) {
  std::vector<unsigned char> used(static_cast<std::size_t>(x1 - x0), 0);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x)
      used[static_cast<std::size_t>(x - x0)] |= mask[static_cast<std::size_t>(y * w + x)];
  }
  std::vector<Run> runs;
  const int n = x1 - x0;
  for (int x = 0; x < n;) {
    while (x < n && !used[static_cast<std::size_t>(x)]) ++x;
    if (x == n) break;
    Run r{x, x};
    for (;;) {
      while (r.x1 < n && used[static_cast<std::size_t>(r.x1)]) ++r.x1;
      int next = r.x1;
      while (next < n && !used[static_cast<std::size_t>(next)]) ++next;
      // A gap pays for the two triangles of one more run.
      if (next == n || (next - r.x1) * (y1 - y0) >= 2 * kTrianglePixels) break;
      r.x1 = next;
    }
    runs.push_back(r);
    x = r.x1;
  }
  return runs;
}

// The x positions along one edge of a run: its ends and the corners of the neighbouring
// band's runs that fall inside it, so both sides of the edge share every vertex.
std::vector<int> EdgePoints(const Run& run, const std::vector<Run>& neighbours) {
  std::vector<int> xs{run.x0, run.x1};
  for (const Run& o : neighbours) {
    for (int x : {o.x0, o.x1}) {
      if (x > run.x0 && x < run.x1) xs.push_back(x);
    }
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  return xs;
}
}  // namespace

bool InkShape::WholeBox() const {
  return !empty && vertices.size() == 8 && triangles.size() == 6;
}

InkShape ShapeOfInk(cairo_surface_t* image) {
  cairo_surface_flush(image);
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
  // Ink grown by one pixel each way: a linearly filtered pixel can reach that far.
  std::vector<unsigned char> wide(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      for (int dx = std::max(0, x - 1); dx <= std::min(w - 1, x + 1); ++dx) wide[at(dx, y)] = 1;
    }
  }
  std::vector<unsigned char> mask(wide.size(), 0);
  int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool on =
          wide[at(x, y)] || (y > 0 && wide[at(x, y - 1)]) || (y + 1 < h && wide[at(x, y + 1)]);
      if (!on) continue;
      mask[at(x, y)] = 1;
      bx0 = std::min(bx0, x);
      by0 = std::min(by0, y);
      bx1 = std::max(bx1, x + 1);
      by1 = std::max(by1, y + 1);
    }
  }
  InkShape shape;
  if (bx1 <= bx0) {
    shape.width = shape.height = 1;  // one transparent pixel; nothing drawn
    shape.empty = true;
    return shape;
  }
  shape = {bx0, by0, bx1 - bx0, by1 - by0, {}, {}, false};
  // Fine bands first, then each joined with the next while that costs less than it saves.
  struct Band {
    int y0, y1;  // rows, relative to the box
    std::vector<Run> runs;
  };
  const auto cost = [](const Band& b) {
    long long c = 0;
    for (const Run& r : b.runs)
      c += static_cast<long long>(r.x1 - r.x0) * (b.y1 - b.y0) + 2 * kTrianglePixels;
    return c;
  };
  const auto bandOf = [&](int y0, int y1) {
    return Band{y0, y1, RunsOf(mask, w, bx0, bx1, by0 + y0, by0 + y1)};
  };
  std::vector<Band> fine;
  for (int y = 0; y < shape.height; y += kBand)
    fine.push_back(bandOf(y, std::min(shape.height, y + kBand)));
  std::vector<Band> joined;
  for (Band& b : fine) {
    if (!joined.empty()) {
      Band both = bandOf(joined.back().y0, b.y1);
      if (cost(both) <= cost(joined.back()) + cost(b)) {
        joined.back() = std::move(both);
        continue;
      }
    }
    joined.push_back(std::move(b));
  }
  std::map<std::pair<int, int>, int> index;  // (x, y) -> vertex
  const auto vertex = [&](int x, int y) {
    auto [it, added] = index.emplace(std::pair{x, y}, static_cast<int>(index.size()));
    if (added) shape.vertices.insert(shape.vertices.end(), {x, y});
    return it->second;
  };
  static const std::vector<Run> kNone;
  for (std::size_t b = 0; b < joined.size(); ++b) {
    const int top = joined[b].y0, bottom = joined[b].y1;
    for (const Run& run : joined[b].runs) {
      const std::vector<int> up = EdgePoints(run, b > 0 ? joined[b - 1].runs : kNone);
      const std::vector<int> down =
          EdgePoints(run, b + 1 < joined.size() ? joined[b + 1].runs : kNone);
      // Zip the two edges into a strip: every edge piece belongs to exactly one triangle.
      std::size_t i = 0, j = 0;
      while (i + 1 < up.size() || j + 1 < down.size()) {
        const bool alongTop =
            j + 1 == down.size() || (i + 1 < up.size() && up[i + 1] <= down[j + 1]);
        const int a = vertex(up[i], top), c = vertex(down[j], bottom);
        const int n = alongTop ? vertex(up[++i], top) : vertex(down[++j], bottom);
        shape.triangles.insert(shape.triangles.end(), {a, c, n});
      }
    }
  }
  // Vertex indices are 16 bits in the game: a picture that would need more is drawn whole.
  if (index.size() > 65536) {
    shape.vertices = {0, 0, shape.width, 0, shape.width, shape.height, 0, shape.height};
    shape.triangles = {0, 1, 2, 2, 3, 0};
  }
  return shape;
}

void AddTrim(Json& region, const InkShape& shape, int originalWidth, int originalHeight) {
  if (shape.x != 0 || shape.y != 0 || shape.width != originalWidth ||
      shape.height != originalHeight) {
    region["offsetX"] = shape.x;
    region["offsetY"] = originalHeight - shape.y - shape.height;
    region["originalWidth"] = originalWidth;
    region["originalHeight"] = originalHeight;
  }
  if (!shape.WholeBox()) {
    region["shape"] = Json{{"vertices", shape.vertices}, {"triangles", shape.triangles}};
  }
}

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
  std::vector<InkShape> cuts(entries.size());
  long long area = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    todo[i] = i;
    cuts[i] = ShapeOfInk(entries[i].image->surface());
    const int w = cuts[i].width + kPadding, h = cuts[i].height + kPadding;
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
        std::vector<stbrp_rect> rects = TryPack(cuts, todo, w, h);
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
      page.rects = TryPack(cuts, todo, maxSide, maxSide);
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
      area += static_cast<long long>(cuts[i].width + kPadding) * (cuts[i].height + kPadding);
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
      const InkShape& cut = cuts[static_cast<std::size_t>(r.id)];
      cairo_set_source_surface(canvas.cr(), e.image->surface(), r.x - cut.x, r.y - cut.y);
      cairo_rectangle(canvas.cr(), r.x, r.y, cut.width, cut.height);
      cairo_fill(canvas.cr());
      ordered[static_cast<std::size_t>(r.id)] = {
          e.name,    static_cast<int>(p), r.x,   r.y,
          cut.width, cut.height,          cut.x, e.image->height() - cut.y - cut.height};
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
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const AtlasRegion& r = ordered[i];
    Json rj;
    rj["name"] = r.name;
    rj["page"] = r.page;
    rj["x"] = r.x;
    rj["y"] = r.y;
    rj["width"] = r.width;
    rj["height"] = r.height;
    AddTrim(rj, cuts[i], entries[i].image->width(), entries[i].image->height());
    AddOpaque(rj, OpaqueInteriorOf(entries[i].image->surface(), cuts[i]));
    regionList.push_back(rj);
  }
  json["pages"] = pageList;
  json["regions"] = regionList;
  if (placed != nullptr) *placed = ordered;
  return WriteJson(ResourceFile(ctx, path, ".json"), json);
}

}  // namespace artgen
