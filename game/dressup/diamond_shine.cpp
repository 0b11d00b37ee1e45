#include "game/dressup/diamond_shine.hpp"

#include "engine/tweens.hpp"
#include "game/base/random.hpp"

namespace game {
namespace {

// One flash starting at `at` seconds into the sequence: a quarter turn, growing over its
// first 0.1 s and shrinking over 0.3..0.4 s; the turn is undone at the end.
void AddFlash(tween::Sequence& s, engine::GameObject& o, float at) {
  engine::Transform* t = &o.transform();
  s.Append(engine::LocalRotateTo(o, 90, DiamondShine::kTurnSeconds));
  s.Insert(at, engine::ScaleTo(o, {1, 1, 1}, DiamondShine::kGrowSeconds));
  s.Insert(at + DiamondShine::kShrinkAt, engine::ScaleTo(o, {0, 0, 0}, DiamondShine::kGrowSeconds));
  s.AppendCallback([t] { t->SetLocalEulerAngles({0, 0, 0}); });
}

}  // namespace

void DiamondShine::Start() {
  engine::GameObject& o = gameObject();
  o.transform().SetLocalScale({0, 0, 0});
  pause_ = rng::RangeF(rng::Of(services()), kMinPause, kMaxPause);

  tween::Sequence first = engine::NewSequence(o);
  AddFlash(first, o, 0);

  tween::Sequence again = engine::NewSequence(o);
  again.AppendInterval(pause_);
  AddFlash(again, o, pause_);
  again.SetLoops(-1);
}

}  // namespace game
