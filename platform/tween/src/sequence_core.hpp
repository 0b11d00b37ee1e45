#pragma once
// A sequence: items (nested tweens and callbacks) placed on a timeline, run in time order.
#include <functional>
#include <memory>
#include <vector>

#include "animation.hpp"

namespace tween::detail {

class SequenceCore final : public Animation {
 public:
  using Animation::Animation;

  float CycleDuration() const override;
  SequenceCore* AsSequence() override { return this; }

  // at < 0 appends at the current end. Each returns false (after a warning) when refused.
  bool Add(const std::shared_ptr<Animation>& item, float at);
  bool AddInterval(float seconds);
  bool AddCallback(std::function<void()> callback, float at);

 private:
  struct Item {
    bool append = false;  // placed at the end of what came before it; else at `at`
    float at = 0;
    float interval = 0;                // an interval: only moves the end on
    std::shared_ptr<Animation> child;  // a nested tween or sequence, or
    std::function<void()> callback;    // a callback (neither: an interval)
    // Filled by Layout and the run:
    float start = 0;
    float end = 0;      // start + span, the very value used as a boundary
    bool done = false;  // finished in the current cycle
    float local = 0;    // seconds of the item run so far in this cycle
  };

  void Begin() override;
  void ApplyTo(float time) override;
  void RewindValues() override;
  void KillChildren() override;
  void SilenceChildren() override;

  bool Accepting();
  // Places the items; returns the length of the sequence.
  float Layout(std::vector<float>* starts, std::vector<float>* spans) const;
  // Runs every item up to `time`; false when the run must stop.
  bool StepItemsTo(float time);

  std::vector<Item> items_;        // in the order added
  std::vector<Item*> run_order_;   // by start time, ties in the order added; set in Begin
  std::vector<float> boundaries_;  // item starts and ends, sorted; set in Begin
  float length_ = 0;
  float time_ = 0;  // seconds into the current cycle
  std::size_t next_boundary_ = 0;
};

}  // namespace tween::detail
