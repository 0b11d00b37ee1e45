/*
 * Evaluates skeleton animations held as JSON and draws skeletons from atlas images with cairo.
 * Posed samples an animation's timelines into one matrix per bone, and each matrix maps canvas to
 * canvas, carrying art drawn in its setup place to its posed place. OnBone applies such a matrix
 * to arbitrary drawing code, while SkeletonView::Draw applies it to atlas pieces. A view must be
 * loaded before Draw shows anything; its parsed data can be shared between views, but its page
 * surfaces and cache of tinted pieces are its own.
 */
#include "pose_view.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>

#include "rig.hpp"

namespace artgen::pose {

namespace {

// Scales first, then rotates, then moves, so a point (1, 0) with rotDeg 90 and sx 2 lands at (x, y
// + 2). Angles are in degrees, and with y up a positive one turns counterclockwise.
cairo_matrix_t Local(double x, double y, double rotDeg, double sx, double sy) {
  const double r = rotDeg * std::numbers::pi / 180;
  cairo_matrix_t m;
  cairo_matrix_init(&m, std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, x,
                    y);
  return m;
}

// The value of a timeline at time t (linear between keys; held before the first and after the
// last).
double Sample(const Json& keys, const char* field, double t, double fallback) {
  if (!keys.is_array() || keys.empty()) return fallback;
  // A key may omit the field; it then counts as the fallback, so callers pass the neutral value: 0
  // for what they add, 1 for what they multiply.
  auto value = [&](const Json& k) { return k.contains(field) ? k[field].get<double>() : fallback; };
  if (t <= keys.front()["time"].get<double>()) return value(keys.front());
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const double t0 = keys[i]["time"], t1 = keys[i + 1]["time"];
    if (t >= t0 && t <= t1) {
      // Keys of 10 at 0 s and 30 at 2 s give, at 0.5 s, u = 0.25 and so 15. Keys must be in time
      // order for the search to find the right pair.
      const double u = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
      return value(keys[i]) + (value(keys[i + 1]) - value(keys[i])) * u;
    }
  }
  return value(keys.back());
}

// Skeleton space (y up, root at the feet) to canvas and back.
const cairo_matrix_t kToCanvas = {1, 0, 0, -1, rig::kCentreX, rig::kFeetY};
// The exact inverse of kToCanvas: the canvas point (kCentreX, kFeetY) goes back to (0, 0). Change
// the two together.
const cairo_matrix_t kFromCanvas = {1, 0, 0, -1, -rig::kCentreX, rig::kFeetY};

bool ReadJson(const std::filesystem::path& file, Json& out) {
  std::ifstream in(file);
  if (!in) return false;
  // With exceptions switched off, malformed text yields a discarded value, which the next line
  // reports as false.
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

// Reads eight hex digits as red, green, blue and alpha: "FF800040" becomes about 1, 0.5, 0, 0.25.
// A missing key or another length means white, which leaves a multiplied tint unchanged.
Rgb ParseColour(const Json& j, const char* key) {
  if (!j.contains(key)) return pal::kWhite;
  const std::string text = j[key];
  if (text.size() != 8) return pal::kWhite;
  const unsigned long v = std::stoul(text, nullptr, 16);
  return {((v >> 24) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0,
          (v & 0xFF) / 255.0};
}

}  // namespace

// Bones must be listed parents first, because each child multiplies by its parent's finished
// matrix. An unknown animation leaves every bone in its setup pose, so the matrices come out as
// identity up to rounding.
BoneMatrices Posed(const Json& skeleton, std::string_view animation, double t) {
  const Json* anim = nullptr;
  if (skeleton.contains("animations")) {
    for (const Json& a : skeleton["animations"]) {
      if (a["name"] == animation) anim = &a;
    }
  }
  std::map<std::string, cairo_matrix_t> posed, setup;
  BoneMatrices out;
  for (const Json& b : skeleton["bones"]) {
    const std::string name = b["name"];
    double x = b.value("x", 0.0), y = b.value("y", 0.0), rot = b.value("rotation", 0.0);
    double sx = b.value("scaleX", 1.0), sy = b.value("scaleY", 1.0);
    const cairo_matrix_t setupLocal = Local(x, y, rot, sx, sy);
    if (anim != nullptr && anim->contains("bones")) {
      for (const Json& bt : (*anim)["bones"]) {
        if (bt["bone"] != name) continue;
        // Timeline values are relative to the setup pose: rotation and translation are added,
        // scale is multiplied.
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
    }
    const cairo_matrix_t local = Local(x, y, rot, sx, sy);
    cairo_matrix_t world = local, worldSetup = setupLocal;
    if (b.contains("parent")) {
      const std::string parent = b["parent"];
      // cairo applies the first operand first, so a point passes through the bone's own transform
      // and then its parent's.
      cairo_matrix_multiply(&world, &local, &posed[parent]);
      cairo_matrix_multiply(&worldSetup, &setupLocal, &setup[parent]);
    }
    posed[name] = world;
    setup[name] = worldSetup;
    // canvas -> skeleton (setup) -> bone space -> skeleton (posed) -> canvas
    cairo_matrix_t inv = worldSetup;
    cairo_matrix_invert(&inv);
    cairo_matrix_t m1, m2, m3;
    cairo_matrix_multiply(&m1, &kFromCanvas, &inv);
    cairo_matrix_multiply(&m2, &m1, &world);
    cairo_matrix_multiply(&m3, &m2, &kToCanvas);
    // For an unrotated bone set up at height 100 and posed at 105, art at canvas y kFeetY - 100
    // moves to kFeetY - 105.
    out[name] = m3;
  }
  return out;
}

BoneMatrices RigPosed(std::string_view animation, double t) {
  // The rig is built once, on the first call, and reused for later poses.
  static const Json rig = rig::SkeletonBuilder("rig").ToJson();
  return Posed(rig, animation, t);
}

// Attachment keys switch in steps and are not blended. Slots without an attachment timeline are
// left out of the result, so a caller can tell "unchanged" from "hidden".
std::map<std::string, std::string> PosedAttachments(const Json& skeleton,
                                                    std::string_view animation, double t) {
  std::map<std::string, std::string> out;
  if (!skeleton.contains("animations")) return out;
  for (const Json& a : skeleton["animations"]) {
    if (a["name"] != animation || !a.contains("slots")) continue;
    for (const Json& st : a["slots"]) {
      if (!st.contains("attachment") || st["attachment"].empty()) continue;
      // The last key at or before t; before the first key, the first key holds.
      const Json* key = &st["attachment"].front();
      // Later matches overwrite earlier ones, which relies on keys in time order: with keys at 0
      // and 0.5, t = 0.4 keeps the first.
      for (const Json& k : st["attachment"]) {
        if (k["time"].get<double>() <= t) key = &k;
      }
      const Json& name = (*key)["name"];
      // A null name becomes an empty string, the same value that makes Draw skip a slot when it
      // appears in a dressing.
      out[st["slot"].get<std::string>()] = name.is_null() ? std::string() : name.get<std::string>();
    }
  }
  return out;
}

// The callback draws in setup-pose canvas coordinates. A bone absent from the map leaves the art
// at its setup place, and the save and restore keep the transform from leaking into later drawing.
void OnBone(cairo_t* cr, const BoneMatrices& bones, const std::string& bone,
            const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  if (auto it = bones.find(bone); it != bones.end()) cairo_transform(cr, &it->second);
  draw(cr);
  cairo_restore(cr);
}

const Json& SkeletonView::json() const {
  // A static object, so the returned reference stays valid even when nothing is loaded.
  static const Json empty = Json::object();
  return data_ ? data_->json : empty;
}

// Shares the parsed data but copies the page pixels and starts with an empty tint cache, so
// drawing the new view touches neither the surfaces nor the cache of this one.
SkeletonView SkeletonView::Fresh() const {
  SkeletonView v;
  v.data_ = data_;
  for (const Canvas& page : pages_) {
    Canvas copy(page.width(), page.height());
    // Pending cairo drawing must reach memory before the bytes are read; the copy is marked dirty
    // afterwards because cairo cannot see direct writes.
    cairo_surface_flush(page.surface());
    const int stride = cairo_image_surface_get_stride(page.surface());
    if (stride == cairo_image_surface_get_stride(copy.surface())) {
      std::memcpy(cairo_image_surface_get_data(copy.surface()),
                  cairo_image_surface_get_data(page.surface()),
                  static_cast<std::size_t>(stride) * static_cast<std::size_t>(page.height()));
      cairo_surface_mark_dirty(copy.surface());
    } else {
      cairo_set_source_surface(copy.cr(), page.surface(), 0, 0);
      cairo_paint(copy.cr());
    }
    v.pages_.push_back(std::move(copy));
  }
  return v;
}

bool SkeletonView::Load(const Context& ctx, const std::string& path) {
  // Clearing first means a failed load leaves no data, and Draw then does nothing. The new data is
  // stored only at the very end.
  data_.reset();
  pages_.clear();
  tinted_.clear();
  auto d = std::make_shared<Data>();
  if (!ReadJson(ResourceFile(ctx, path, ".json"), d->json)) return false;
  Json atlas;
  const std::filesystem::path atlasFile =
      ResourceFile(ctx, d->json["atlas"].get<std::string>(), ".json");
  if (!ReadJson(atlasFile, atlas)) return false;
  for (const Json& p : atlas["pages"]) {
    pages_.push_back(LoadPng(atlasFile.parent_path() / p["file"].get<std::string>()));
    if (!pages_.back().valid()) return false;
  }
  for (const Json& r : atlas["regions"]) {
    d->regions[r["name"]] = {r.value("page", 0), r["x"], r["y"], r["width"], r["height"]};
  }
  std::map<std::string, Pt> world;
  for (const Json& b : d->json["bones"]) {
    Pt p = {b.value("x", 0.0), b.value("y", 0.0)};
    if (b.contains("parent")) {
      // Setup positions are sums of offsets along the parent chain, without rotation or scale: a
      // hip at (0, 100) with a chest offset of (0, 40) puts the chest at (0, 140). Parents must
      // come first here too.
      const Pt q = world[b["parent"]];
      p = {p.x + q.x, p.y + q.y};
    }
    world[b["name"]] = p;
    d->boneSetup[b["name"]] = rig::ToCanvas(p);
  }
  for (const Json& sl : d->json["slots"]) {
    d->slots.push_back({sl["name"], sl["bone"],
                        sl["attachment"].is_null() ? "" : sl["attachment"].get<std::string>(),
                        ParseColour(sl, "color")});
  }
  for (const Json& skin : d->json["skins"]) {
    for (const Json& ss : skin["slots"]) {
      for (const Json& a : ss["attachments"]) {
        Att att;
        // The region is the attachment's path if given, else its name, so differently named
        // attachments can share one image.
        att.region = a.value("path", a["name"].get<std::string>());
        att.x = a.value("x", 0.0);
        att.y = a.value("y", 0.0);
        att.rot = a.value("rotation", 0.0);
        att.sx = a.value("scaleX", 1.0);
        att.sy = a.value("scaleY", 1.0);
        att.w = a["width"];
        att.h = a["height"];
        att.colour = ParseColour(a, "color");
        d->skins[skin["name"]][ss["slot"]][a["name"]] = att;
      }
    }
  }
  data_ = std::move(d);
  return true;
}

// Slots are painted in list order, later ones on top. A slot with no name, no matching attachment
// or no known region is skipped silently.
void SkeletonView::Draw(cairo_t* cr, const BoneMatrices& bones, const Dressing& dressing) const {
  if (!data_) return;
  const Data& d = *data_;
  for (const Slot& slot : d.slots) {
    std::string name = slot.attachment;
    if (auto it = dressing.attachment.find(slot.name); it != dressing.attachment.end()) {
      name = it->second;
    }
    if (name.empty()) continue;
    const Att* att = nullptr;
    // The chosen skin is searched first; "default" supplies whatever it lacks.
    for (const std::string& skin : {dressing.skin, std::string("default")}) {
      auto sk = d.skins.find(skin);
      if (sk == d.skins.end()) continue;
      auto sl = sk->second.find(slot.name);
      if (sl == sk->second.end()) continue;
      auto at = sl->second.find(name);
      if (at != sl->second.end()) {
        att = &at->second;
        break;
      }
    }
    if (att == nullptr) continue;
    auto rit = d.regions.find(att->region);
    if (rit == d.regions.end()) continue;
    const Region& r = rit->second;
    // Image pixels -> the attachment's box around its centre (y up) -> bone space -> skeleton
    // space in the setup pose -> canvas, then the bone's pose.
    const auto bit = d.boneSetup.find(slot.bone);
    const Pt bone = bit != d.boneSetup.end() ? bit->second : Pt{};
    const Pt origin = rig::ToSkeleton(bone);
    cairo_matrix_t img, local, placed, toCanvas, m;
    // Pixels have y down and the box y up, hence the negative scale. A 50 by 20 region shown at
    // 100 by 40 sends pixel (0, 0) to (-50, 20) and (50, 20) to (50, -20).
    cairo_matrix_init(&img, att->w / r.w, 0, 0, -att->h / r.h, -att->w / 2, att->h / 2);
    local = Local(att->x + origin.x, att->y + origin.y, att->rot, att->sx, att->sy);
    cairo_matrix_multiply(&placed, &img, &local);
    cairo_matrix_multiply(&toCanvas, &placed, &kToCanvas);
    m = toCanvas;
    if (auto it = bones.find(slot.bone); it != bones.end()) {
      // The bone matrix comes last because it expects points already in setup-pose canvas space.
      cairo_matrix_multiply(&m, &toCanvas, &it->second);
    }
    Rgb tint = slot.colour;
    // A dressing tint replaces the slot's colour, and the attachment's colour then multiplies it:
    // 0.5 times 0.8 gives 0.4. Alpha is fixed at 1, so colour alpha has no effect here.
    if (auto it = dressing.tint.find(slot.name); it != dressing.tint.end()) tint = it->second;
    tint = {tint.r * att->colour.r, tint.g * att->colour.g, tint.b * att->colour.b, 1};
    const Canvas& page = pages_[static_cast<std::size_t>(r.page)];
    cairo_save(cr);
    cairo_transform(cr, &m);
    if (tint.r < 1 || tint.g < 1 || tint.b < 1) {
      char key[96];
      std::snprintf(key, sizeof key, "%.3f,%.3f,%.3f:", tint.r, tint.g, tint.b);
      // Colour to three decimals plus region name identifies a cached piece, so a repeated tint is
      // multiplied only once.
      const std::string k = key + att->region;
      auto it = tinted_.find(k);
      if (it == tinted_.end()) {
        Canvas piece(r.w, r.h);
        cairo_set_source_surface(piece.cr(), page.surface(), -r.x, -r.y);
        cairo_paint(piece.cr());
        MultiplyInPlace(piece, tint);
        it = tinted_.emplace(k, std::move(piece)).first;
      }
      cairo_set_source_surface(cr, it->second.surface(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
    } else {
      // The whole atlas page is the source, shifted to put the region at the origin; without the
      // clip, neighbouring regions would be painted too.
      cairo_rectangle(cr, 0, 0, r.w, r.h);
      cairo_clip(cr);
      cairo_set_source_surface(cr, page.surface(), -r.x, -r.y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
    }
    cairo_restore(cr);
  }
}

}  // namespace artgen::pose
