/*
 * Plays the short motions that answer a pick: a hop of the figure and a burst of stars. Attach
 * builds the parts and links them; Picked then starts them, and from there each runs on its own in
 * LateUpdate, adding up frame time until it is over. The hop works out every frame from the rest
 * transform captured at its start, so nothing accumulates. The sparkle makes its stars once and
 * afterwards only shows, moves and hides them.
 */
#include "game/dressup/pick_feedback.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/engine.hpp"
#include "engine/transform.hpp"
#include "engine/ui_image.hpp"
#include "engine/world.hpp"
#include "game/dressup/option_row.hpp"
#include "tween/ease.hpp"

namespace game::feel {
namespace {

// The hop's phases, as parts of its time: squash until kTakeOff, in the air until kLanding,
// then the landing squash eases out.
constexpr float kTakeOff = 0.22f, kLanding = 0.78f;

// The squash at key times: flat before the jump, stretched at the top, flat on landing.
struct SquashKey {
  float u, squash;
};
constexpr std::array<SquashKey, 5> kSquash = {
    {{0, 0}, {kTakeOff, 1}, {(kTakeOff + kLanding) / 2, -0.7f}, {kLanding, 0.6f}, {1, 0}}};

float Smooth(float t) {
  return tween::Evaluate(tween::Ease::kInOutSine, t);
}

// Finds the first key at or after u and eases towards it from the key before. At u = 0.36, halfway
// between 0.22 and 0.5, the squash is halfway from 1 to -0.7, so 0.15. Past the last key it is 0.
float SquashAt(float u) {
  for (size_t k = 1; k < kSquash.size(); ++k)
    if (u <= kSquash[k].u) {
      const SquashKey& a = kSquash[k - 1];
      const SquashKey& b = kSquash[k];
      return a.squash + (b.squash - a.squash) * Smooth((u - a.u) / (b.u - a.u));
    }
  return 0;
}

// One star of the sparkle: its direction (degrees), distance and size as parts of the
// sparkle's spread and star size.
struct StarPlace {
  float degrees, distance, size;
};
constexpr std::array<StarPlace, PickSparkle::kStars> kStarPlaces = {
    {{0, 0.15f, 1.05f}, {72, 1, 0.6f}, {144, 0.8f, 0.8f}, {216, 1, 0.55f}, {288, 0.75f, 0.7f}}};
constexpr float kSpread = 70, kStarSize = 70;  // units at size 1
constexpr float kGrowPart = 0.35f, kFadeFrom = 0.6f;

// The stars are white inside: tinted gold and pink by turns they show on pale skin, white
// dresses and light backgrounds alike.
engine::Color TintOf(size_t star, float alpha) {
  return star % 2 == 0 ? engine::Color{1, 0.78f, 0.22f, alpha}
                       : engine::Color{1, 0.45f, 0.72f, alpha};
}

}  // namespace

// --- the hop ---

HappyHop::Pose HappyHop::At(float u, const HopRule& rule) {
  Pose p;
  // Written as !(u > 0) so that a NaN gives the rest pose too.
  if (!(u > 0) || u >= 1) return p;
  p.squash = SquashAt(u);
  if (u > kTakeOff && u < kLanding) {
    const float air = (u - kTakeOff) / (kLanding - kTakeOff);
    // A parabola that is 0 at take-off and landing and 1 in the middle. At u = 0.36, air is 0.25
    // and the lift 0.75 of the height: 16.5 units of 22.
    p.lift = rule.height * 4 * air * (1 - air);
  }
  return p;
}

void HappyHop::Play() {
  if (!playing_) {
    // The rest transform is captured only when no hop runs; taken in mid-hop, the raised and
    // squashed pose would become the new rest.
    CaptureRest();
    playing_ = true;
    u_ = 0;
    return;
  }
  // Already hopping: go on from the same height, never higher than one hop.
  if (u_ < kTakeOff) return;
  if (u_ <= kLanding) {
    const float air = (u_ - kTakeOff) / (kLanding - kTakeOff);
    // Mirrors the time around the top: u = 0.64 (air 0.75) becomes 0.36 (air 0.25), which has the
    // same lift.
    if (air > 0.5f) u_ = kTakeOff + (1 - air) * (kLanding - kTakeOff);  // rising again
    return;
  }
  // Landing: back into the take-off squash at the same flatness (it rises there).
  const float squash = SquashAt(u_);
  // Bisection works because SquashAt rises steadily from 0 to 1 between 0 and kTakeOff. A landing
  // at u = 0.89 has squash 0.3, which the take-off reaches at about u = 0.081.
  float lo = 0, hi = kTakeOff;
  for (int i = 0; i < 24; ++i) {
    const float mid = (lo + hi) / 2;
    (SquashAt(mid) < squash ? lo : hi) = mid;
  }
  u_ = lo;
}

void HappyHop::Stop() {
  if (!playing_) return;
  PutAtRest();
  playing_ = false;
}

// During a hop the object is put at rest just long enough to read its matrix, then gets its lifted
// position and squashed scale back, so the running hop shows no jump.
engine::Vec2 HappyHop::RestPoint(engine::Vec2 local) {
  engine::Transform& t = transform();
  if (!playing_) return t.LocalToWorld().Apply(local);
  const engine::Vec3 position = t.localPosition(), scale = t.localScale();
  const engine::Vec2 anchored = t.anchoredPosition();
  PutAtRest();
  const engine::Vec2 at = t.LocalToWorld().Apply(local);
  if (t.isRect())
    t.SetAnchoredPosition(anchored);
  else
    t.SetLocalPosition(position);
  t.SetLocalScale(scale);
  return at;
}

void HappyHop::LateUpdate() {
  if (!playing_) return;
  // A zero or negative duration becomes 0.01, so the division below stays finite and the hop still
  // ends.
  const float seconds = rule.seconds > 0 ? rule.seconds : 0.01f;
  u_ += gameObject().world().time.deltaTime / seconds;
  if (u_ >= 1) {
    Stop();
    return;
  }
  Apply(At(u_, rule));
}

// A figure switched off in mid-hop is put back first, so it isn't left raised and squashed.
void HappyHop::OnDisable() {
  Stop();
}

void HappyHop::CaptureRest() {
  engine::Transform& t = transform();
  if (t.isRect()) {
    restPosition_ = t.anchoredPosition();
  } else {
    const engine::Vec3 p = t.localPosition();
    restPosition_ = {p.x, p.y};
  }
  restScale_ = t.localScale();
}

void HappyHop::PutAtRest() {
  Apply({});
}

void HappyHop::Apply(const Pose& p) {
  engine::Transform& t = transform();
  const engine::Vec2 at{restPosition_.x, restPosition_.y + p.lift};
  if (t.isRect()) {
    t.SetAnchoredPosition(at);
  } else {
    t.SetLocalPosition({at.x, at.y, t.localPosition().z});
  }
  // With rule.squash 0.05 and a full squash of 1, the height shrinks to 0.95 and the width grows
  // to 1.025. The stretch at the top, -0.7, gives 1.035 and 0.9825.
  const float k = rule.squash * p.squash;
  // At rest exactly the captured scale, not a product that rounds.
  if (p.squash == 0)
    t.SetLocalScale(restScale_);
  else
    t.SetLocalScale({restScale_.x * (1 + k / 2), restScale_.y * (1 - k), restScale_.z});
}

// --- the sparkle ---

void PickSparkle::PlayAt(engine::Vec2 world) {
  if (stars_.empty()) MakeStars();
  transform().SetPosition({world.x, world.y, 0});
  turn_ = std::fmod(turn_ + 137.5f, 360.0f);
  elapsed_ = 0;
  playing_ = true;
  Place(0);
}

int PickSparkle::shownStars() const {
  int n = 0;
  for (const auto& s : stars_)
    if (s && s->activeSelf()) ++n;
  return n;
}

void PickSparkle::LateUpdate() {
  if (!playing_) return;
  elapsed_ += gameObject().world().time.deltaTime;
  // Cleared before Place, which shows stars only while playing_ is set, so this last call hides
  // them all.
  if (elapsed_ >= kSeconds) playing_ = false;
  Place(elapsed_);
}

void PickSparkle::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, stars_);
}

