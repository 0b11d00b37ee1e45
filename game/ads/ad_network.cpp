#include "game/ads/ad_network.hpp"

#include <utility>

#include "engine/log.hpp"

namespace game {
namespace {
// Takes an ad off the screen and away from its listener, so nothing it still has queued
// reaches the wrapper.
void Discard(std::shared_ptr<adnetwork::Ad>& ad) {
  if (!ad) return;
  // The listeners capture the wrapper, so they are cut off before Destroy: an event raised while
  // the ad goes down must not start a new request.
  ad->ClearListener();
  ad->Destroy();
  ad.reset();
}
}  // namespace

AdmobAds::~AdmobAds() {
  Discard(bannerView);
  Discard(interstitial);
  Discard(rewardVideo);
  // Also drops the frame hook, which holds a pointer to this object.
  GiveInputBack();
}

void AdmobAds::init(const std::string& /*appId*/, const std::string& interId,
                    const std::string& videoId) {
  if (adnetwork::Network* network = services_.adNetwork) network->Initialize([] {});
  interstitialId = interId;
  rewardId = videoId;
  RequestInterstitial();
  if (!rewardId.empty()) RequestRewarded();
}

void AdmobAds::RequestInterstitial() {
  Discard(interstitial);
  adnetwork::Network* network = services_.adNetwork;
  if (!network) {
    engine::Log("Ads: no ad network; no interstitial");
    return;
  }
  interFailed_ = false;
  interstitial = network->CreateAd(adnetwork::Format::Interstitial, interstitialId);
  adnetwork::Listener l;
  l.loaded = [] { engine::Log("HandleOnAdLoaded event received"); };
  l.failedToLoad = [this](const std::string& why) {
    engine::Log("Ads: the interstitial failed to load (" + why + ")");
    interFailed_ = true;
  };
  l.closed = [this] {
    engine::Log("HandleAdClosed event received");
    InterstitialClosed();
  };
  interstitial->SetListener(std::move(l));
  interstitial->Load();
}

void AdmobAds::InterstitialClosed() {
  if (shown_ == Shown::Interstitial) shown_ = Shown::None;
  GiveInputBack();
  RequestInterstitial();
}

void AdmobAds::RequestRewarded() {
  Discard(rewardVideo);
  adnetwork::Network* network = services_.adNetwork;
  if (!network) {
    engine::Log("Ads: no ad network; no rewarded video");
    return;
  }
  rewardFailed_ = false;
  rewardVideo = network->CreateAd(adnetwork::Format::Rewarded, rewardId);
  adnetwork::Listener l;
  l.failedToLoad = [this](const std::string& why) {
    engine::Log("Ads: the rewarded video failed to load (" + why + ")");
    rewardFailed_ = true;
  };
  l.rewardEarned = [this] {
    videoComplete = true;
    engine::Log("HandleRewardBasedVideoRewarded event received for ");
  };
  l.closed = [this] {
    engine::Log("HandleRewardBasedVideoClosed event received");
    RewardedClosed();
  };
  rewardVideo->SetListener(std::move(l));
  rewardVideo->Load();
}

void AdmobAds::RewardedClosed() {
  if (shown_ == Shown::Rewarded) shown_ = Shown::None;
  GiveInputBack();
  if (videoCallBack && videoComplete) {
    videoComplete = false;
    // A copy: the action may ask for the next video and replace the stored one.
    std::function<void()> action = videoCallBack;
    action();
  }
  RequestRewarded();
}

bool AdmobAds::isInterAdReady() const {
  return interstitial && interstitial->IsLoaded();
}

bool AdmobAds::isRewardedVideoReady() const {
  return rewardVideo && rewardVideo->IsLoaded();
}

bool AdmobAds::RetryIfFailed(bool failed, void (AdmobAds::*request)()) {
  // Only a load that ended in failure is replaced: one still under way is left to finish.
  if (!failed) return false;
  engine::Log("Ads: loading again after a failed load");
  (this->*request)();
  return true;
}

bool AdmobAds::showInterAd() {
  if (!isInterAdReady()) {
    RetryIfFailed(interFailed_, &AdmobAds::RequestInterstitial);
    return false;
  }
  if (!interstitial->Show()) return false;
  shown_ = Shown::Interstitial;
  HoldInput();
  return true;
}

bool AdmobAds::showRewardedAd(std::function<void()> call) {
  videoCallBack = std::move(call);
  if (!isRewardedVideoReady()) {
    RetryIfFailed(rewardFailed_, &AdmobAds::RequestRewarded);
    return false;
  }
  if (!rewardVideo->Show()) return false;
  videoComplete = false;
  shown_ = Shown::Rewarded;
  HoldInput();
  return true;
}

void AdmobAds::initBanner(const std::string& bannerId) {
  Discard(bannerView);
  adnetwork::Network* network = services_.adNetwork;
  if (!network) {
    engine::Log("Ads: no ad network; no banner");
    return;
  }
  bannerView =
      network->CreateAd(adnetwork::Format::Banner, bannerId, adnetwork::BannerPosition::Bottom);
  // A banner shows once it has loaded, unless it was hidden in the meantime.
  adnetwork::Listener l;
  l.loaded = [this] {
    if (bannerView && bannerVisible) bannerView->Show();
  };
  l.failedToLoad = [](const std::string& why) {
    engine::Log("Ads: the banner failed to load (" + why + ")");
  };
  bannerView->SetListener(std::move(l));
  bannerView->Load();
  changeBannerVisiblity(bannerVisible);
  setBannerBottom(bannerPosition == 1);
}

void AdmobAds::changeBannerVisiblity(bool value) {
  bannerVisible = value;
  if (!bannerView) return;
  if (value)
    bannerView->Show();
  else
    bannerView->Hide();
}

void AdmobAds::setBannerBottom(bool value) {
  bannerPosition = value ? 1 : 0;
  if (bannerView)
    bannerView->SetPosition(value ? adnetwork::BannerPosition::Bottom
                                  : adnetwork::BannerPosition::Top);
}

void AdmobAds::HoldInput() {
  heldFor_ = 0;
  if (!holding_) {
    holding_ = true;
    if (engine::EventSystem* system = engine::EventSystem::current()) {
      heldSystem_ = system;
      system->SetEnabled(false);
    }
  }
  if (engine::Engine* engine = services_.engine; engine && !closeWatch_.active())
    closeWatch_ = engine->AddFrameHook([this] { WatchClose(); });
}

void AdmobAds::GiveInputBack() {
  // Comes before the holding_ test so the watch ends in either case.
  closeWatch_.Reset();
  if (!holding_) return;
  holding_ = false;
  if (heldSystem_) heldSystem_->SetEnabled(true);
  heldSystem_ = nullptr;
}

void AdmobAds::WatchClose() {
  engine::Engine* engine = services_.engine;
  if (!engine) return;
  heldFor_ += engine->time().unscaledDeltaTime;
  if (heldFor_ < closeWaitSeconds) return;
  engine::Log("Ads: no close event after " + std::to_string(static_cast<int>(closeWaitSeconds)) +
              " s; input is back on and a fresh ad is loading");
  // The ad that is up counts as closed: it is replaced, and a reward already earned is given.
  const Shown shown = std::exchange(shown_, Shown::None);
  if (shown == Shown::Interstitial)
    InterstitialClosed();
  else if (shown == Shown::Rewarded)
    RewardedClosed();
  else
    GiveInputBack();
}

}  // namespace game
