// "AdNetwork": the in-game ad network seen through the wrapper, reachable only with
// --scene AdNetwork. Three buttons show an interstitial, a rewarded video and the banner;
// the counter under them goes up for every reward earned.
#include <memory>

#include "engine/engine.hpp"
#include "game/ads/ad_network.hpp"
#include "game/scenes/scene_kit.hpp"

namespace game {
namespace {

// Owns the wrapper for as long as the scene lives; the ids are the desktop network's test ids.
class AdNetworkDemo : public engine::Behaviour<AdNetworkDemo> {
 public:
  AdNetworkDemo() = default;
  AdNetworkDemo(const AdNetworkDemo& other) : engine::Behaviour<AdNetworkDemo>(other) {}

  engine::Ref<engine::Text> counter;

  void ShowInterstitial() { ads().showInterAd(); }
  void ShowRewarded() {
    engine::Ref<AdNetworkDemo> self(this);
    ads().showRewardedAd([self] {
      if (!self) return;
      ++self->rewards_;
      if (self->counter) self->counter->text = "Rewards: " + std::to_string(self->rewards_);
    });
  }
  void ToggleBanner() { ads().changeBannerVisiblity(!ads().bannerVisible); }

 protected:
  void Awake() override {
    ads_ = std::make_shared<AdmobAds>(services());
    ads_->init("desktop-app", "desktop-interstitial", "desktop-rewarded");
    ads_->initBanner("desktop-banner");
  }

 private:
  AdmobAds& ads() { return *ads_; }
  std::shared_ptr<AdmobAds> ads_;
  int rewards_ = 0;
};

void BuildAdNetwork(engine::World& w) {
  kit::MakeEventSystem(w);
  engine::GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgMain", {0.98f, 0.92f, 0.96f, 1});
  kit::MakeText(canvas, "Title", "In-game ad network",
                {.at = {.x = 376, .y = 140, .w = 600, .h = 90}, .size = 44, .color = kit::kInk});
  auto* demo = canvas->AddComponent<AdNetworkDemo>();
  engine::Ref<AdNetworkDemo> ref(demo);
  struct Entry {
    const char* name;
    const char* label;
    float y;
    void (AdNetworkDemo::*show)();
  };
  const Entry entries[] = {{"Interstitial", "Full screen", 420, &AdNetworkDemo::ShowInterstitial},
                           {"Rewarded", "Video", 620, &AdNetworkDemo::ShowRewarded},
                           {"Banner", "Banner", 820, &AdNetworkDemo::ToggleBanner}};
  for (const Entry& e : entries) {
    auto show = e.show;
    kit::MakeButton(canvas, e.name, "UI/panel", {.x = 376, .y = e.y, .w = 440, .h = 150},
                    kit::WithClick(w, [ref, show] {
                      if (ref) (ref.get()->*show)();
                    }));
    kit::MakeText(canvas, std::string(e.name) + "Label", e.label,
                  {.at = {.x = 376, .y = e.y, .w = 400, .h = 120}, .size = 48, .color = kit::kInk});
  }
  demo->counter = kit::MakeText(
      canvas, "Rewards", "Rewards: 0",
      {.at = {.x = 376, .y = 1000, .w = 600, .h = 80}, .size = 44, .color = kit::kInk});
}

}  // namespace

void RegisterAdNetworkScene() {
  engine::SceneRegistry::Get().Register("AdNetwork", BuildAdNetwork);
}

}  // namespace game