void PickSparkle::MakeStars() {
  engine::Assets* assets = services().assets;
  std::shared_ptr<engine::Sprite> sprite = assets ? assets->LoadSprite(kSprite) : nullptr;
  for (int i = 0; i < kStars; ++i) {
    engine::GameObject* o =
        gameObject().world().CreateUIObject("Star" + std::to_string(i), &gameObject());
    o->SetLayer(engine::GameObject::kUiLayer);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;  // taps go through to what lies under it
    o->SetActive(false);
    stars_.emplace_back(o);
  }
}

void PickSparkle::Place(float elapsed) {
  for (size_t i = 0; i < stars_.size(); ++i) {
    engine::GameObject* star = stars_[i].get();
    if (!star) continue;
    // The star's own time from 0 to 1, begun kStagger after the star before. At 0.29 s star 2 is
    // at (0.29 - 0.10) / 0.38 = 0.5; below 0 and from 1 on it is hidden.
    const float v = (elapsed - kStagger * static_cast<float>(i)) / kStarSeconds;
    const bool shown = playing_ && v >= 0 && v < 1;
    star->SetActive(shown);
    if (!shown) continue;
    const StarPlace& place = kStarPlaces[i];
    const float grow = v < kGrowPart ? tween::Evaluate(tween::Ease::kOutBack, v / kGrowPart)
                                     : 1 - tween::Evaluate(tween::Ease::kInQuad,
                                                           (v - kGrowPart) / (1 - kGrowPart));
    const float a = (place.degrees + turn_) * 3.14159265f / 180.0f;
    const float out =
        kSpread * size * place.distance * (0.8f + 0.3f * tween::Evaluate(tween::Ease::kOutQuad, v));
    engine::Transform& t = star->transform();
    t.SetLocalPosition({out * std::cos(a), out * std::sin(a), 0});
    const float side = kStarSize * size * place.size;
    t.SetSizeDelta({side, side});
    t.SetLocalScale({grow, grow, 1});
    t.SetLocalRotationZ(45 * v);
    if (auto* img = star->GetComponent<engine::Image>())
      img->SetColor(TintOf(i, v < kFadeFrom ? 1 : 1 - (v - kFadeFrom) / (1 - kFadeFrom)));
  }
}

