#pragma once
// Shared by the tween tests: a manager that collects its warnings, plain values to animate, and
// a log of what ran in which order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tween/tween.hpp"

namespace tween_test {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    manager.SetWarningSink([this](std::string_view text) { warnings.emplace_back(text); });
  }

  // Advances `frames` frames of `dt` seconds each.
  void Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) manager.Update(dt);
  }

  tween::Getter<float> Get(const float& value) {
    return [&value] { return value; };
  }
  tween::Setter<float> Set(float& value) {
    return [&value](float v) { value = v; };
  }
  // A float tween of `value` to `end`, linear so that times are easy to check.
  tween::Tween LinearTo(float& value, float end, float seconds) {
    return tween::To(manager, Get(value), Set(value), end, seconds).SetEase(tween::Ease::kLinear);
  }
  tween::Tween LinearBlend(float& value, float change, float seconds) {
    return tween::BlendBy(manager, Get(value), Set(value), change, seconds)
        .SetEase(tween::Ease::kLinear);
  }
  // A callback that appends `name` to the event log.
  std::function<void()> Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }

  tween::Manager manager;
  std::vector<std::string> warnings;
  std::vector<std::string> events;
};

}  // namespace tween_test
