/*
 * Plays the part of an ad network inside the game: loading and watching are countdowns, and ads
 * are plain rectangles and labels drawn over the canvas. Ad handles and the network meet in a
 * shared AdState, to which the network keeps weak references, except for the full-screen ad on
 * show, which it holds. A frame hook runs Tick, which moves ads between phases and queues events,
 * then DeliverEvents, which calls the listeners; an overlay runs Draw. Show succeeds only once
 * Load has been called and the countdown has brought the ad to Loaded.
 */
#include "adnetwork/ad_network.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/log.hpp"

namespace adnetwork {
namespace {
// Not owned. The Network destructor clears it if it still points at that network, so a different
// one set since stays current.
Network* g_current = nullptr;
constexpr float kBannerHeight = 100;
constexpr float kCloseAfterReward = 1.0f;  // a watched video closes itself this long after
}  // namespace

Network* Current() {
  return g_current;
}
void SetCurrent(Network* network) {
  g_current = network;
}

struct AdState {
  // New goes to Loading, then Loaded or Failed. A full-screen ad goes on to Showing and Closed,
  // while a banner stays Loaded whether visible or hidden. Destroy can come at any point and is
  // final.
  enum class Phase { New, Loading, Loaded, Failed, Showing, Closed, Destroyed };
  Network* network = nullptr;
  Format format = Format::Interstitial;
  std::string unitId;
  Phase phase = Phase::New;
  Listener listener;
  float loadLeft = 0;
  float videoLeft = 0;
  // Seconds counted up after the reward, until kCloseAfterReward is reached.
  float afterEnd = 0;
  bool rewarded = false;
  bool visible = false;  // banners
  BannerPosition position = BannerPosition::Bottom;
};

// Events wait here until the main thread hands them out; posting may come from any thread.
struct Network::Queue {
  enum class Kind { Ready, Loaded, Failed, Opened, Reward, Closed };
  struct Event {
    std::weak_ptr<AdState> ad;
    Kind kind;
    std::string text;
    std::function<void()> ready;
  };
  std::mutex mutex;
  std::vector<Event> events;

  void Post(Event e) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(e));
  }
  std::vector<Event> Take() {
    std::lock_guard lock(mutex);
    // Swapping the whole batch out lets callbacks run without the mutex held. A callback that
    // calls Show posts Opened, which would otherwise lock the same mutex again; that event waits
    // for the next Take.
    return std::exchange(events, {});
  }
};

// --- Ad ---

Format Ad::format() const {
  return state_->format;
}
const std::string& Ad::unitId() const {
  return state_->unitId;
}
void Ad::SetListener(Listener listener) {
  // Refused after Destroy, so that the cleared listener stays cleared.
  if (!destroyed()) state_->listener = std::move(listener);
}
void Ad::ClearListener() {
  state_->listener = {};
}
bool Ad::destroyed() const {
  return state_->phase == AdState::Phase::Destroyed;
}

bool Ad::Load() {
  // Works once per ad: after a failure or a close the phase is no longer New, so another try needs
  // a new ad from CreateAd.
  if (state_->phase != AdState::Phase::New || !state_->network) return false;
  state_->phase = AdState::Phase::Loading;
  state_->loadLeft = state_->network->settings().loadSeconds;
  return true;
}

bool Ad::IsLoaded() const {
  return state_->phase == AdState::Phase::Loaded;
}

bool Ad::Show() {
  AdState& s = *state_;
  if (!s.network) return false;
  if (s.format == Format::Banner) {
    if (s.phase != AdState::Phase::Loaded) return false;
    s.visible = true;
    // There is one banner slot: showing a second banner takes the first one's place on screen. No
    // Opened event is posted for banners.
    s.network->banner_ = state_;
    return true;
  }
  if (s.phase != AdState::Phase::Loaded || s.network->showing_) return false;
  s.phase = AdState::Phase::Showing;
  s.videoLeft = s.network->settings().rewardSeconds;
  s.afterEnd = 0;
  s.rewarded = false;
  // A second handle on the same state keeps the ad alive while it is on screen, even if the game
  // drops its own. While it is set, Show refuses other full-screen ads.
  s.network->showing_ = std::shared_ptr<Ad>(new Ad(state_));
  s.network->queue_->Post({state_, Network::Queue::Kind::Opened, {}, {}});
  return true;
}

void Ad::Hide() {
  // The phase stays Loaded, so Show can bring the banner back without another load.
  if (state_->format == Format::Banner) state_->visible = false;
}

