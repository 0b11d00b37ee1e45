#pragma once
// The input monkey: random taps, drags, swipes, keys and wheel turns through the same input path a
// person's events take, across whatever scenes they lead to, with a watchdog that stops the
// program when the main thread makes no frame for a while. Seeded, so a failing run repeats.
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

namespace engine {
class Engine;
}

namespace game {

class Monkey {
 public:
  // The watchdog gives up after this long without a frame.
  static constexpr int kStallSeconds = 30;

  Monkey(std::uint32_t seed, long events);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Queues this frame's events on the engine's input; false once every event was sent.
  // Exactly the number asked for is sent, every pointer down with its up among them.
  bool Feed(engine::Engine& eng);
  long sent() const { return sent_; }
  // Called after each frame: feeds the watchdog and counts scene changes.
  void FrameDone(engine::Engine& eng);
  // One line of figures: events, frames, scenes visited, the seed.
  std::string Summary() const;

 private:
  void Watch();

  std::mt19937 rng_;
  std::uint32_t seed_;
  long left_, sent_ = 0, frames_ = 0, sceneChanges_ = 0;
  std::string scene_;
  // A gesture spread over frames: a drag's remaining moves and where it ends.
  int dragSteps_ = 0;
  float dragX_ = 0, dragY_ = 0, dragDx_ = 0, dragDy_ = 0;
  std::atomic<long> beat_{0};
  std::atomic<bool> stop_{false};
  std::thread watchdog_;
};

}  // namespace game
