#pragma once
// Step routines: C++20 coroutines that the world resumes once per frame (after every
// Update) when what they wait for has happened.
//
//   engine::Routine Blink(engine::Component& self) {
//     co_await engine::WaitSeconds{0.05f};
//     co_await engine::NextFrame{};
//     co_await engine::WaitUntil{[&] { return op->isDone(); }};
//   }
//
// A routine belongs to the component that started it and is destroyed, never resumed
// again, when that component's object is deactivated or destroyed.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // what the routine waits for; empty = runnable
    bool finished = false;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { finished = true; }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.promise().finished; }
  // Resumes if what it waits for has happened. Returns false once finished.
  bool Step();

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables. The routine's world supplies the clock.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled (or unscaled) game time.
struct WaitSeconds {
  float seconds;
  bool unscaled = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once per frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Lets the owner stop one routine; harmless after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<bool> stop) : stop_(std::move(stop)) {}
  void Stop() const {
    if (auto s = stop_.lock()) *s = true;
  }
  bool running() const { return !stop_.expired() && !*stop_.lock(); }

 private:
  std::weak_ptr<bool> stop_;
};

}  // namespace engine