// --- the feedback ---

void PickFeedback::Picked(engine::GameObject* card) {
  if (card && feel.pop) option::Pop(*card);
  if (sparkle && figure && feel.sparkleAt) {
    // Asked for at rest, so a hop still running from the pick before doesn't shift the sparkle.
    const engine::Vec2 at = hop ? hop->RestPoint(*feel.sparkleAt)
                                : figure->transform().LocalToWorld().Apply(*feel.sparkleAt);
    sparkle->PlayAt(at);
  }
  if (hop && feel.hop) hop->Play();
}

PickFeedback* PickFeedback::Attach(engine::GameObject& holder, engine::GameObject* figure,
                                   const PickFeel& feel) {
  auto* f = holder.AddComponent<PickFeedback>();
  f->feel = feel;
  f->figure = figure;
  if (!figure) return f;
  if (feel.hop) {
    // A hop already on the figure is reused: two would each write the transform from their own
    // captured rest.
    HappyHop* hop = figure->GetComponent<HappyHop>();
    if (!hop) hop = figure->AddComponent<HappyHop>();
    hop->rule = feel.hopRule;
    f->hop = hop;
  }
  engine::GameObject* parent = figure->parent();
  if (feel.sparkleAt && parent) {
    // A sibling of the figure, not a child, so the stars don't rise or squash with the hop.
    engine::GameObject* o = holder.world().CreateUIObject("PickSparkle", parent);
    o->SetLayer(engine::GameObject::kUiLayer);
    o->transform().SetSizeDelta({10, 10});
    o->SetSiblingIndex(figure->siblingIndex() + 1);
    auto* s = o->AddComponent<PickSparkle>();
    s->size = feel.sparkleSize;
    f->sparkle = s;
  }
  return f;
}

void PickFeedback::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, figure, hop, sparkle);
}

}  // namespace game::feel
