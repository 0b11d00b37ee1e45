#pragma once
// The ad network wrapper: shows the game's three kinds of ads (interstitial, rewarded video,
// banner) through the in-game ad network, keeping one of each loaded and loading the next
// as soon as one closes. Whoever makes it passes the world's services (the ad network and
// the engine's frame hooks come from there) and the ad unit ids. Nothing in the game makes
// one: every ad in play comes from the native host through the hub. The "AdNetwork" scene
// shows each kind for a look.
//
// The network's events reach this wrapper on the main thread, in the order they happened.
// While a full-screen ad is up the game's input is off; it comes back when the ad closes, or
// after `closeWaitSeconds` if the network never says it closed.
#include <functional>
#include <memory>
#include <string>

#include "adnetwork/ad_network.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/ui_event_system.hpp"

namespace game {

class AdmobAds {
 public:
  // `services` must outlive the wrapper.
  explicit AdmobAds(engine::Services& services) : services_(services) {}
  // Takes its ads off the screen, drops their events and gives input back.
  ~AdmobAds();
  AdmobAds(const AdmobAds&) = delete;
  AdmobAds& operator=(const AdmobAds&) = delete;

  std::shared_ptr<adnetwork::Ad> bannerView;
  std::shared_ptr<adnetwork::Ad> interstitial;
  std::string interstitialId, rewardId;
  std::shared_ptr<adnetwork::Ad> rewardVideo;
  std::function<void()> videoCallBack;
  bool bannerVisible = true;
  bool videoComplete = false;
  std::int32_t bannerPosition = 1;  // bottom 1, top 0

  // Longest wait for a shown ad's close before input comes back anyway, in seconds.
  float closeWaitSeconds = 120;

  void init(const std::string& appId, const std::string& interId, const std::string& videoId);
  void initBanner(const std::string& bannerId);
  void setBannerBottom(bool value);
  void changeBannerVisiblity(bool value);
  bool isInterAdReady() const;
  bool showInterAd();
  bool isRewardedVideoReady() const;
  bool showRewardedAd(std::function<void()> call);

  // Whether the game's input is off for a shown ad.
  bool holdingInput() const { return holding_; }

 private:
  void RequestInterstitial();
  void RequestRewarded();
  void InterstitialClosed();
  void RewardedClosed();
  // A failed load is tried again at every later show, for as long as it keeps failing.
  bool RetryIfFailed(bool failed, void (AdmobAds::*request)());
  void HoldInput();
  void GiveInputBack();
  void WatchClose();

  engine::Services& services_;
  bool interFailed_ = false;
  bool rewardFailed_ = false;
  enum class Shown { None, Interstitial, Rewarded };
  Shown shown_ = Shown::None;
  bool holding_ = false;
  float heldFor_ = 0;
  engine::Ref<engine::EventSystem> heldSystem_;
  engine::CallbackHandle closeWatch_;
};

}  // namespace game
