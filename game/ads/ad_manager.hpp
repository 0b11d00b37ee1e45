#pragma once
// The hub: the one object through which the game talks to the native host. It lives from
// the first scene to the end of the app, owns the pending rewarded-video action and the
// start flag the loader waits for, removes the splash on its third frame and bounces the
// loading screen's logo.
#include <functional>
#include <memory>
#include <string>

#include "engine/object.hpp"
#include "game/ads/android_sdk.hpp"

namespace game {

class AdManager : public engine::Behaviour<AdManager> {
 public:
  AdManager();
  // The live hub, or null.
  // The hub of `world`, or null before it woke or once it is gone.
  static AdManager* instance(const engine::World& world);

  bool hasInited = false;
  bool isLoading = true;
  bool startGame = false;
  bool hasRemoveSplash = false;
  int a = 0;  // frames counted until the splash removal
  std::function<void()> videoCallback;
  std::shared_ptr<AndroidSDK> androidSDK;

  // Calm play, the family's setting (integer 1 on, 0 or absent off): no banner, no
  // full-screen ads and no rewarded-video locks. The locks' keys are left as they are, so
  // switching it off brings every lock back as it was.
  static constexpr const char* kCalmPlayKey = "corner_calmPlay";
  bool calmPlay() const;
  // Stores the setting; switched on, the banner goes at once.
  void SetCalmPlay(bool on);

  void init();
  bool isCommentOpen() { return false; }
  bool isDebug();
  // Skipped during calm play: the host would show a full-screen ad for it.
  void gamePause(int state, const std::string& level);
  void removeSplash();
  void showPrivacy(int value);
  // Stores `call` (replacing a pending one) and plays a video when one is ready.
  bool showRewardedAd(const std::string& type, std::function<void()> call);
  // From the native host, by name, when a rewarded video was watched.
  void OnVideoFinish(const std::string& msg);
  bool isVideoReady();
  void setBannerVisibility(bool value);
  void setBannerBottom(bool value);
  // Whether ads are on: what the native host says, and always false during calm play (the
  // host is then not asked, and sees the game as with ads off).
  bool isAdOpen();
  void exit();
  void UEvent(const std::string& name);
  void UEvent(const std::string& name, const std::string& param);
  void setLoadFinished();

 protected:
  void Awake() override;
  void Update() override;
};

// Moves the banner to the top of the screen when its scene starts.
class HideBanner : public engine::Behaviour<HideBanner> {
 protected:
  void Start() override;
};

}  // namespace game
