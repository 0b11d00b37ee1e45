/*
 * Requests "Main" at once but holds its activation until a condition is met. Loading waits for an
 * animation's completion event, then polls the hub in Update; LoadingControl counts timed waits in
 * a coroutine. Both keep the load's handle from Start and release the scene by setting
 * allowSceneActivation; with a null handle they run on but activate nothing.
 */
#include "game/shell/loading.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/skeleton_player.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/base/screen_shape.hpp"

namespace game {

void Loading::Start() {
  asyncOperation = gameObject().world().LoadSceneAsync("Main");
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
  auto* anim = gameObject().GetComponent<engine::SkeletonPlayer>();
  if (anim && anim->state()) {
    // The listener may be called after this component is gone, so it tests a Ref instead of using
    // `this`.
    engine::Ref<Loading> self(this);
    anim->state()->AddListener([self](skeleton::TrackEntry&, skeleton::EventType t) {
      if (t == skeleton::EventType::kComplete && self) self->LoadingMain();
    });
  } else {
    engine::Log("Loading: no loading animation; Main comes in once the hub has started");
    isReady = true;
  }
}

void Loading::LoadingMain() {
  isReady = true;
}

void Loading::Update() {
  if (!isReady) return;
  AdManager* hub = AdManager::instance(gameObject().world());
  if (!hub) {
    // Update polls each frame, so warned_ limits this line to one per component.
    if (!warned_) engine::Log("Loading: the first scene has no hub; waiting");
    warned_ = true;
    return;
  }
  if (hub->startGame) {
    // Stops the polling once the scene is released.
    isReady = false;
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
  }
}

bool LoadingControl::IsIphoneX(int w, int h) {
  return screen::IsLongPhone(w, h);
}

bool LoadingControl::IsIphoneX(const engine::Engine* e) {
  return screen::IsLongPhone(e);
}

void LoadingControl::Start() {
  if (engine::Input* input = services().input) input->multiTouchEnabled = false;
  asyncOperation = gameObject().world().LoadSceneAsync("Main");
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
  StartCoroutine(LoadMain());
}

engine::Routine LoadingControl::LoadMain() {
  steps = 0;
  for (;;) {
    co_await engine::WaitSeconds{0.05f};
    steps += 1;
    // 60 waits of 0.05 s make a nominal 3 s.
    if (steps == 60) {
      if (asyncOperation) asyncOperation->allowSceneActivation = true;
      co_return;
    }
  }
}

}  // namespace game
