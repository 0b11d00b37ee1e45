#pragma once
// The in-game ad network of the desktop build: interstitial, rewarded and banner ads that the
// game loads and shows itself (on a phone a native ad library would do this). It draws its
// ads over the game like the desktop host draws its own, clearly marked as stand-ins.
//
// Each ad goes: created -> loading -> loaded (or failed) -> shown -> closed. A full-screen ad
// is shown once; make a new one for the next showing. A banner, once loaded, is shown or
// hidden and moved at will.
//
// Events (loaded, failed to load, opened, reward earned, closed) are queued as they happen
// and handed to the ad's listener on the main thread, in the order they happened, once per
// frame (the network's frame hook). A destroyed ad, or one whose listener was cleared, gets
// none of its queued events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "host/overlay_painter.hpp"

namespace adnetwork {

enum class Format { Interstitial, Rewarded, Banner };
// The codes a banner position has on the ad library's side.
enum class BannerPosition { Top = 0, Bottom = 1 };

struct Settings {
  bool failLoads = false;    // every load fails ("no fill")
  bool neverFinish = false;  // a shown ad never reports reward or close (its X still hides it)
  float loadSeconds = 0.5f;  // how long a load takes, in unscaled seconds
  float rewardSeconds = 5;   // length of a rewarded video
};

// What an ad reports. Members may be empty. A callback may destroy its own ad or make new ones.
struct Listener {
  std::function<void()> loaded;
  std::function<void(const std::string& why)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> rewardEarned;  // rewarded ads only
  std::function<void()> closed;
};

class Network;
struct AdState;

// A handle to one ad; copies share it. Harmless after Destroy or after the network went.
class Ad {
 public:
  Format format() const;
  const std::string& unitId() const;
  void SetListener(Listener listener);
  void ClearListener();
  // Starts loading; false (and nothing happens) unless the ad is new.
  bool Load();
  bool IsLoaded() const;
  // Full-screen ads: shows a loaded ad over the game; false otherwise. Banners: makes a loaded
  // banner visible (false before it loaded).
  bool Show();
  // Banners only.
  void Hide();
  void SetPosition(BannerPosition position);
  // Takes it off the screen and drops its listener and queued events.
  void Destroy();
  bool destroyed() const;

 private:
  friend class Network;
  explicit Ad(std::shared_ptr<AdState> state) : state_(std::move(state)) {}
  std::shared_ptr<AdState> state_;
};

class Network {
 public:
  // Hooks itself into the engine (a frame hook for time, its close button and event delivery,
  // and an overlay for drawing). `engine` must outlive the network.
  Network(engine::Engine& engine, Settings settings);
  ~Network();
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  // Reports `done` (on the main thread, with the next events) once the network is ready.
  void Initialize(std::function<void()> done);
  std::shared_ptr<Ad> CreateAd(Format format, std::string unitId,
                               BannerPosition position = BannerPosition::Bottom);

  Settings& settings() { return settings_; }
  // The full-screen ad on screen, or null.
  const Ad* showing() const { return showing_.get(); }
  bool bannerShown() const;
  bool bannerBottom() const;
  // Where a full-screen ad's close button is, in canvas units (y up).
  engine::Rect CloseButton() const;
  // Delivers queued events now (the frame hook does this every frame).
  void DeliverEvents();

 private:
  friend class Ad;
  void Tick(float dt);
  void Draw(engine::DrawList& list);
  void CloseShown();
  struct Queue;

  engine::Engine& engine_;
  Settings settings_;
  host::OverlayPainter painter_;
  std::unique_ptr<Queue> queue_;
  std::vector<std::weak_ptr<AdState>> ads_;
  std::shared_ptr<Ad> showing_;
  std::weak_ptr<AdState> banner_;  // the last banner made visible
  engine::CallbackHandle frameHook_, overlay_;
};

// The process's network, set by the program (null until then).
Network* Current();
void SetCurrent(Network* network);

}  // namespace adnetwork
