/*
 * Packs finished canvases onto one page, writes the PNG with its JSON description, and builds the
 * keyframe values the scene skeletons are made of. WriteAtlas places and paints the images, then
 * ends through WriteJson, which the scenes also call for their skeletons. The key and curve
 * builders share one rounding helper.
 */
#include "scene_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <system_error>

namespace artgen::scene {

namespace {
constexpr int kPad = 2;  // empty pixels between regions, so filtering never bleeds

// Numbers in files are kept to 1/1000 so the text stays short and stable.
double Round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}
}  // namespace

bool WriteJson(const std::filesystem::path& root, const std::string& resource, const Json& json) {
  return ui::WriteText(root, resource + ".json", json.dump(1) + "\n");
}

bool WriteAtlas(const std::filesystem::path& root, const std::string& atlasResource,
                const std::vector<Region>& regions) {
  // Rows of images, tallest first (ties by name, so the layout never depends on input order).
  std::vector<std::size_t> order(regions.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ha = regions[a].image->height(), hb = regions[b].image->height();
    return ha != hb ? ha > hb : regions[a].name < regions[b].name;
  });
  // The page is wide enough for everything in one row, capped at 1024 unless a single image needs
  // more, and at least 256. The loading images need 674 and share a row; the two doors need 1126,
  // so they get 1024 and two rows.
  int pageW = 256;
  for (const Region& r : regions) pageW = std::max(pageW, r.image->width() + 2 * kPad);
  int widest = 0;
  for (const Region& r : regions) widest += r.image->width() + kPad;
  pageW = std::max(pageW, std::min(widest + kPad, 1024));
  struct Place {
    int x, y;
  };
  std::vector<Place> at(regions.size());
  int x = kPad, y = kPad, rowH = 0;
  for (std::size_t i : order) {
    const int w = regions[i].image->width(), h = regions[i].image->height();
    // The page holds the widest image plus both margins, so a wrapped image fits its fresh row.
    if (x + w + kPad > pageW) {
      x = kPad;
      y += rowH + kPad;
      rowH = 0;
    }
    // Stored by input index, because painting and the JSON walk the regions in input order, not
    // sorted order.
    at[i] = {x, y};
    x += w + kPad;
    rowH = std::max(rowH, h);
  }
  const int pageH = y + rowH + kPad;
  ui::Canvas page(pageW, pageH);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    cairo_set_source_surface(page.cr(), regions[i].image->surface(), at[i].x, at[i].y);
    cairo_paint(page.cr());
  }
  const std::string leaf = std::filesystem::path(atlasResource).filename().string();
  const std::string dir = std::filesystem::path(atlasResource).parent_path().string();
  // The PNG goes first, so a failed page returns before its JSON is written.
  if (!page.WritePng(root, (dir.empty() ? "" : dir + "/") + leaf)) return false;
  Json json;
  json["format"] = "princess-atlas";
  json["version"] = 1;
  json["pages"] = Json::array({Json{{"file", leaf + ".png"}, {"width", pageW}, {"height", pageH}}});
  Json list = Json::array();
  for (std::size_t i = 0; i < regions.size(); ++i) {
    list.push_back(Json{{"name", regions[i].name},
                        {"page", 0},
                        {"x", at[i].x},
                        {"y", at[i].y},
                        {"width", regions[i].image->width()},
                        {"height", regions[i].image->height()}});
  }
  json["regions"] = list;
  return WriteJson(root, atlasResource, json);
}

std::string ColorText(unsigned rgb, unsigned alpha) {
  char text[9];
  // The masks cap the text at eight digits, which with the terminator fill the buffer: 0xFFFFFF
  // with alpha 0x70 gives FFFFFF70.
  std::snprintf(text, sizeof text, "%06X%02X", rgb & 0xFFFFFFu, alpha & 0xFFu);
  return text;
}

Json Key2(double time, double x, double y, const Json& curve) {
  Json k{{"time", Round3(time)}, {"x", Round3(x)}, {"y", Round3(y)}};
  if (curve != "linear") k["curve"] = curve;
  return k;
}

Json Key1(double time, const char* field, const Json& value, const Json& curve) {
  Json k{{"time", Round3(time)}};
  // Numbers such as angles are rounded; colour strings pass through unchanged.
  k[field] = value.is_number() ? Json(Round3(value.get<double>())) : value;
  if (curve != "linear") k["curve"] = curve;
  return k;
}

Json Bezier(double x1, double y1, double x2, double y2) {
  return Json::array({Round3(x1), Round3(y1), Round3(x2), Round3(y2)});
}
// The start slope is 0.6 / 0.25 = 2.4 and the end is flat; EaseIn is this curve turned half round.
Json EaseOut() {
  return Bezier(0.25, 0.6, 0.4, 1.0);
}
Json EaseIn() {
  return Bezier(0.6, 0.0, 0.75, 0.4);
}
Json EaseInOut() {
  return Bezier(0.42, 0.0, 0.58, 1.0);
}

}  // namespace artgen::scene
