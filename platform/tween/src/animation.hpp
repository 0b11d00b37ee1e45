#pragma once
// The part every tween and sequence shares: delay, loops, callbacks, liveness, and the runner
// that turns elapsed time into cycles. Subclasses only say how long a cycle is and how to read
// start values, go to a time within the cycle, and go back to its start.
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "tween/ease.hpp"

namespace tween {
class Manager;
}

namespace tween::detail {

class SequenceCore;

// Handed to a nested item by its sequence to run it to its end, all loops included.
inline constexpr float kToTheEnd = std::numeric_limits<float>::infinity();

class Animation {
 public:
  explicit Animation(Manager* owner) : owner_(owner) {}
  virtual ~Animation() = default;
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Seconds of one cycle.
  virtual float CycleDuration() const = 0;
  virtual void SetEase(Ease) {}
  virtual SequenceCore* AsSequence() { return nullptr; }

  // Runs dt seconds of delay and cycles. Called by the manager (top level) or by the sequence
  // that owns this one; a nested item may get kToTheEnd.
  void Advance(float dt);
  // The public Kill (see handle.hpp). Refused for nested items. True when this call ended the
  // tween or set it on its way to the end; false when it was already dead or on its way.
  bool Kill(bool complete);
  // Ends without any callback, children included.
  void DieSilently();

  bool alive() const { return state_ != State::kDead; }
  // Not yet advanced: may still be nested in a sequence.
  bool pending() const { return state_ == State::kPending; }
  bool nested() const { return parent_ != nullptr; }
  // Owned by the manager's list (not nested, not ended).
  bool scheduled() const { return alive() && !nested(); }
  bool begun() const { return begun_; }
  Manager* owner() const { return owner_; }
  const void* target() const { return target_; }

  // Seconds this item takes inside a sequence: delay plus every loop (endless counts as one).
  float Span() const;

  // Made a child of `parent`, which from now on drives and owns it.
  void AttachTo(Animation* parent) { parent_ = parent; }
  // The parent restarts its cycle: back to the start values, delay and loops to be run again.
  void Replay();

  void set_delay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
  void set_loops(int count) { loops_ = count < 0 ? -1 : (count == 0 ? 1 : count); }
  void set_target(const void* target) { target_ = target; }
  void set_link(std::weak_ptr<const void> token) {
    link_ = std::move(token);
    linked_ = true;
  }
  void set_on_complete(std::function<void()> f) { on_complete_ = std::move(f); }
  void set_on_kill(std::function<void()> f) { on_kill_ = std::move(f); }
  void set_on_update(std::function<void()> f) { on_update_ = std::move(f); }

 protected:
  // Reads start values; called once, when the delay has passed for the first time.
  virtual void Begin() = 0;
  // Goes to `time` seconds into the current cycle (0 .. CycleDuration), never backwards within
  // one cycle.
  virtual void ApplyTo(float time) = 0;
  // Back to the state at the start of the cycle (for the restart of a loop).
  virtual void RewindValues() = 0;
  // Children of a sequence end with it.
  virtual void KillChildren() {}
  virtual void SilenceChildren() {}

  // True when the step in progress must stop: the top-level animation has ended, its link has
  // expired (it then dies silently), it was asked to complete, or this item has died.
  bool Halted();
  void Warn(std::string_view text) const;

 private:
  enum class State { kPending, kRunning, kDead };

  int EffectiveLoops() const { return nested() && loops_ < 0 ? 1 : loops_; }
  bool LinkExpired() const { return linked_ && link_.expired(); }
  Animation& Root();
  void NotifyUpdate();
  void CompleteNow();
  void CyclesDone();
  void Die();

  Manager* owner_;
  Animation* parent_ = nullptr;

  float delay_ = 0;
  int loops_ = 1;
  const void* target_ = nullptr;
  std::weak_ptr<const void> link_;
  bool linked_ = false;
  std::function<void()> on_complete_;
  std::function<void()> on_kill_;
  std::function<void()> on_update_;

  State state_ = State::kPending;
  bool begun_ = false;
  bool busy_ = false;                // inside Advance or CompleteNow
  bool complete_requested_ = false;  // Kill(true) while busy
  bool completing_ = false;
  float delay_elapsed_ = 0;
  float position_ = 0;  // seconds into the current cycle
  int cycles_done_ = 0;

  friend class SequenceCore;
};

}  // namespace tween::detail
