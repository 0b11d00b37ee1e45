#include "game/shell/monkey.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.hpp"
#include "engine/world.hpp"

namespace game {
namespace {
// Canvas size (units, y down), as scripts use it.
constexpr float kW = 752, kH = 1336;
}  // namespace

Monkey::Monkey(std::uint32_t seed, long events) : rng_(seed), seed_(seed), left_(events) {
  watchdog_ = std::thread([this] { Watch(); });
}

Monkey::~Monkey() {
  // Must be set before the join, or Watch would never leave its loop.
  stop_ = true;
  if (watchdog_.joinable()) watchdog_.join();
}

void Monkey::Watch() {
  long last = -1;
  auto since = std::chrono::steady_clock::now();
  while (!stop_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long now = beat_.load();
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(kStallSeconds)) {
      std::fprintf(stderr,
                   "monkey: the main thread made no frame for %d s (after frame %ld, seed %u)\n",
                   kStallSeconds, now, seed_);
      std::fflush(stderr);
      std::abort();
    }
  }
}

bool Monkey::Feed(engine::Engine& eng) {
  using K = engine::InputEvent::Kind;
  auto send = [&](K kind, float x, float y, SDL_Keycode key = 0) {
    engine::Vec2 screen = eng.CanvasToScreen({x, kH - y});
    eng.input().Inject({kind, screen, key});
    ++sent_;
    --left_;
  };
  // A gesture under way already counted its up in `left_`.
  if (dragSteps_ > 0) {
    dragX_ += dragDx_;
    dragY_ += dragDy_;
    send(--dragSteps_ == 0 ? K::PointerUp : K::PointerMove, dragX_, dragY_);
    return true;
  }
  if (left_ <= 0) return false;
  std::uniform_real_distribution<float> x(-40, kW + 40), y(-40, kH + 40);
  std::uniform_int_distribution<int> pick(0, 99);
  int what = pick(rng_);
  // With one event left only a wheel turn fits: every other gesture ends with an up.
  if (left_ == 1 && what < 95) what = 95;
  if (what < 55) {  // a tap: down now, up at once (inside one frame) or on the next frame
    float px = x(rng_), py = y(rng_);
    send(K::PointerDown, px, py);
    if (what < 20) {
      send(K::PointerUp, px, py);
    } else {
      dragX_ = px;
      dragY_ = py;
      dragDx_ = dragDy_ = 0;
      dragSteps_ = 1;
    }
  } else if (what < 85) {  // a drag or swipe over a few frames, ending within the count
    dragX_ = x(rng_);
    dragY_ = y(rng_);
    std::uniform_int_distribution<int> steps(1, 30);
    dragSteps_ = static_cast<int>(std::min<long>(steps(rng_), left_ - 1));
    dragDx_ = (x(rng_) - dragX_) / static_cast<float>(dragSteps_);
    dragDy_ = (y(rng_) - dragY_) / static_cast<float>(dragSteps_);
    send(K::PointerDown, dragX_, dragY_);
  } else if (what < 95) {  // keys the game reads (not escape: it asks to leave the game)
    static constexpr SDL_Keycode keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP,
                                           SDLK_DOWN, SDLK_SPACE, SDLK_RETURN};
    std::uniform_int_distribution<int> k(0, 5);
    const SDL_Keycode key = keys[k(rng_)];
    send(K::KeyDown, 0, 0, key);
    send(K::KeyUp, 0, 0, key);
  } else if (what < 98) {  // a wheel turn: whole notches, or a touchpad's fraction
    std::uniform_real_distribution<float> turn(-3, 3);
    const float t = pick(rng_) < 50 ? std::round(turn(rng_)) : turn(rng_);
    const engine::Vec2 at = eng.CanvasToScreen({x(rng_), kH - y(rng_)});
    eng.input().Inject(engine::InputEvent::WheelAt(at, {0, t}));
    ++sent_;
    --left_;
  } else if (what == 98) {  // undo or surprise me, wherever the scene puts them
    const char* name = pick(rng_) < 50 ? "Undo" : "Surprise";
    if (engine::GameObject* o = eng.world().Find(name); o && o->activeInHierarchy()) {
      const engine::Vec2 at = o->transform().position().xy();
      send(K::PointerDown, at.x, kH - at.y);
      send(K::PointerUp, at.x, kH - at.y);
    }
  }  // else a quiet frame
  return true;
}

void Monkey::FrameDone(engine::Engine& eng) {
  ++frames_;
  beat_.store(frames_);
  const std::string& now = eng.world().activeSceneName();
  if (now != scene_) {
    // The first scene seen is not a change.
    if (!scene_.empty()) ++sceneChanges_;
    scene_ = now;
  }
}

std::string Monkey::Summary() const {
  return "monkey: " + std::to_string(sent_) + " events over " + std::to_string(frames_) +
         " frames, " + std::to_string(sceneChanges_) + " scene changes, seed " +
         std::to_string(seed_) + ", last scene " + scene_;
}

}  // namespace game
