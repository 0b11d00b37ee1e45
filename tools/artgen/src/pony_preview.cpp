// A preview of the assembled pony, read back from the ten generated part skeletons and their
// atlases: option combinations (one of them with an option of every category) in front of
// backgrounds, the plain pony as loaded, and the idle animation at a few times. Written to
// <sheets>/PonyPreview.png for reviewers; it also shows rig mistakes the atlas pages hide.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "pony_rig.hpp"
#include "sheet.hpp"

namespace artgen::pony {

namespace {

// A rectangle in atlas pixels, measured from the top left corner of its page. DrawPart shifts the
// page by -x, -y so that this corner lands on the origin.
struct Region {
  int page = 0, x = 0, y = 0, w = 0, h = 0;
};
// x and y are the image's centre in its bone's frame, y up; w and h are its size in skeleton
// units, which DrawPart stretches the region's pixels to fit.
struct Att {
  std::string region;
  double x = 0, y = 0, w = 1, h = 1;
};
// x and y are the setup offset from the parent bone. parent is an index into Part::bones, or -1
// for a bone without one.
struct BoneL {
  std::string name;
  int parent = -1;
  double x = 0, y = 0;
};
// An empty attachment means that the slot shows nothing. The order of the slots is the order of
// drawing, back to front.
struct SlotL {
  int bone = 0;
  std::string name, attachment;
};

// One part skeleton with its atlas pages in memory. skins is keyed by skin name, then slot name,
// then attachment name. ok is set only at the end of LoadPart, so a part that stopped halfway
// keeps it false.
struct Part {
  bool ok = false;
  Json json;
  std::vector<Canvas> pages;
  std::map<std::string, Region> regions;
  std::vector<BoneL> bones;
  std::vector<SlotL> slots;
  std::map<std::string, std::map<std::string, std::map<std::string, Att>>> skins;
};

// The parser is told not to throw, so broken text comes back as a discarded value and gives false,
// just as a file that cannot be opened does.
bool ReadJson(const std::filesystem::path& file, Json& out) {
  std::ifstream in(file);
  if (!in) return false;
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

Part LoadPart(const Context& ctx, const std::string& path) {
  Part p;
  if (!ReadJson(ResourceFile(ctx, path, ".json"), p.json)) return p;
  Json atlas;
  const std::filesystem::path atlasFile =
      ResourceFile(ctx, p.json["atlas"].get<std::string>(), ".json");
  if (!ReadJson(atlasFile, atlas)) return p;
  for (const Json& page : atlas["pages"]) {
    // Page file names are relative to the folder of the atlas file, not to the skeleton's.
    p.pages.push_back(LoadPng(atlasFile.parent_path() / page["file"].get<std::string>()));
    if (!p.pages.back().valid()) return p;
  }
  for (const Json& r : atlas["regions"]) {
    p.regions[r["name"]] = {r.value("page", 0), r["x"], r["y"], r["width"], r["height"]};
  }
  std::map<std::string, int> index;
  for (const Json& b : p.json["bones"]) {
    BoneL bl;
    bl.name = b["name"];
    // index holds only the bones read so far, so a parent has to be listed before its children.
    // Pose relies on the same order.
    if (b.contains("parent")) bl.parent = index[b["parent"]];
    bl.x = b.value("x", 0.0);
    bl.y = b.value("y", 0.0);
    index[bl.name] = static_cast<int>(p.bones.size());
    p.bones.push_back(bl);
  }
  for (const Json& s : p.json["slots"]) {
    p.slots.push_back({index[s["bone"]], s["name"],
                       s["attachment"].is_null() ? "" : s["attachment"].get<std::string>()});
  }
  for (const Json& skin : p.json["skins"]) {
    for (const Json& ss : skin["slots"]) {
      for (const Json& a : ss["attachments"]) {
        // The region is named by "path" if there is one, otherwise by the attachment's own name.
        p.skins[skin["name"]][ss["slot"]][a["name"]] = {
            a.value("path", a["name"].get<std::string>()), a["x"], a["y"], a["width"], a["height"]};
      }
    }
  }
  p.ok = true;
  return p;
}

// Linear sampling is enough for a still.
double Sample(const Json& keys, const char* field, double t, double fallback) {
  if (keys.empty()) return fallback;
  // Times before the first key hold its value, and times after the last key hold the last one, so
  // t needs no range check. Between keys the value is mixed: the eye's y scale goes from 1 at 2.3
  // to 0.1 at 2.38, so t = 2.34 gives 0.55.
  if (t <= keys.front()["time"].get<double>()) return keys.front()[field];
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const double t0 = keys[i]["time"], t1 = keys[i + 1]["time"];
    if (t >= t0 && t <= t1) {
      const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
      return keys[i][field].get<double>() * (1 - u) + keys[i + 1][field].get<double>() * u;
    }
  }
  return keys.back()[field];
}

// Returns one matrix per bone, from the bone's frame to skeleton space, in the order of p.bones.
// Animated angles and shifts are added to the setup pose and scales are multiplied in, so a bone
// without a track keeps its setup place.
std::vector<cairo_matrix_t> Pose(const Part& p, double t) {
  const Json& anim = p.json["animations"][0];
  std::vector<cairo_matrix_t> world(p.bones.size());
  for (std::size_t i = 0; i < p.bones.size(); ++i) {
    const BoneL& b = p.bones[i];
    double x = b.x, y = b.y, rot = 0, sx = 1, sy = 1;
    for (const Json& bt : anim["bones"]) {
      if (bt["bone"] != b.name) continue;
      if (bt.contains("rotate")) rot += Sample(bt["rotate"], "angle", t, 0);
      if (bt.contains("translate")) {
        x += Sample(bt["translate"], "x", t, 0);
        y += Sample(bt["translate"], "y", t, 0);
      }
      if (bt.contains("scale")) {
        sx *= Sample(bt["scale"], "x", t, 1);
        sy *= Sample(bt["scale"], "y", t, 1);
      }
    }
    const double r = rot * std::numbers::pi / 180;
    cairo_matrix_t local;
    cairo_matrix_init(&local, std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy,
                      std::cos(r) * sy, x, y);
    if (b.parent < 0) {
      world[i] = local;
    } else {
      // cairo applies the first matrix first: the bone's own move, then that of its parent. The
      // parent's matrix must be finished by now, which holds because parents come earlier in the
      // list.
      cairo_matrix_multiply(&world[i], &local, &world[static_cast<std::size_t>(b.parent)]);
    }
  }
  return world;
}

void DrawPart(cairo_t* cr, const Part& p, const std::string& skin, double t) {
  const std::vector<cairo_matrix_t> world = Pose(p, t);
  for (const SlotL& slot : p.slots) {
    if (slot.attachment.empty()) continue;
    const Att* att = nullptr;
    // The chosen skin wins, and "default" fills in for slots it does not cover. A slot found in
    // neither is skipped.
    for (const std::string& s : {skin, std::string("default")}) {
      auto sk = p.skins.find(s);
      if (sk == p.skins.end()) continue;
      auto sl = sk->second.find(slot.name);
      if (sl == sk->second.end()) continue;
      auto at = sl->second.find(slot.attachment);
      if (at != sl->second.end()) {
        att = &at->second;
        break;
      }
    }
    if (att == nullptr) continue;
    auto rit = p.regions.find(att->region);
    if (rit == p.regions.end()) continue;
    const Region& r = rit->second;
    cairo_matrix_t img, m1, m2, flip;
    // Maps region pixels, y down, to the bone's frame, y up. A 100 x 40 image centred at (10, 20)
    // puts pixel (0, 0) at (-40, 40) and its far corner at (60, 0). The flip to the canvas below
    // turns y over once more, so the image ends upright.
    cairo_matrix_init(&img, att->w / r.w, 0, 0, -att->h / r.h, att->x - att->w / 2,
                      att->y + att->h / 2);
    cairo_matrix_multiply(&m1, &img, &world[static_cast<std::size_t>(slot.bone)]);
    cairo_matrix_init(&flip, 1, 0, 0, -1, kRootX, kGroundY);
    cairo_matrix_multiply(&m2, &m1, &flip);
    cairo_save(cr);
    cairo_transform(cr, &m2);
    cairo_rectangle(cr, 0, 0, r.w, r.h);
    // cairo_paint would draw the whole page; the clip keeps the neighbouring regions out.
    cairo_clip(cr);
    cairo_set_source_surface(cr, p.pages[static_cast<std::size_t>(r.page)].surface(), -r.x, -r.y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

// One tile of the sheet: the option of each category (-1 for none), the background number and the
// idle time in seconds. It is not the fill style of the same name that pony_wear.cpp draws with.
struct Look {
  std::string label;
  int hair = -1, wing = -1, horn = -1, boots = -1, tail = -1, bg = 0;
  double t = 0;
};

// Matching on the start of the name gives both layers of a category the same option: hair_down and
// hair_up with hair 9 both get Hair_9. The leg parts match nothing and get no skin, so they draw
// from "default".
std::string SkinOf(const std::string& part, const Look& l) {
  auto pick = [](const char* prefix, int n) {
    return n < 0 ? std::string() : prefix + std::to_string(n);
  };
  if (part.rfind("hair", 0) == 0) return pick("Hair_", l.hair);
  if (part.rfind("wing", 0) == 0) return pick("Wing_", l.wing);
  if (part == "horn") return pick("Horn_", l.horn);
  if (part.rfind("boots", 0) == 0) return pick("Boots_", l.boots);
  if (part == "tail") return pick("Tail_", l.tail);
  return {};
}

// Reads the finished files back from disk, so the skeletons, atlases and page images must be
// written before it runs. One part that fails to load ends the step without a sheet.
void PreviewStep(const Context& ctx) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Part> parts;
  for (const char* name : kParts) {
    parts.push_back(LoadPart(ctx, SkeletonPath(name)));
    if (!parts.back().ok) return;
  }
  // The numbers are hair, wing, horn, boots, tail, background and time. The last four tiles share
  // one outfit and differ only in time, so they show nothing but the animation.
  const std::vector<Look> looks = {
      {"one of each: 3 / 0 / 0 / 4 / 2", 3, 0, 0, 4, 2, 1, 0},
      {"as loaded (no skins)", -1, -1, -1, -1, -1, 9, 0},
      {"hair 9, wing 11, horn 15", 9, 11, 15, -1, 9, 14, 0.8},
      {"hair 6, boots 13, tail 7", 6, -1, 22, 13, 7, 7, 1.6},
      {"hair 10, wing 29, horn 8", 10, 29, 8, 20, 8, 17, 2.39},
      {"hair 17, wing 2, boots 5", 17, 2, 27, 5, 13, 4, 0.4},
      {"hair 4, wing 25, horn 32", 4, 25, 32, 23, 23, 30, 1.2},
      {"hair 21, wing 18, horn 19", 21, 18, 19, 9, 18, 18, 2.0},
      {"idle t=0", 0, 5, 4, 0, 0, 3, 0},
      {"idle t=0.75", 0, 5, 4, 0, 0, 3, 0.75},
      {"idle t=1.5", 0, 5, 4, 0, 0, 3, 1.5},
      {"idle t=2.38 (blink)", 0, 5, 4, 0, 0, 3, 2.38},
  };
  std::map<int, Canvas> backgrounds;
  const double scale = 0.5;
  const int fw = static_cast<int>(752 * scale), fh = static_cast<int>(1336 * scale);
  // Rounds up, so a part-filled last row still gets its space: 12 looks in 6 columns give (12 + 5)
  // / 6 = 2 rows.
  const int cols = 6, rows = static_cast<int>((looks.size() + cols - 1) / cols);
  Canvas sheet(cols * (fw + 8) + 8, rows * (fh + 30) + 8);
  SetColour(sheet.cr(), Hex(0xE9E1EE));
  cairo_paint(sheet.cr());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const Look& l = looks[i];
    cairo_t* cr = sheet.cr();
    const double ox = 8 + static_cast<double>(i % cols) * (fw + 8),
                 oy = 8 + static_cast<double>(i / cols) * (fh + 30);
    cairo_save(cr);
    cairo_rectangle(cr, ox, oy, fw, fh);
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    auto it = backgrounds.find(l.bg);
    // Each background is loaded once and shared by the tiles that use it. An image that failed to
    // load is kept as well, so it is not tried again and its tile stays plain.
    if (it == backgrounds.end()) {
      it = backgrounds
               .emplace(l.bg, LoadPng(ResourceFile(
                                  ctx, "NewImage/BgChoose/bg" + std::to_string(l.bg), ".png")))
               .first;
    }
    if (it->second.valid()) {
      cairo_set_source_surface(cr, it->second.surface(), 0, 0);
      cairo_paint(cr);
    }
    // parts was filled in the order of kParts, which is back to front, so index k fits both lists
    // and the layers stack as in the scene.
    for (std::size_t k = 0; k < parts.size(); ++k)
      DrawPart(cr, parts[k], SkinOf(kParts[k], l), l.t);
    // Ends the tile's clip and scale before the label is drawn, since the label lies in the 30
    // pixel strip under the tile.
    cairo_restore(cr);
    Label(cr, l.label, ox + fw / 2.0, oy + fh + 20, 14, pal::kText, {}, 0, false);
  }
  sheet.WritePng(ctx.sheetDir / "PonyPreview.png");
  std::printf("artgen:   %-12s %6.2f s\n", "pony preview",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The variable exists for its initialiser, which registers the step while the program starts up.
const bool registered = RegisterPostStep(&PreviewStep);

}  // namespace

}  // namespace artgen::pony
