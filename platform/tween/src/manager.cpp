#include "tween/manager.hpp"

#include <cstdio>
#include <string>

#include "animation.hpp"

namespace tween {

Manager::Manager() = default;

Manager::~Manager() {
  // Taken out of the lists first: destroying a tween's captures may call back into this
  // manager (KillTarget from a destructor), which then finds nothing.
  auto running = std::move(running_);
  auto incoming = std::move(incoming_);
  running_.clear();
  incoming_.clear();
  for (auto& animation : running) animation->DieSilently();
  for (auto& animation : incoming) animation->DieSilently();
}

void Manager::Update(float dt) {
  if (updating_) {
    Warn("Update called from a tween callback; ignored");
    return;
  }
  if (!(dt >= 0)) dt = 0;
  updating_ = true;
  for (auto& animation : incoming_) running_.push_back(std::move(animation));
  incoming_.clear();
  // Tweens created from here on wait in incoming_, so running_ does not change under the loop
  // and nothing in it is destroyed before DropEnded.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    detail::Animation* animation = running_[i].get();
    if (animation->scheduled()) animation->Advance(dt);
  }
  updating_ = false;
  DropEnded();
}

void Manager::DropEnded() {
  std::vector<std::shared_ptr<detail::Animation>> ended;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    auto& animation = running_[i];
    if (animation->scheduled()) {
      if (kept != i) running_[kept] = std::move(animation);
      ++kept;
    } else {
      ended.push_back(std::move(animation));
    }
  }
  running_.resize(kept);
  // Destroyed last, once the lists are consistent again.
  ended.clear();
}

std::vector<std::shared_ptr<detail::Animation>> Manager::Matching(const void* target,
                                                                  bool any) const {
  std::vector<std::shared_ptr<detail::Animation>> found;
  for (const auto* list : {&running_, &incoming_}) {
    for (const auto& animation : *list) {
      if (animation->scheduled() && (any || animation->target() == target)) {
        found.push_back(animation);
      }
    }
  }
  return found;
}

int Manager::KillTarget(const void* target, bool complete) {
  if (target == nullptr) return 0;  // "no target" is not a target
  int killed = 0;
  for (const auto& animation : Matching(target, false)) {
    if (!animation->scheduled()) continue;  // ended by an earlier kill's callback
    if (animation->Kill(complete)) ++killed;
  }
  return killed;
}

int Manager::KillAll(bool complete) {
  int killed = 0;
  for (const auto& animation : Matching(nullptr, true)) {
    if (!animation->scheduled()) continue;
    if (animation->Kill(complete)) ++killed;
  }
  return killed;
}

bool Manager::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  for (const auto* list : {&running_, &incoming_}) {
    for (const auto& animation : *list) {
      if (animation->scheduled() && animation->target() == target) return true;
    }
  }
  return false;
}

int Manager::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&running_, &incoming_}) {
    for (const auto& animation : *list) count += animation->scheduled() ? 1 : 0;
  }
  return count;
}

void Manager::SetWarningSink(WarningSink sink) {
  warn_ = std::move(sink);
}

void Manager::Register(std::shared_ptr<detail::Animation> animation) {
  incoming_.push_back(std::move(animation));
}

void Manager::Warn(std::string_view text) const {
  if (warn_) {
    warn_(text);
    return;
  }
  std::fprintf(stderr, "tween: %.*s\n", static_cast<int>(text.size()), text.data());
}

Manager& DefaultManager() {
  static Manager manager;
  return manager;
}

}  // namespace tween
