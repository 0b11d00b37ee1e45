#pragma once
// The first scene's loaders: both load "Main" in the background with activation held.
#include <memory>

#include "engine/routine.hpp"
#include "engine/world.hpp"

namespace game {

// Variant A: lets "Main" in once the loading animation (on the same object) finished a
// cycle and the hub has started.
class Loading : public engine::Behaviour<Loading> {
 public:
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  bool isReady = false;
  void LoadingMain();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool warned_ = false;
};

// Variant B: lets "Main" in after 60 waits of 0.05 s, whatever the hub does.
class LoadingControl : public engine::Behaviour<LoadingControl> {
 public:
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  int steps = 0;  // waits done so far
  // Screens of the two long phone proportions (wider than tall); false without an engine.
  static bool IsIphoneX(const engine::Engine* engine);
  static bool IsIphoneX(int w, int h);

 protected:
  void Start() override;

 private:
  engine::Routine LoadMain();
};

}  // namespace game