void Ad::SetPosition(BannerPosition position) {
  state_->position = position;
}

void Ad::Destroy() {
  AdState& s = *state_;
  // Takes the ad off the screen without a Closed event; events already queued for it are dropped
  // in DeliverEvents.
  if (s.network && s.network->showing_ && s.network->showing_->state_ == state_)
    s.network->showing_.reset();
  s.phase = AdState::Phase::Destroyed;
  s.visible = false;
  s.listener = {};
}

// --- Network ---

Network::Network(engine::Engine& engine, Settings settings)
    : engine_(engine), settings_(settings), painter_(engine), queue_(std::make_unique<Queue>()) {
  // Tick goes first so that what it posts reaches the listeners in the same frame.
  frameHook_ = engine_.AddFrameHook([this] {
    Tick(engine_.time().unscaledDeltaTime);
    DeliverEvents();
  });
  overlay_ = engine_.AddOverlay([this](engine::DrawList& list) { Draw(list); });
}

Network::~Network() {
  frameHook_.Reset();
  overlay_.Reset();
  // Handles kept by the game outlive us: they must find no network.
  for (auto& weak : ads_)
    if (auto ad = weak.lock()) ad->network = nullptr;
  if (g_current == this) g_current = nullptr;
}

void Network::Initialize(std::function<void()> done) {
  // Queued even though nothing has to start up, so done runs from the frame hook and not inside
  // this call.
  queue_->Post({{}, Queue::Kind::Ready, {}, std::move(done)});
}

std::shared_ptr<Ad> Network::CreateAd(Format format, std::string unitId, BannerPosition position) {
  auto state = std::make_shared<AdState>();
  state->network = this;
  state->format = format;
  state->unitId = std::move(unitId);
  state->position = position;
  // Drops entries whose ads are gone, so the list doesn't grow with every ad ever made.
  std::erase_if(ads_, [](const std::weak_ptr<AdState>& w) { return w.expired(); });
  ads_.push_back(state);
  return std::shared_ptr<Ad>(new Ad(std::move(state)));
}

bool Network::bannerShown() const {
  auto b = banner_.lock();
  return b && b->visible && b->phase == AdState::Phase::Loaded;
}

bool Network::bannerBottom() const {
  auto b = banner_.lock();
  // Without a banner the answer is bottom, the same as AdState's default.
  return !b || b->position == BannerPosition::Bottom;
}

// On a 1080 x 1920 canvas this is x 970 to 1050 and y 1810 to 1890, 30 units from the top right
// corner. Tick tests taps against the same rectangle that Draw paints.
engine::Rect Network::CloseButton() const {
  return {engine_.canvasWidth() - 110, engine_.canvasHeight() - 110.0f, 80, 80};
}

void Network::CloseShown() {
  if (!showing_) return;
  // This copy keeps the state alive past the reset below, which may let go of its last other
  // owner.
  std::shared_ptr<AdState> s = showing_->state_;
  showing_.reset();
  s->phase = AdState::Phase::Closed;
  if (!settings_.neverFinish) queue_->Post({s, Queue::Kind::Closed, {}, {}});
}

void Network::Tick(float dt) {
  // Results are queued, not called from here: a listener that creates an ad would change ads_
  // during this loop.
  for (auto& weak : ads_) {
    auto ad = weak.lock();
    if (!ad || ad->phase != AdState::Phase::Loading) continue;
    ad->loadLeft -= dt;
    if (ad->loadLeft > 0) continue;
    if (settings_.failLoads) {
      ad->phase = AdState::Phase::Failed;
      queue_->Post({ad, Queue::Kind::Failed, "no fill", {}});
    } else {
      ad->phase = AdState::Phase::Loaded;
      queue_->Post({ad, Queue::Kind::Loaded, {}, {}});
    }
  }
  if (!showing_) return;
  for (const engine::InputEvent& e : engine_.input().events()) {
    if (e.kind == engine::InputEvent::Kind::PointerUp &&
        CloseButton().Contains(engine_.ScreenToCanvas(e.position))) {
      CloseShown();  // a video closed early earns nothing
      return;
    }
  }
  AdState& s = *showing_->state_;
  if (s.format != Format::Rewarded || settings_.neverFinish) return;
  if (s.videoLeft > 0) {
    // Clamping at 0 makes the exact comparison below work: with 0.25 s left and a 0.5 s frame the
    // result is 0, not -0.25, and the reward is posted once. The wait before closing starts on the
    // next Tick.
    s.videoLeft = std::max(0.0f, s.videoLeft - dt);
    if (s.videoLeft == 0) {
      s.rewarded = true;
      queue_->Post({showing_->state_, Queue::Kind::Reward, {}, {}});
    }
    return;
  }
  s.afterEnd += dt;
  if (s.afterEnd >= kCloseAfterReward) CloseShown();
}

