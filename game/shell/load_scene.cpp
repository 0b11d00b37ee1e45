#include "game/shell/load_scene.hpp"

#include "engine/log.hpp"
#include "engine/skeleton_player.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/base/init.hpp"
#include "game/shell/door_cover.hpp"

namespace game {

void LoadScene::LoadSceneByName(const std::string& sceneName) {
  if (isLoading) return;
  isLoading = true;
  // Input goes off before the routine's first step, so a refused load can give it back.
  if (engine::GameObject* es = gameObject().world().Find("EventSystem")) {
    eventSystem_ = es;
    es->SetActive(false);
  }
  StartCoroutine(LoadSceneAfterTime(sceneName));
}

void LoadScene::GiveInputBack(const std::string& why) {
  engine::Log("Scene transition abandoned: " + why);
  if (door_) gameObject().world().Destroy(door_.get());
  if (eventSystem_) eventSystem_->SetActive(true);
  isLoading = false;
  isAnimComplete = false;
}

engine::Routine LoadScene::LoadSceneAfterTime(std::string sceneName) {
  engine::World& world = gameObject().world();
  isAnimComplete = false;
  door_ = world.InstantiateTemplate(kDoorTemplate);
  engine::SkeletonPlayer* anim =
      door_ ? door_->GetComponentInChildren<engine::SkeletonPlayer>() : nullptr;
  if (anim && anim->state()) {
    engine::Ref<LoadScene> self(this);
    anim->state()->AddListener([self](skeleton::TrackEntry&, skeleton::EventType t) {
      if (t == skeleton::EventType::kComplete && self) self->AnimComplete();
    });
  } else {
    // Without a door there is nothing to wait for: count it as closed.
    engine::Log(std::string("No door animation at ") + kDoorTemplate + "; switching without it");
    isAnimComplete = true;
  }
  op_ = world.LoadSceneAsync(sceneName);
  if (!op_) {
    GiveInputBack("scene '" + sceneName + "' can't be loaded");
    co_return;
  }
  op_->allowSceneActivation = false;
  loadStarted_ = world.time.time;
  while (op_->progress() < 0.9f || !isAnimComplete) co_await engine::NextFrame{};
  // The shut door stays over the scene change and opens on the new scene (OnDestroy below):
  // the new scene never snaps in.
  if (DoorCover* cover = door_ ? door_->GetComponentInChildren<DoorCover>() : nullptr) {
    cover->StayForNextScene();
    cover_ = cover;
  }
  op_->allowSceneActivation = true;
}

void LoadScene::OnDestroy() {
  // Gone with the old scene: the new one is in, so the door may open over it.
  if (cover_) cover_->OpenOverNewScene();
}

void LoadScene::AnimComplete() {
  isAnimComplete = true;
}

void LoadScene::ReloadScene() {
  gameObject().world().ReloadScene();
}

void LoadScene::showFullAd(const std::string& sceneName) {
  if (AdManager* hub = AdManager::instance(gameObject().world()))
    hub->gamePause(Settings::GAME_PASS, sceneName);
}

}  // namespace game
