#pragma once
// The library's own way into the Manager's private registration and warning calls.
#include <memory>
#include <string_view>

#include "tween/manager.hpp"

namespace tween::detail {

struct ManagerAccess {
  static void Register(Manager& manager, std::shared_ptr<Animation> animation) {
    manager.Register(std::move(animation));
  }
  static void Warn(const Manager& manager, std::string_view text) { manager.Warn(text); }
};

}  // namespace tween::detail
