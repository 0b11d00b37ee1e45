// A preview of the assembled princess, read back from the generated skeleton and atlas files:
// skin tones, the ten poses, the other animations, hair styles and colours, and the single
// skeleton with its faces. Written to <sheets>/PrincessPreview.png for reviewers; it also
// catches rig mistakes that single atlas pages hide.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "palette.hpp"
#include "pose_view.hpp"
#include "sheet.hpp"

namespace artgen {

namespace {

// Where a piece sits on its atlas page, in page pixels from the top left; page is an index into
// Atlas::pages.
struct Region {
  int page = 0, x = 0, y = 0, w = 0, h = 0;
};
// One picture hung on a bone: x and y place its centre in the bone's own space, and w and h are
// its drawn size, which may differ from the region's pixel size.
struct Att {
  std::string region;
  double x = 0, y = 0, rot = 0, sx = 1, sy = 1, w = 1, h = 1;
  std::string colour;
};
// Set-up values relative to the parent; parent -1 marks a bone that hangs from nothing.
struct BoneL {
  std::string name;
  int parent = -1;
  double x = 0, y = 0, rot = 0, sx = 1, sy = 1;
};
struct SlotL {
  std::string name;
  int bone = 0;
  std::string attachment;
};

struct Atlas {
  std::vector<Canvas> pages;
  std::map<std::string, Region> regions;
};

// The skins map leads from skin to slot to attachment name. ok turns true only once the skeleton,
// its atlas and all pages are read, so test it before using the rest. The parsed json is kept
// because Pose reads the animations from it.
struct Skel {
  bool ok = false;
  Json json;
  Atlas atlas;
  std::vector<BoneL> bones;
  std::vector<SlotL> slots;
  std::map<std::string, std::map<std::string, std::map<std::string, Att>>> skins;
};

// The false argument turns off the parser's exceptions, so broken text comes back as a discarded
// value and is reported like a missing file.
bool ReadJson(const std::filesystem::path& file, Json& out) {
  std::ifstream in(file);
  if (!in) return false;
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

// Page files are looked up next to the atlas JSON and kept in file order, because regions refer to
// them by number. A page that fails to load ends the work and leaves the atlas partly filled.
bool LoadAtlas(const Context& ctx, const std::string& path, Atlas& a) {
  Json j;
  const std::filesystem::path file = ResourceFile(ctx, path, ".json");
  if (!ReadJson(file, j)) return false;
  for (const Json& p : j["pages"]) {
    a.pages.push_back(LoadPng(file.parent_path() / p["file"].get<std::string>()));
    if (!a.pages.back().valid()) return false;
  }
  for (const Json& r : j["regions"]) {
    a.regions[r["name"]] = {r.value("page", 0), r["x"], r["y"], r["width"], r["height"]};
  }
  return true;
}

// Each early return hands back a Skel whose ok is still false.
Skel LoadSkel(const Context& ctx, const std::string& path) {
  Skel s;
  if (!ReadJson(ResourceFile(ctx, path, ".json"), s.json)) return s;
  if (!LoadAtlas(ctx, s.json["atlas"], s.atlas)) return s;
  std::map<std::string, int> index;
  for (const Json& b : s.json["bones"]) {
    BoneL bl;
    bl.name = b["name"];
    // A parent must be listed before its children: index holds just the bones read so far, and
    // Pose relies on the same order.
    if (b.contains("parent")) bl.parent = index[b["parent"]];
    bl.x = b.value("x", 0.0);
    bl.y = b.value("y", 0.0);
    bl.rot = b.value("rotation", 0.0);
    bl.sx = b.value("scaleX", 1.0);
    bl.sy = b.value("scaleY", 1.0);
    index[bl.name] = static_cast<int>(s.bones.size());
    s.bones.push_back(bl);
  }
  // A null attachment becomes an empty string, which DrawSkel takes as nothing to draw.
  for (const Json& sl : s.json["slots"]) {
    s.slots.push_back({sl["name"], index[sl["bone"]],
                       sl["attachment"].is_null() ? "" : sl["attachment"].get<std::string>()});
  }
  for (const Json& skin : s.json["skins"]) {
    for (const Json& ss : skin["slots"]) {
      for (const Json& a : ss["attachments"]) {
        Att att;
        // The skeleton writer leaves out "path" when the region is named like the attachment, so
        // the name stands in for it.
        att.region = a.value("path", a["name"].get<std::string>());
        att.x = a.value("x", 0.0);
        att.y = a.value("y", 0.0);
        att.rot = a.value("rotation", 0.0);
        att.sx = a.value("scaleX", 1.0);
        att.sy = a.value("scaleY", 1.0);
        att.w = a["width"];
        att.h = a["height"];
        att.colour = a.value("color", "");
        s.skins[skin["name"]][ss["slot"]][a["name"]] = att;
      }
    }
  }
  s.ok = true;
  return s;
}

// Scales first, then rotates, then moves. With y pointing up, positive angles turn
// counter-clockwise: at 90 degrees and scale 1 the point (1, 0) goes to (0, 1).
cairo_matrix_t Local(double x, double y, double rotDeg, double sx, double sy) {
  const double r = rotDeg * std::numbers::pi / 180;
  cairo_matrix_t m;
  cairo_matrix_init(&m, std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, x,
                    y);
  return m;
}

// Holds the first value before the first key and the last value after the last one. Between keys
// it blends in a straight line and ignores "curve", so in-between frames are approximate while
// times on a key are exact. Keys of 0 at 0 s and -100 at 0.6 s give -50 at 0.3 s.
double Sample(const Json& keys, const char* field, double t, double fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front()["time"].get<double>()) return keys.front()[field];
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const double t0 = keys[i]["time"], t1 = keys[i + 1]["time"];
    if (t >= t0 && t <= t1) {
      const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
      const double v0 = keys[i][field], v1 = keys[i + 1][field];
      return v0 + (v1 - v0) * u;
    }
  }
  return keys.back()[field];
}

// Returns one matrix per bone, in bone order, from bone space to skeleton space. A name the file
// has no animation for leaves the bones in their set-up position.
std::vector<cairo_matrix_t> Pose(const Skel& s, const std::string& anim, double t) {
  const Json* a = nullptr;
  for (const Json& j : s.json["animations"]) {
    if (j["name"] == anim) a = &j;
  }
  std::vector<cairo_matrix_t> world(s.bones.size());
  for (std::size_t i = 0; i < s.bones.size(); ++i) {
    BoneL b = s.bones[i];
    if (a != nullptr && a->contains("bones")) {
      for (const Json& bt : (*a)["bones"]) {
        if (bt["bone"] != b.name) continue;
        // Keys are changes to the set-up: angles and offsets are added and scales multiplied,
        // hence the fallbacks of 0 and 1.
        if (bt.contains("rotate")) b.rot += Sample(bt["rotate"], "angle", t, 0);
        if (bt.contains("translate")) {
          b.x += Sample(bt["translate"], "x", t, 0);
          b.y += Sample(bt["translate"], "y", t, 0);
        }
        if (bt.contains("scale")) {
          b.sx *= Sample(bt["scale"], "x", t, 1);
          b.sy *= Sample(bt["scale"], "y", t, 1);
        }
      }
    }
    const cairo_matrix_t local = Local(b.x, b.y, b.rot, b.sx, b.sy);
    if (b.parent < 0) {
      world[i] = local;
    } else {
      // Cairo applies the first matrix first, so a point goes through the bone and then its
      // parent. The parent's matrix is ready because parents come earlier in the list.
      cairo_matrix_multiply(&world[i], &local, &world[static_cast<std::size_t>(b.parent)]);
    }
  }
  return world;
}

// Reads RRGGBBAA, so "FF800040" gives about 1, 0.5, 0 and 0.25. Text of another length, including
// the empty default, means no tint.
Rgb ParseColour(const std::string& text) {
  if (text.size() != 8) return pal::kWhite;
  const auto v = std::stoul(text, nullptr, 16);
  return {((v >> 24) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0,
          (v & 0xFF) / 255.0};
}

// Tinted cut-outs by colour, region and page address. An entry must go before its page is freed,
// or a new page at that address could pick up the wrong picture.
std::map<std::string, Canvas> gTinted;  // preview only; runs on the main thread

// Three decimals still tell neighbouring 8-bit steps apart, as 1/255 is about 0.004. Alpha is left
// out because DrawSkel sets it to 1 for each piece.
std::string ColourKey(Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f:", c.r, c.g, c.b);
  return text;
}

// Changes laid over a skeleton's set-up. An empty skin name leaves just the "default" skin, and
// slots without an entry keep their own attachment and colour.
struct Look {
  std::string skin;
  std::map<std::string, Rgb> tint;                // slot colours
  std::map<std::string, std::string> attachment;  // slot -> attachment name ("" hides)
};

// Paints the slots in list order, so later slots cover earlier ones. A name with no attachment or
// region is skipped without a message and shows up as a gap in the sheet.
void DrawSkel(cairo_t* cr, const Skel& s, const std::vector<cairo_matrix_t>& world,
              const Look& look) {
  for (const SlotL& slot : s.slots) {
    std::string name = slot.attachment;
    if (auto it = look.attachment.find(slot.name); it != look.attachment.end()) name = it->second;
    if (name.empty()) continue;
    const Att* att = nullptr;
    // The chosen skin wins, and "default" fills in what it lacks.
    for (const std::string& skin : {look.skin, std::string("default")}) {
      auto sk = s.skins.find(skin);
      if (sk == s.skins.end()) continue;
      auto sl = sk->second.find(slot.name);
      if (sl == sk->second.end()) continue;
      auto at = sl->second.find(name);
      if (at != sl->second.end()) {
        att = &at->second;
        break;
      }
    }
    if (att == nullptr) continue;
    auto rit = s.atlas.regions.find(att->region);
    if (rit == s.atlas.regions.end()) continue;
    const Region& r = rit->second;
    cairo_matrix_t img, a, m1, m2, flip, m3;
    // Maps region pixels to a box centred on the attachment, turning y upwards: pixel (0, 0) goes
    // to (-w/2, h/2) and the far corner to (w/2, -h/2).
    cairo_matrix_init(&img, att->w / r.w, 0, 0, -att->h / r.h, -att->w / 2, att->h / 2);
    a = Local(att->x, att->y, att->rot, att->sx, att->sy);
    cairo_matrix_multiply(&m1, &img, &a);
    cairo_matrix_multiply(&m2, &m1, &world[static_cast<std::size_t>(slot.bone)]);
    // Skeleton space has y up and cairo has y down. The skeleton's origin lands at (376, 1000),
    // which the offsets in PreviewStep count on.
    cairo_matrix_init(&flip, 1, 0, 0, -1, 376, 1000);
    cairo_matrix_multiply(&m3, &m2, &flip);
    Rgb tint = pal::kWhite;
    if (auto it = look.tint.find(slot.name); it != look.tint.end()) tint = it->second;
    const Rgb ac = ParseColour(att->colour);
    tint = {tint.r * ac.r, tint.g * ac.g, tint.b * ac.b, 1};
    cairo_surface_t* page = s.atlas.pages[static_cast<std::size_t>(r.page)].surface();
    cairo_save(cr);
    cairo_transform(cr, &m3);
    if (tint.r < 1 || tint.g < 1 || tint.b < 1) {
      // Tinted pieces are cut out and multiplied once per tint, then reused by later frames.
      const std::string key = ColourKey(tint) + att->region + "@" + std::to_string(r.x) + "," +
                              std::to_string(r.y) + "/" +
                              std::to_string(reinterpret_cast<std::uintptr_t>(page));
      auto it = gTinted.find(key);
      if (it == gTinted.end()) {
        Canvas piece(r.w, r.h);
        // Shifting the page by the region's corner brings the region to (0, 0), and the small
        // canvas cuts off its neighbours.
        cairo_set_source_surface(piece.cr(), page, -r.x, -r.y);
        cairo_paint(piece.cr());
        MultiplyInPlace(piece, tint);
        it = gTinted.emplace(key, std::move(piece)).first;
      }
      cairo_set_source_surface(cr, it->second.surface(), 0, 0);
      cairo_paint(cr);
    } else {
      // Without the clip the whole atlas page would be painted, not just this region.
      cairo_rectangle(cr, 0, 0, r.w, r.h);
      cairo_clip(cr);
      cairo_set_source_surface(cr, page, -r.x, -r.y);
      cairo_paint(cr);
    }
    cairo_restore(cr);
  }
}

// Slots multiplied by the skin tone. The names must match the slots of the skeletons, since a name
// that matches none has no effect.
const std::vector<std::string> kFaceTint = {"face",
                                            "n",
                                            "xoa_lip_up",
                                            "xoa_lip_down",
                                            "earL",
                                            "earR",
                                            "xoa_eyelashR_down",
                                            "xoa_eyelashR_up",
                                            "xoa_eyelashL_down",
                                            "xoa_eyelashL_up",
                                            "xoa_eyelashL",
                                            "xoa_eyelashR",
                                            "xoa_eye_lineL",
                                            "xoa_eye_lineR"};
const std::vector<std::string> kBodyTint = {"armRU", "armLU", "body2", "armR", "armL",
                                            "legR1", "legR2", "legL1", "legL2"};
const std::vector<std::string> kHandTint = {"handL", "handL1", "handL2", "handL3", "handL4",
                                            "handR", "handR1", "handR2", "handR3", "handR4"};
// These four tables share one index, Frame::race, so their entries must stay in step.
const std::array<Rgb, 4> kRace = {pal::kToneTint[0], pal::kToneTint[1], pal::kToneTint[2],
                                  pal::kToneTint[3]};
const std::array<Rgb, 4> kRaceHair = {Hex(kToneHairHex[0]), Hex(kToneHairHex[1]),
                                      Hex(kToneHairHex[2]), Hex(kToneHairHex[3])};
// Endings added to "ebR" and "ebL" to name each race's brows.
const std::array<const char*, 4> kRaceBrow = {"0", "6", "7", "6"};
const std::array<const char*, 4> kRaceBand = {"headband0", "headband2", "headband1", "headband2"};

// One cell of the sheet. Colour is the ending of a hair skin's name, t is in seconds, and single
// picks the one-piece skeleton, which ignores style and colour.
struct Frame {
  std::string label;
  int race = 0;
  int style = 0;
  std::string colour = "0";
  std::string anim = "0_idle";
  double t = 0;
  bool single = false;
  int makeup = -1;  // an option number for every make-up slot, -1 = as set up
};

void PreviewStep(const Context& ctx) {
  const std::string dir = "Sprites/Princess/";
  Skel body = LoadSkel(ctx, dir + "body_SkeletonData");
  Skel face = LoadSkel(ctx, dir + "face_SkeletonData");
  Skel hand = LoadSkel(ctx, dir + "hand_SkeletonData");
  Skel single = LoadSkel(ctx, dir + "princess_SkeletonData");
  // Without all four main skeletons no picture is written; a missing hair part is merely left out
  // of its drawing.
  if (!body.ok || !face.ok || !hand.ok || !single.ok) return;
  std::map<int, std::array<Skel, 3>> hairs;
  // Loads a hairdo's three parts at first use. A failed load is stored too, so it isn't tried
  // again. The returned reference holds until doneWith erases that style.
  auto hairOf = [&](int style) -> std::array<Skel, 3>& {
    auto it = hairs.find(style);
    if (it == hairs.end()) {
      std::array<Skel, 3> h;
      const char* letters[3] = {"B", "D", "U"};
      for (int l = 0; l < 3; ++l) {
        h[static_cast<std::size_t>(l)] =
            LoadSkel(ctx, "Sprites/Spine/HairDress/03_hair" + std::string(letters[l]) +
                              std::to_string(style) + "_SkeletonData");
      }
      it = hairs.emplace(style, std::move(h)).first;
    }
    return it->second;
  };
  std::vector<Frame> frames;
  const char* colours[] = {"0", "BL", "B", "G", "O", "P", "R", "V", "Y", "BR"};
  for (int r = 0; r < 4; ++r)
    frames.push_back({"race " + std::to_string(r), r, 0, "0", "0_idle", 0, false, -1});
  for (int r = 0; r < 4; ++r)
    frames.push_back({"single race " + std::to_string(r), r, 0, "0", "0_idle", 0, true, -1});
  // Spreads races, hair, colours and make-up over the poses: pose 7 gets race 3, style 21, colour
  // "V" and make-up 14. At 1.0 s a pose has reached its final angles.
  for (int p = 1; p <= 10; ++p) {
    frames.push_back({"pose" + std::to_string(p), (p % 4), p * 3 % 36, colours[p % 10],
                      "pose" + std::to_string(p) + "_idle", 1.0, false, p * 2});
  }
  // At 3.0 s the eye is a quarter of the way from 0.08 at 2.97 s to 1 at 3.09 s, so it is drawn
  // about 31% open.
  frames.push_back({"0_idle blink", 0, 5, "Y", "0_idle", 3.0, false, -1});
  frames.push_back({"1_twirl", 1, 13, "P", "1_twirl", 0.3, false, 3});
  frames.push_back({"2_wave", 2, 20, "R", "2_wave", 0.7, false, 5});
  frames.push_back({"3_curtsy", 3, 24, "V", "3_curtsy", 0.9, false, 7});
  frames.push_back({"4_jump", 0, 31, "G", "4_jump", 0.5, false, 9});
  for (int s = 0; s < 36; ++s)
    frames.push_back(
        {"hair " + std::to_string(s), s % 4, s, colours[(s + 1) % 10], "0_idle", 0, false, s % 23});

  auto drawFrame = [&](cairo_t* cr, const Frame& f) {
    Look lk;
    const Rgb skin = kRace[static_cast<std::size_t>(f.race)];
    for (const std::string& s : kFaceTint) lk.tint[s] = skin;
    for (const std::string& s : kBodyTint) lk.tint[s] = skin;
    for (const std::string& s : kHandTint) lk.tint[s] = skin;
    lk.tint["body"] = skin;
    lk.attachment["xoa_ebR"] = std::string("ebR") + kRaceBrow[static_cast<std::size_t>(f.race)];
    lk.attachment["xoa_ebL"] = std::string("ebL") + kRaceBrow[static_cast<std::size_t>(f.race)];
    if (f.makeup >= 0) {
      // The remainders keep an option within each slot's own numbering: 0 to 22 for lenses and
      // lashes, 0 to 37 for lips, 0 to 23 for blush.
      const int m = f.makeup;
      lk.attachment["xoa_lenR"] = "lenR" + std::to_string(m % 23);
      lk.attachment["xoa_lenL"] = "lenL" + std::to_string(m % 23);
      lk.attachment["xoa_eyelashR_up"] = "eyelashR_up" + std::to_string(m % 23);
      lk.attachment["xoa_eyelashL_up"] = "eyelashL_up" + std::to_string(m % 23);
      lk.attachment["xoa_eyelashR_down"] = "eyelashR_down" + std::to_string(m % 23);
      lk.attachment["xoa_eyelashL_down"] = "eyelashL_down" + std::to_string(m % 23);
      lk.attachment["xoa_lip_up"] = "lip_up" + std::to_string(m % 38);
      lk.attachment["xoa_lip_down"] = "lip_down" + std::to_string(m % 38);
      lk.attachment["xoa_eye_blushR"] = "eye_blushR" + std::to_string(m % 24);
      lk.attachment["xoa_eye_blushL"] = "eye_blushL" + std::to_string(m % 24);
      lk.attachment["xoa_pink"] = "pink" + std::to_string(m % 24);
      // Lip options show their own colours, so the skin tone set above has to be undone; the
      // lashes keep it.
      lk.tint["xoa_lip_up"] = pal::kWhite;
      lk.tint["xoa_lip_down"] = pal::kWhite;
    }
    // A skeleton posed, with the attachments the animation keys (the arms that come forward).
    auto draw = [&](const Skel& s, Look l) {
      // Runs last so that the animation's choice beats the look. The look is a copy, so arms keyed
      // for one skeleton don't leak into the next.
      for (auto& [slot, name] : pose::PosedAttachments(s.json, f.anim, f.t)) {
        l.attachment[slot] = name;
      }
      DrawSkel(cr, s, Pose(s, f.anim, f.t), l);
    };
    if (f.single) {
      lk.tint["hair"] = kRaceHair[static_cast<std::size_t>(f.race)];
      lk.attachment["xoa_headband"] = kRaceBand[static_cast<std::size_t>(f.race)];
      draw(single, lk);
    } else {
      // The order is the layering: hair part B lies behind the body, D between body and face, U
      // over the face, and the hands cover them all.
      std::array<Skel, 3>& h = hairOf(f.style);
      Look hl;
      // A separate look keeps the skin tints off the hair. Style 5 in colour "Y" asks for the skin
      // "hair5_Y".
      hl.skin = "hair" + std::to_string(f.style) + "_" + f.colour;
      if (h[0].ok) draw(h[0], hl);
      draw(body, lk);
      if (h[1].ok) draw(h[1], hl);
      draw(face, lk);
      if (h[2].ok) draw(h[2], hl);
      draw(hand, lk);
    }
  };
  // Three princesses at full size, to judge lines and details.
  const std::vector<Frame> big = {{"", 0, 0, "0", "0_idle", 0, false, -1},
                                  {"", 3, 18, "Y", "pose3_idle", 1.0, false, 4},
                                  {"", 2, 0, "BL", "pose3_idle", 1.0, false, 9}};
  // A hairdo's pages are let go after the last drawing that wears it: all 36 at once are most
  // of the generator's peak memory.
  std::map<int, std::size_t> lastUse;
  // Numbers run on from frames into big, so a style the large drawings need counts as still in use
  // while the sheet is drawn.
  for (std::size_t i = 0; i < frames.size() + big.size(); ++i) {
    const Frame& f = i < frames.size() ? frames[i] : big[i - frames.size()];
    if (!f.single) lastUse[f.style] = i;
  }
  // Style 5 is worn in frame 18 (the blink) and frame 28 (hair 5), so its pages go after 28.
  // Styles 0 and 18 are also in big and stay loaded until the step returns.
  auto doneWith = [&](std::size_t drawn) {
    for (auto it = hairs.begin(); it != hairs.end();) {
      if (lastUse[it->first] > drawn) {
        ++it;
        continue;
      }
      // Tinted pieces are keyed by their page's address, which a later page may reuse.
      for (const Skel& h : it->second) {
        for (const Canvas& page : h.atlas.pages) {
          // The leading slash makes the whole address match, not just its last digits. This must
          // run while the pages still exist.
          const std::string tail =
              "/" + std::to_string(reinterpret_cast<std::uintptr_t>(page.surface()));
          std::erase_if(gTinted, [&](const auto& kv) { return kv.first.ends_with(tail); });
        }
      }
      it = hairs.erase(it);
    }
  };
  const double scale = 0.3;
  const int fw = static_cast<int>(600 * scale), fh = static_cast<int>(1000 * scale);
  // Rounds up so a part-filled last row gets its space: 59 frames in tens need 6 rows.
  const int cols = 10, rows = static_cast<int>((frames.size() + cols - 1) / cols);
  Canvas sheet(cols * (fw + 8) + 8, rows * (fh + 30) + 8);
  SetColour(sheet.cr(), Hex(0xE9E1EE));
  cairo_paint(sheet.cr());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    const double ox = 8 + static_cast<double>(i % cols) * (fw + 8),
                 oy = 8 + static_cast<double>(i / cols) * (fh + 30);
    cairo_rectangle(cr, ox, oy, fw, fh);
    SetColour(cr, Hex(0xF6F0F8));
    cairo_fill(cr);
    cairo_rectangle(cr, ox, oy, fw, fh);
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    // Centres the figure: the origin at x 376 becomes (376 - 76) * 0.3 = 90, half of the 180-pixel
    // cell.
    cairo_translate(cr, -76, -70);
    drawFrame(cr, f);
    cairo_restore(cr);
    // Drawn after the restore because the label lies below the cell, outside its clip.
    Label(cr, f.label, ox + fw / 2.0, oy + fh + 20, 14, pal::kText, {}, 0, false);
    doneWith(i);
  }
  {
    Canvas large(1800, 1000);
    SetColour(large.cr(), Hex(0xF6F0F8));
    cairo_paint(large.cr());
    for (std::size_t i = 0; i < big.size(); ++i) {
      cairo_save(large.cr());
      // Puts each origin in the middle of its own 600-pixel column.
      cairo_translate(large.cr(), static_cast<double>(i) * 600 - 76, -60);
      drawFrame(large.cr(), big[i]);
      cairo_restore(large.cr());
    }
    large.WritePng(ctx.sheetDir / "PrincessLarge.png");
  }
  sheet.WritePng(ctx.sheetDir / "PrincessPreview.png");
  // The pages go when this function returns, so cut-outs keyed by their addresses must not outlive
  // it.
  gTinted.clear();
}

// Initialising this constant is what adds the step to the generator; nothing needs to read it.
const bool registered = RegisterPostStep(&PreviewStep);

}  // namespace

}  // namespace artgen
