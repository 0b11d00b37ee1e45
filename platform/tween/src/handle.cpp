/*
 * Forwards calls on user-held handles to the animation behind them. Each call locks the weak
 * reference for as long as it runs, and does nothing when the animation is gone. Sequence calls
 * also ask the animation for its sequence side first. The chained setters return the handle itself
 * even when the call had no effect.
 */
#include "tween/handle.hpp"

#include "animation.hpp"
#include "sequence_core.hpp"

namespace tween {

// Both tests are needed: an ended tween can stay in memory until the manager drops it.
bool Handle::IsActive() const {
  const auto core = core_.lock();
  return core && core->alive();
}

void Handle::Kill(bool complete) const {
  // Held for the call: the tween's callbacks may end it, and the manager drop it, meanwhile.
  if (const auto core = core_.lock()) core->Kill(complete);
}

// The length of one cycle, so loops set on this handle are not counted; 0 once the tween has
// ended.
float Handle::Duration() const {
  const auto core = core_.lock();
  return core && core->alive() ? core->CycleDuration() : 0.f;
}

// Compares identity through the shared control block, which still works after the animations are
// destroyed. Comparing locked pointers would make all expired handles equal. Two empty handles are
// equal.
bool Handle::operator==(const Handle& other) const {
  return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

void Handle::SetDelayImpl(float seconds) const {
  if (const auto core = core_.lock()) core->set_delay(seconds);
}

void Handle::SetLoopsImpl(int count) const {
  if (const auto core = core_.lock()) core->set_loops(count);
}

void Handle::SetTargetImpl(const void* target) const {
  if (const auto core = core_.lock()) core->set_target(target);
}

void Handle::LinkToImpl(std::weak_ptr<const void> token) const {
  if (const auto core = core_.lock()) core->set_link(std::move(token));
}

void Handle::OnCompleteImpl(std::function<void()> callback) const {
  if (const auto core = core_.lock()) core->set_on_complete(std::move(callback));
}

void Handle::OnKillImpl(std::function<void()> callback) const {
  if (const auto core = core_.lock()) core->set_on_kill(std::move(callback));
}

void Handle::OnUpdateImpl(std::function<void()> callback) const {
  if (const auto core = core_.lock()) core->set_on_update(std::move(callback));
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto core = Lock()) core->SetEase(ease);
  return *this;
}

namespace {

// The returned pointer owns nothing; callers keep their locked core alive while they use it.
detail::SequenceCore* SequenceOf(const std::shared_ptr<detail::Animation>& core) {
  return core ? core->AsSequence() : nullptr;
}

}  // namespace

Sequence& Sequence::Append(const Handle& item) {
  const auto core = Lock();
  if (auto* sequence = SequenceOf(core)) sequence->Add(item.Lock(), -1);
  return *this;
}

// Add reads a negative position as "append", so negative and NaN positions become 0 here:
// Insert(-2, item) starts the item at 0.
Sequence& Sequence::Insert(float at_seconds, const Handle& item) {
  const auto core = Lock();
  if (auto* sequence = SequenceOf(core))
    sequence->Add(item.Lock(), at_seconds > 0 ? at_seconds : 0);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  const auto core = Lock();
  if (auto* sequence = SequenceOf(core)) sequence->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const auto core = Lock();
  if (auto* sequence = SequenceOf(core)) sequence->AddCallback(std::move(callback), -1);
  return *this;
}

Sequence& Sequence::InsertCallback(float at_seconds, std::function<void()> callback) {
  const auto core = Lock();
  if (auto* sequence = SequenceOf(core)) {
    sequence->AddCallback(std::move(callback), at_seconds > 0 ? at_seconds : 0);
  }
  return *this;
}

}  // namespace tween
