#pragma once
// The door transition between scenes: input off, the door closes over the old scene while
// the next one loads in the background, and the new scene takes over once both are done.
#include <memory>
#include <string>

#include "engine/routine.hpp"
#include "engine/world.hpp"

namespace game {

class DoorCover;

class LoadScene : public engine::Behaviour<LoadScene> {
 public:
  bool isLoading = false;
  bool isAnimComplete = false;

  // Starts the transition; a second request while one runs is ignored.
  void LoadSceneByName(const std::string& sceneName);
  // Loads the active scene again at once (no door, no guard).
  void ReloadScene();
  // Asks the hub for a full-screen ad before `sceneName`.
  void showFullAd(const std::string& sceneName);
  // The door's completion event.
  void AnimComplete();

  static constexpr const char* kDoorTemplate = "Prefabs/DoorClose";
  // The door's skeleton: every scene with a transition preloads it.
  static constexpr const char* kDoorSkeleton = "Anim/Door/door";

 protected:
  void OnDestroy() override;

 private:
  engine::Routine LoadSceneAfterTime(std::string sceneName);
  void GiveInputBack(const std::string& why);
  engine::Ref<engine::GameObject> eventSystem_;
  engine::Ref<engine::GameObject> door_;
  engine::Ref<DoorCover> cover_;  // set once the door is kept for the next scene
  std::shared_ptr<engine::AsyncOperation> op_;
  double loadStarted_ = 0;
};

}  // namespace game
