#include "game/scenes/screen_bands.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui_graphic.hpp"

namespace game::kit {
namespace {
constexpr float kRefW = 752, kRefH = 1336;
// Landscape halves: how far the figure and the controls may grow beyond the reference.
constexpr float kStageGrowth = 2.0f, kControlsGrowth = 1.25f;
}  // namespace

float ControlsTop(std::initializer_list<float> tops) {
  float top = kRefH;
  for (float t : tops) top = std::min(top, t);
  return top;
}

namespace {
struct Extent {
  float top, bottom;
};
// Where a rect placed on the reference canvas (or on a holder as big) lies, from the top.
Extent ExtentOf(const engine::Transform& t) {
  const engine::Vec2 amin = t.anchorMin(), amax = t.anchorMax(), p = t.pivot();
  const float h = (amax.y - amin.y) * kRefH + t.sizeDelta().y;
  const float yUp = (amin.y + (amax.y - amin.y) * p.y) * kRefH + t.anchoredPosition().y;
  const float sy = t.localScale().y;
  return {kRefH - yUp - (1 - p.y) * h * sy, kRefH - yUp + p.y * h * sy};
}
}  // namespace

void ScreenBands::Capture(engine::GameObject* o, Band band) {
  const engine::Transform& t = o->transform();
  const Extent e = ExtentOf(t);
  items_.push_back({engine::Ref<engine::GameObject>(o), band, t.anchorMin(), t.anchorMax(),
                    t.pivot(), t.anchoredPosition(), t.sizeDelta(), t.localScale(), e.top,
                    e.bottom});
}

void ScreenBands::Put(engine::GameObject* o, Band band) {
  if (!o) return;
  for (const Item& it : items_)
    if (it.object.get() == o) return;
  Capture(o, band);
}

void ScreenBands::AdoptChildren() {
  engine::GameObject& canvas = gameObject();
  for (size_t i = 0; i < canvas.childCount(); ++i) {
    engine::GameObject* o = canvas.child(i);
    bool known = false;
    for (const Item& it : items_) known = known || it.object.get() == o;
    if (known || !o->transform().isRect()) continue;
    const engine::Transform& t = o->transform();
    if (t.anchorMin().y != t.anchorMax().y) continue;  // stretched up and down: a backdrop
    Capture(o, Band::kStage);
    Item& it = items_.back();
    float top = it.top, bottom = it.bottom;
    if (bottom - top >= kRefH * 0.75f) {
      // A holder as big as the canvas (a scene's tabs) goes where what it holds lies; a
      // picture that big is a backdrop and stays.
      if (o->GetComponent<engine::Graphic>() || o->childCount() == 0) {
        items_.pop_back();
        continue;
      }
      top = kRefH, bottom = 0;
      for (size_t k = 0; k < o->childCount(); ++k) {
        const Extent e = ExtentOf(o->child(k)->transform());
        top = std::min(top, e.top);
        bottom = std::max(bottom, e.bottom);
      }
    }
    if (bottom < -200 || top > kRefH + 200) {
      items_.pop_back();
      continue;
    }
    if (bottom <= def.topBottom)
      it.band = Band::kTop;
    else if (top >= def.controlsTop - 0.5f)
      it.band = Band::kControls;
  }
}

float ScreenBands::ControlsBottom() const {
  float bottom = kRefH;
  for (const Item& it : items_)
    if (it.band == Band::kControls) bottom = std::max(bottom, it.bottom);
  return bottom;
}

ScreenBands::Map ScreenBands::MapOf(Band band, engine::Vec2 size, float banner) const {
  const float w = size.x, h = size.y;
  const float top = def.topBottom, ctop = def.controlsTop, cbottom = ControlsBottom();
  Map m;
  if (band == Band::kTop) return m;
  const bool landscape = w > h;
  if (!landscape) {
    // The controls end at the banner's top; what hangs below the reference's bottom (a
    // wheel) comes up as far as the room below the reference allows.
    const float room = std::max(0.0f, h - kRefH);
    const float shift = h - banner - kRefH - std::min(cbottom - kRefH, room);
    if (band == Band::kControls) {
      m.y0 = shift;
      return m;
    }
    const float region = ctop - top, avail = ctop + shift - top;
    if (region <= 0) return m;
    const float s = std::min({1.0f, avail / region, w / kRefW});
    m.pinned = false;
    m.s = s;
    m.x0 = w / 2 - s * kRefW / 2;
    m.y0 = (top + avail / 2) - s * (top + region / 2);
    return m;
  }
  // Side by side under the top bar: the stage on the left half, the controls on the right.
  const float avail = h - banner - top, half = w / 2;
  const bool stage = band == Band::kStage;
  const float r0 = stage ? top : ctop, r1 = stage ? ctop : cbottom;
  const float region = std::max(1.0f, r1 - r0);
  const float s = std::min({avail / region, half / kRefW, stage ? kStageGrowth : kControlsGrowth});
  m.pinned = false;
  m.s = s;
  m.x0 = (stage ? half / 2 : half + half / 2) - s * kRefW / 2;
  m.y0 = (top + avail / 2) - s * (r0 + region / 2);
  return m;
}

void ScreenBands::Apply(const Item& it, const Map& map, engine::Vec2 size) const {
  engine::GameObject* o = it.object.get();
  if (!o) return;
  engine::Transform& t = o->transform();
  const bool stretched = it.anchorMin.x != it.anchorMax.x;
  Map m = map;
  if (m.pinned && stretched && !def.stretchAcross) {
    // As wide as on the reference, in the middle.
    m.pinned = false;
    m.x0 = (size.x - kRefW) / 2;
  }
  if (m.pinned) {
    // The scene's own anchors: sides stay pinned, rows keep spanning the width.
    t.SetAnchors(it.anchorMin, it.anchorMax);
    t.SetPivot(it.pivot);
    t.SetSizeDelta(it.size);
    t.SetAnchoredPosition({it.position.x, it.position.y - m.y0});
    t.SetLocalScale(it.scale);
    return;
  }
  const float w = (it.anchorMax.x - it.anchorMin.x) * kRefW + it.size.x;
  const float h = (it.anchorMax.y - it.anchorMin.y) * kRefH + it.size.y;
  const float x =
      (it.anchorMin.x + (it.anchorMax.x - it.anchorMin.x) * it.pivot.x) * kRefW + it.position.x;
  const float yUp =
      (it.anchorMin.y + (it.anchorMax.y - it.anchorMin.y) * it.pivot.y) * kRefH + it.position.y;
  t.SetAnchors({0, 1}, {0, 1});
  t.SetPivot(it.pivot);
  t.SetSizeDelta({w, h});
  t.SetAnchoredPosition({m.x0 + m.s * x, -(m.y0 + m.s * (kRefH - yUp))});
  t.SetLocalScale({it.scale.x * m.s, it.scale.y * m.s, it.scale.z});
}

void ScreenBands::Fit(engine::Vec2 size) {
  const float banner = BannerBand(gameObject().world());
  if (size == fitted_ && banner == fittedBanner_) return;
  fitted_ = size;
  fittedBanner_ = banner;
  const Map maps[] = {MapOf(Band::kTop, size, banner), MapOf(Band::kStage, size, banner),
                      MapOf(Band::kControls, size, banner)};
  // On the reference with no banner nothing moves: the scene's own transforms come back.
  const bool reference = size.x == kRefW && size.y == kRefH && banner == 0;
  for (const Item& it : items_) {
    Map m = maps[static_cast<int>(it.band)];
    if (reference) m = Map{};
    Apply(it, m, size);
  }
}

ScreenBands* AddBands(engine::GameObject* canvas, const BandsDef& def) {
  auto* b = canvas->AddComponent<ScreenBands>();
  b->def = def;
  return b;
}

}  // namespace game::kit
