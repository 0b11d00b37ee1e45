/*
 * Runs coroutines in steps: a wait type's await_suspend stores a ready test in the promise, and
 * Step resumes the coroutine once that test passes. A Routine owns its coroutine frame, so a move
 * hands the frame over and destruction frees it.
 */
#include "engine/routine.hpp"

#include "engine/world.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() {
  if (done()) return false;
  auto& p = handle_.promise();
  if (p.ready && !p.ready()) return true;
  // Cleared before resuming, because the coroutine may store a new test at its next wait; clearing
  // afterwards would wipe that one.
  p.ready = nullptr;
  handle_.resume();
  return !p.finished;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  World* w = World::Current();
  long frame = w ? w->time.frameCount : 0;
  h.promise().ready = [w, frame] { return !w || w->time.frameCount > frame; };
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  World* w = World::Current();
  if (!w) return;
  bool u = unscaled;
  double wake = (u ? w->time.unscaledTime : w->time.time) + seconds;
  long frame = w->time.frameCount;
  // Never resumes in the frame it started waiting, even for a zero wait.
  h.promise().ready = [w, u, wake, frame] {
    return w->time.frameCount > frame && (u ? w->time.unscaledTime : w->time.time) >= wake - 1e-6;
  };
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  h.promise().ready = condition;
}

}  // namespace engine