void Network::DeliverEvents() {
  for (Queue::Event& e : queue_->Take()) {
    if (e.kind == Queue::Kind::Ready) {
      if (e.ready) e.ready();
      continue;
    }
    auto ad = e.ad.lock();
    // The ad may have been let go of or destroyed since the event was posted, even by an earlier
    // callback in this batch.
    if (!ad || ad->phase == AdState::Phase::Destroyed) continue;
    // A copy: the callback may replace the listener or destroy the ad it belongs to.
    Listener l = ad->listener;
    switch (e.kind) {
      case Queue::Kind::Loaded:
        if (l.loaded) l.loaded();
        break;
      case Queue::Kind::Failed:
        if (l.failedToLoad) l.failedToLoad(e.text);
        break;
      case Queue::Kind::Opened:
        if (l.opened) l.opened();
        break;
      case Queue::Kind::Reward:
        if (l.rewardEarned) l.rewardEarned();
        break;
      case Queue::Kind::Closed:
        if (l.closed) l.closed();
        break;
      case Queue::Kind::Ready:
        break;
    }
  }
}

void Network::Draw(engine::DrawList& list) {
  const float w = engine_.canvasWidth();
  const float h = engine_.canvasHeight();
  const engine::Color white{1, 1, 1, 1}, soft{0.9f, 0.9f, 0.95f, 1};

  if (auto b = banner_.lock(); b && b->visible && b->phase == AdState::Phase::Loaded) {
    const bool bottom = b->position == BannerPosition::Bottom;
    // Canvas y grows upwards, so the bottom banner starts at 0 and the top one at h - 100. The
    // white 4-unit strip goes on the edge facing the middle of the screen.
    const float y = bottom ? 0 : h - kBannerHeight;
    painter_.Solid(list, {0, y, w, kBannerHeight}, {0.36f, 0.75f, 0.58f, 1});
    painter_.Solid(list, {0, bottom ? y + kBannerHeight - 4 : y, w, 4}, white);
    painter_.Label(list, "AD  ·  in-game banner", {w / 2, y + kBannerHeight / 2}, 28, white);
  }
  if (!showing_) return;
  const AdState& s = *showing_->state_;
  if (s.format == Format::Rewarded) {
    painter_.Solid(list, {0, 0, w, h}, {0.1f, 0.16f, 0.2f, 1});
    painter_.Label(list, "REWARDED AD", {w / 2, h * 0.62f}, 56, white);
    painter_.Label(list, "(in-game ad network)", {w / 2, h * 0.57f}, 30, soft);
    // The floor keeps the division below from dividing by zero. With 5 s in total and 2 s left the
    // bar is 1 - 2 / 5 = 0.6 full.
    const float total = std::max(0.01f, settings_.rewardSeconds);
    const float done = settings_.neverFinish ? 0.5f : 1.0f - s.videoLeft / total;
    painter_.Solid(list, {80, h * 0.45f, w - 160, 24}, {0.3f, 0.36f, 0.42f, 1});
    painter_.Solid(list, {80, h * 0.45f, (w - 160) * done, 24}, {0.36f, 0.85f, 0.62f, 1});
    // Rounded up, so 2.3 s left reads "3 s" and the last fraction of a second still reads "1 s".
    std::string line =
        s.rewarded ? "Reward earned!"
        : settings_.neverFinish
            ? "Playing..."
            : "Reward in " + std::to_string(static_cast<int>(std::ceil(s.videoLeft))) + " s";
    painter_.Label(list, line, {w / 2, h * 0.38f}, 44, white);
  } else {
    painter_.Solid(list, {0, 0, w, h}, {0.98f, 0.62f, 0.33f, 1});
    painter_.Label(list, "INTERSTITIAL AD", {w / 2, h * 0.55f}, 60, white);
    painter_.Label(list, "(in-game ad network)  tap X to close", {w / 2, h * 0.49f}, 30, white);
  }
  engine::Rect c = CloseButton();
  painter_.Solid(list, c, {0.25f, 0.25f, 0.3f, 1});
  painter_.Label(list, "X", {c.x + c.w / 2, c.y + c.h / 2}, 44, white);
}

}  // namespace adnetwork
