#include "game/ads/ad_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/ads/ad_config.hpp"
#include "game/base/look_record.hpp"

namespace game {
AdManager::AdManager() {
  // Messages are matched by these strings, so they must stay equal to the names the sender uses.
  Receive("OnVideoFinish", &AdManager::OnVideoFinish);
  Receive("setLoadFinished", &AdManager::setLoadFinished);
}

AdManager* AdManager::instance(const engine::World& world) {
  return world.services().Find<AdManager>();
}

void AdManager::Awake() {
  if (AdManager* first = instance(gameObject().world()); first && first != this) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  services().Provide(this);
  gameObject().AddComponent<AdControl>();
  gameObject().world().time.targetFrameRate = 60;
  if (engine::GameObject* logo = gameObject().world().Find("logo")) {
    engine::NewSequence(*logo)
        .Append(engine::LocalMoveBy(*logo, {0, 100, 0}, 0.3f).SetEase(tween::Ease::kOutSine))
        .Append(engine::LocalMoveBy(*logo, {0, -100, 0}, 0.3f).SetEase(tween::Ease::kInSine))
        .SetLoops(-1);
  }
  androidSDK = std::make_shared<AndroidSDK>(services());
  isLoading = false;
  gameObject().world().DontDestroyOnLoad(&gameObject());
}

void AdManager::Update() {
  // The splash goes on the update that brings the counter to 3, and the flag then stops the
  // counting.
  if (!hasRemoveSplash) {
    a += 1;
    if (a == 3) {
      hasRemoveSplash = true;
      removeSplash();
    }
  }
  if (!startGame && !isLoading) startGame = true;
}

void AdManager::init() {
  if (hasInited) return;
  hasInited = true;
  androidSDK->initAdsAndroid();
}

bool AdManager::calmPlay() const {
  return services().prefs->GetInt(kCalmPlayKey, 0) == 1;
}

void AdManager::SetCalmPlay(bool on) {
  services().prefs->SetInt(kCalmPlayKey, on ? 1 : 0);
  // Switched off, the banner comes back where the game shows it: on "Main"'s next start.
  if (on) setBannerVisibility(false);
}

bool AdManager::isDebug() {
  return androidSDK->isDebugAndroid();
}
void AdManager::gamePause(int state, const std::string& level) {
  if (calmPlay()) {
    engine::Log("Calm play: no full-screen ad before " + level);
    return;
  }
  androidSDK->gamePauseAndroid(state, level);
}
void AdManager::removeSplash() {
  androidSDK->removeSplashAndroid();
}
void AdManager::showPrivacy(int value) {
  androidSDK->showPrivacyAndroid(value);
}

bool AdManager::showRewardedAd(const std::string& type, std::function<void()> call) {
  // Stored before playback starts, so the action is in place whenever the finish message arrives.
  videoCallback = std::move(call);
  if (!androidSDK->isVideoReadyAndroid()) return false;
  androidSDK->playVideoAndroid(type);
  return true;
}

void AdManager::OnVideoFinish(const std::string&) {
  // Taken out before it runs, so an action that asks for another video keeps that one.
  auto action = std::move(videoCallback);
  videoCallback = nullptr;
  // With no action waiting, a finish message does nothing, so a repeated one can't run the same
  // action twice.
  if (action) action();
}

bool AdManager::isVideoReady() {
  return androidSDK->isVideoReadyAndroid();
}
void AdManager::setBannerVisibility(bool value) {
  androidSDK->setBannerVisibility(value);
}
void AdManager::setBannerBottom(bool value) {
  androidSDK->setBannerBottomAndroid(value);
}
bool AdManager::isAdOpen() {
  return !calmPlay() && androidSDK->isAdOpenAndroid();
}
void AdManager::exit() {
  androidSDK->escAndroid();
}
void AdManager::UEvent(const std::string& name) {
  androidSDK->uEvent(name);
}
void AdManager::UEvent(const std::string& name, const std::string& param) {
  androidSDK->uEvent(name, param);
}
void AdManager::setLoadFinished() {
  isLoading = false;
}

void HideBanner::Start() {
  if (AdManager* hub = AdManager::instance(gameObject().world())) hub->setBannerBottom(false);
}

}  // namespace game
