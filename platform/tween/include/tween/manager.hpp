#pragma once
// The Manager owns every tween and sequence created on it and advances them.
//
// Time: Update(dt) advances all tweens by dt seconds, once per frame, on one thread. A tween
// first runs in the first Update call that begins after it was created, with that call's whole
// dt (one created by a callback during an Update waits for the following one). Start values
// are read in the first Update at which the delay has passed. Tweens are advanced in the order
// they were created.
//
// Ownership: the Manager holds the tweens; callers get handles (handle.hpp) that never keep a
// tween alive. A tween that has ended is dropped at the end of the next Update, and with it the
// getter, setter and callbacks (and whatever they captured).
//
// Callbacks may create, kill or complete tweens (their own included) during an Update. Update
// itself must not be called from a callback (that call is ignored with a warning), and a
// Manager must not be destroyed from one.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tween {

namespace detail {
class Animation;
struct ManagerAccess;
}  // namespace detail

class Manager {
 public:
  // Receives one line per refused call (bad arguments, misuse of sequences).
  using WarningSink = std::function<void(std::string_view)>;

  Manager();
  // Ends all tweens silently: no callback runs, since their targets may be gone already.
  ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // Advances every running tween by dt seconds. A negative or NaN dt counts as 0.
  void Update(float dt);

  // Kills every top-level tween and sequence whose target is `target` (see SetTarget), with or
  // without completion. Returns how many were killed. A null target matches nothing.
  int KillTarget(const void* target, bool complete = false);
  // Kills every tween of this manager. Returns how many were killed.
  int KillAll(bool complete = false);

  // Whether a top-level tween or sequence with this target is active.
  bool IsTweening(const void* target) const;
  // Active top-level tweens and sequences (nested tweens count with their sequence).
  int ActiveCount() const;

  // An empty sink writes warnings to stderr (the default).
  void SetWarningSink(WarningSink sink);

 private:
  friend struct detail::ManagerAccess;
  void Register(std::shared_ptr<detail::Animation> animation);
  void Warn(std::string_view text) const;
  void DropEnded();
  std::vector<std::shared_ptr<detail::Animation>> Matching(const void* target, bool any) const;

  std::vector<std::shared_ptr<detail::Animation>> running_;
  std::vector<std::shared_ptr<detail::Animation>> incoming_;  // created since the last Update
  bool updating_ = false;
  WarningSink warn_;
};

// The manager the game's frame loop updates. Tests use managers of their own.
Manager& DefaultManager();

}  // namespace tween
