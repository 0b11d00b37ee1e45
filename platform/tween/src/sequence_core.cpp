/*
 * Builds a timeline from nested animations, intervals and callbacks, and plays it. Items are
 * accepted until the sequence begins; Begin then fixes their times, the run order and the list of
 * boundaries. ApplyTo moves from boundary to boundary and StepItemsTo brings each item up to that
 * time. A callback or a child's step can halt the sequence, so the run checks for that after each
 * one and stops at once.
 */
#include "sequence_core.hpp"

#include <algorithm>
#include <string>

namespace tween::detail {

// Before the start the length is computed anew on each call, so it follows added items; afterwards
// the value fixed by Begin holds.
float SequenceCore::CycleDuration() const {
  return begun() ? length_ : Layout(nullptr, nullptr);
}

// The item list must not grow after Begin: run_order_ points into items_, and a push_back could
// move the items.
bool SequenceCore::Accepting() {
  if (!alive()) {
    Warn("sequence: item refused, the sequence has ended");
    return false;
  }
  if (!pending() || begun()) {
    Warn("sequence: item refused, the sequence is already running");
    return false;
  }
  if (nested()) {
    Warn("sequence: item refused, the sequence is nested; fill it before nesting it");
    return false;
  }
  return true;
}

bool SequenceCore::Add(const std::shared_ptr<Animation>& item, float at) {
  if (!Accepting()) return false;
  if (!item || !item->alive()) {
    Warn("sequence: item refused, the tween is empty or has ended");
    return false;
  }
  // Longer loops can't form either: once B is inside A, B counts as nested and accepts nothing, A
  // included.
  if (item.get() == this) {
    Warn("sequence: item refused, a sequence cannot contain itself");
    return false;
  }
  if (item->nested()) {
    Warn("sequence: item refused, the tween is in a sequence already");
    return false;
  }
  if (!item->pending()) {
    Warn("sequence: item refused, the tween has started running on its own");
    return false;
  }
  if (item->owner() != owner()) {
    Warn("sequence: item refused, the tween belongs to another manager");
    return false;
  }
  Item entry;
  entry.append = at < 0;
  entry.at = at < 0 ? 0 : at;
  entry.child = item;
  item->AttachTo(this);
  items_.push_back(std::move(entry));
  return true;
}

bool SequenceCore::AddInterval(float seconds) {
  if (!Accepting()) return false;
  Item entry;
  entry.append = true;
  // Negative and NaN lengths become 0, so an interval can't pull the end back.
  entry.interval = seconds > 0 ? seconds : 0;
  items_.push_back(std::move(entry));
  return true;
}

bool SequenceCore::AddCallback(std::function<void()> callback, float at) {
  if (!Accepting()) return false;
  if (!callback) {
    Warn("sequence: empty callback refused");
    return false;
  }
  Item entry;
  entry.append = at < 0;
  entry.at = at < 0 ? 0 : at;
  entry.callback = std::move(callback);
  items_.push_back(std::move(entry));
  return true;
}

float SequenceCore::Layout(std::vector<float>* starts, std::vector<float>* spans) const {
  float end = 0;
  for (const Item& item : items_) {
    const float start = item.append ? end : item.at;
    const float span = item.child ? item.child->Span() : item.interval;
    // An inserted item moves the end just when it reaches past it. After an appended item of 2 s,
    // one inserted at 0.5 for 1 s ends at 1.5, and the next append still starts at 2.
    end = std::max(end, start + span);
    if (starts != nullptr) starts->push_back(start);
    if (spans != nullptr) spans->push_back(span);
  }
  return end;
}

void SequenceCore::Begin() {
  std::vector<float> starts;
  std::vector<float> spans;
  length_ = Layout(&starts, &spans);
  run_order_.clear();
  boundaries_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    item.start = starts[i];
    item.end = starts[i] + spans[i];
    if (!item.child && !item.callback) continue;  // intervals only shape the layout
    run_order_.push_back(&item);
    boundaries_.push_back(item.start);
    boundaries_.push_back(item.end);
  }
  // The sort must be stable, so that items with equal starts run in the order they were added.
  std::stable_sort(run_order_.begin(), run_order_.end(),
                   [](const Item* a, const Item* b) { return a->start < b->start; });
  std::sort(boundaries_.begin(), boundaries_.end());
  boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
  time_ = 0;
  next_boundary_ = 0;
}

void SequenceCore::ApplyTo(float time) {
  // Step from boundary to boundary, so that an item that ends before another starts has
  // written its end values (and run its callbacks) before the next one reads its start.
  while (true) {
    while (next_boundary_ < boundaries_.size() && boundaries_[next_boundary_] <= time_) {
      ++next_boundary_;
    }
    float next = time;
    // With boundaries 0, 1 and 3, going from 0 to 2.5 takes two steps: to 1, then to 2.5.
    if (next_boundary_ < boundaries_.size() && boundaries_[next_boundary_] < time) {
      next = boundaries_[next_boundary_];
    }
    if (!StepItemsTo(next)) return;
    time_ = std::max(time_, next);
    if (next >= time) return;
  }
}

bool SequenceCore::StepItemsTo(float time) {
  for (Item* item : run_order_) {
    if (item->done || time < item->start) continue;
    if (item->callback) {
      // Marked before the call, so the callback counts as run even if it halts the sequence.
      item->done = true;
      item->callback();
      if (Halted()) return false;
      continue;
    }
    Animation& child = *item->child;
    if (!child.alive()) {  // died with its own link
      item->done = true;
      continue;
    }
    if (time >= item->end) {
      item->done = true;
      // Asks for the end instead of the remaining seconds, so rounding in the summed steps can't
      // leave the child short.
      child.Advance(kToTheEnd);
    } else {
      const float local = time - item->start;
      // The child takes a time difference, not a position: with a start of 1, a local of 0.5 and a
      // time of 2.2 it advances by 0.7.
      child.Advance(local - item->local);
      item->local = local;
    }
    if (Halted()) return false;
  }
  return true;
}

// If one value ran 0 to 5 and then 5 to 8, the later tween writes back 5 first and the earlier one
// then 0. Clearing done lets callbacks run again in the next cycle.
void SequenceCore::RewindValues() {
  // Latest first, so that the earliest item's start values are what remains.
  for (auto it = run_order_.rbegin(); it != run_order_.rend(); ++it) {
    Item& item = **it;
    if (item.child) {
      item.child->Replay();
      if (Halted()) return;
    }
    item.done = false;
    item.local = 0;
  }
  time_ = 0;
  next_boundary_ = 0;
}

// Walks items_ and not run_order_, which is empty until Begin, so children of a sequence that
// never started are ended too.
void SequenceCore::KillChildren() {
  for (Item& item : items_) {
    if (item.child) item.child->Die();
  }
}

void SequenceCore::SilenceChildren() {
  for (Item& item : items_) {
    if (item.child) item.child->DieSilently();
  }
}

}  // namespace tween::detail
