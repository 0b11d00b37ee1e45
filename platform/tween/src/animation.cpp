#include "animation.hpp"

#include <cmath>

#include "manager_access.hpp"

namespace tween::detail {
namespace {

// An endless loop over one long frame (a stall, a debugger break) plays at most this many
// cycles in that frame; beyond that, whole cycles are dropped and only the remainder plays.
constexpr int kMaxCyclesPerAdvance = 100;

}  // namespace

void Animation::Advance(float dt) {
  if (state_ == State::kDead) return;
  if (LinkExpired()) {
    DieSilently();
    return;
  }
  if (!(dt >= 0)) dt = 0;
  state_ = State::kRunning;
  busy_ = true;

  // A do-while(false) so that every early stop below still clears busy_.
  do {
    if (delay_elapsed_ < delay_) {
      const float left = delay_ - delay_elapsed_;
      if (dt < left) {
        delay_elapsed_ += dt;
        break;
      }
      delay_elapsed_ = delay_;
      dt -= left;
    }
    if (!begun_) {
      begun_ = true;
      Begin();
      if (Halted()) break;
    }
    int cycles = 0;
    while (true) {
      const float cycle = CycleDuration();
      const float t = position_ + dt;
      const bool ends = !(t < cycle);
      position_ = ends ? cycle : t;
      ApplyTo(position_);
      if (Halted()) break;
      NotifyUpdate();
      if (Halted() || !ends) break;

      dt = t - cycle;  // the time left over goes on to the next cycle
      ++cycles_done_;
      const int loops = EffectiveLoops();
      if (loops > 0 && cycles_done_ >= loops) {
        busy_ = false;
        CyclesDone();
        break;
      }
      RewindValues();
      position_ = 0;
      if (Halted()) break;
      NotifyUpdate();
      if (Halted()) break;
      if (cycle <= 0 && loops < 0) break;  // an endless loop of nothing runs once per step
      if (loops < 0 && ++cycles >= kMaxCyclesPerAdvance) dt = std::fmod(dt, cycle);
    }
  } while (false);

  busy_ = false;
  if (complete_requested_ && alive() && !nested()) CompleteNow();
}

bool Animation::Kill(bool complete) {
  if (state_ == State::kDead || nested()) return false;
  if (LinkExpired()) {
    DieSilently();
    return true;
  }
  if (complete) {
    if (completing_ || complete_requested_) return false;  // already on its way to the end
    if (busy_) {
      complete_requested_ = true;  // carried out when the running step has unwound
      return true;
    }
    CompleteNow();
    return true;
  }
  Die();
  return true;
}

void Animation::DieSilently() {
  if (state_ == State::kDead) return;
  state_ = State::kDead;
  SilenceChildren();
}

float Animation::Span() const {
  const int loops = loops_ < 0 ? 1 : loops_;
  return delay_ + CycleDuration() * static_cast<float>(loops);
}

void Animation::Replay() {
  if (state_ == State::kDead) return;
  if (LinkExpired()) {
    DieSilently();
    return;
  }
  if (begun_) {
    RewindValues();
    NotifyUpdate();
  }
  delay_elapsed_ = 0;
  position_ = 0;
  cycles_done_ = 0;
}

bool Animation::Halted() {
  if (state_ == State::kDead) return true;
  Animation& root = Root();
  if (root.state_ == State::kDead || root.complete_requested_) return true;
  if (root.LinkExpired()) {
    root.DieSilently();
    return true;
  }
  if (LinkExpired()) {
    DieSilently();
    return true;
  }
  return false;
}

void Animation::Warn(std::string_view text) const {
  ManagerAccess::Warn(*owner_, text);
}

Animation& Animation::Root() {
  Animation* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return *root;
}

void Animation::NotifyUpdate() {
  if (on_update_) on_update_();
}

void Animation::CompleteNow() {
  complete_requested_ = false;
  completing_ = true;
  busy_ = true;
  state_ = State::kRunning;
  if (!begun_) {
    delay_elapsed_ = delay_;
    begun_ = true;
    Begin();
  }
  if (!Halted()) {
    position_ = CycleDuration();
    ApplyTo(position_);
    if (!Halted()) NotifyUpdate();
  }
  busy_ = false;
  if (alive()) CyclesDone();
}

void Animation::CyclesDone() {
  if (nested()) {
    // The sequence may pass this item again in its next loop; it ends with the sequence.
    if (on_complete_) on_complete_();
    return;
  }
  completing_ = true;
  auto on_complete = std::move(on_complete_);
  on_complete_ = nullptr;
  if (on_complete) on_complete();
  if (state_ == State::kDead) return;
  if (LinkExpired()) {
    DieSilently();
    return;
  }
  Die();
}

void Animation::Die() {
  if (state_ == State::kDead) return;
  state_ = State::kDead;
  KillChildren();
  auto on_kill = std::move(on_kill_);
  on_kill_ = nullptr;
  if (on_kill && !LinkExpired()) on_kill();
}

}  // namespace tween::detail
