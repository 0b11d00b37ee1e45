#include "host/desktop_host.hpp"

#include <cmath>
#include <fstream>

#include "engine/log.hpp"
#include "host/message_channel.hpp"

namespace host {
namespace {
constexpr float kBannerHeight = 100;

// A missing argument or one of another type reads as empty text, which lets the one-argument and
// two-argument forms of "uEvent" share one branch.
std::string Text(const std::vector<Value>& args, size_t i) {
  return i < args.size() && std::holds_alternative<std::string>(args[i])
             ? std::get<std::string>(args[i])
             : std::string();
}

// Events go into a tab-separated log: keep each value on its own line and column.
std::string Clean(std::string s) {
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative, compare below
  // 0x20 and be blanked. A tab (0x09) becomes a space, so it can't start a new column.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return s;
}
}  // namespace

DesktopHost::DesktopHost(engine::Engine& engine, DesktopHostSettings settings)
    : engine_(engine), settings_(std::move(settings)), painter_(engine) {
  // Without the image the pointer stays null and Draw falls back to a plain splash with a title.
  splashImage_ = engine_.assets().Exists("UI/splash", ".png")
                     ? engine_.assets().LoadSprite("UI/splash")
                     : nullptr;
  // Tick runs before Deliver, so a reward posted in this frame is already waiting when messages
  // are handed out. The callbacks capture this, which ties their registrations to the host's
  // lifetime.
  betweenFrames_ = engine_.AddBetweenFrames([this] {
    Tick(engine_.time().unscaledDeltaTime);
    MessageChannel::Get().Deliver(engine_.world());
  });
  overlay_ = engine_.AddOverlay([this](engine::DrawList& list) { Draw(list); });
  inputFilter_ = engine_.SetInputFilter([this](const engine::InputEvent& e) { return Filter(e); });
}

DesktopHost::~DesktopHost() {
  // Out of the engine first: its next frame must not reach this host.
  betweenFrames_.Reset();
  overlay_.Reset();
  inputFilter_.Reset();
}

Value DesktopHost::Call(std::string_view method, const std::vector<Value>& args) {
  // This check is what allows the bare std::get calls below: past it, argument 0 exists and has
  // the expected type. Branches without their own return end in the empty value at the bottom.
  if (!ArgumentsFit(method, args)) {
    engine::Log("Host: no method " + std::string(method) + " with these arguments");
    return {};
  }
  if (method == "initAds") {
    if (initialised_) engine::Log("Host: ads initialised again");
    initialised_ = true;
  } else if (method == "isDebug") {
    return false;
  } else if (method == "gamePause") {
    // A passed level is where a phone shows its full-screen ad.
    if (std::get<int>(args[0]) == 1 && settings_.adsOn) screen_ = Screen::FullAd;
  } else if (method == "removeSplashView") {
    splash_ = false;
  } else if (method == "showPrivacy") {
    screen_ = Screen::Privacy;
  } else if (method == "isVideoReady") {
    // A video that is already playing makes the answer false, even when the settings offer one.
    return settings_.videoReady && screen_ != Screen::Video;
  } else if (method == "playVideo") {
    if (!settings_.videoReady) {
      engine::Log("Host: no video to play");
      return {};
    }
    screen_ = Screen::Video;
    // Every play starts its state afresh; a rewarded_ left true by an earlier video would suppress
    // this one's reward.
    videoLeft_ = settings_.videoSeconds;
    afterEnd_ = 0;
    rewarded_ = false;
  } else if (method == "showBanner") {
    banner_ = settings_.adsOn;
  } else if (method == "hideBanner") {
    banner_ = false;
  } else if (method == "setBannerBottom") {
    bannerBottom_ = std::get<bool>(args[0]);
  } else if (method == "isAdOpen") {
    // Answers whether ads are switched on in the settings, not whether one is showing now.
    return settings_.adsOn;
  } else if (method == "esc") {
    screen_ = Screen::LeaveQuestion;
  } else if (method == "uEvent") {
    AppendEvent(Text(args, 0), Text(args, 1));
  }
  return {};
}

// Counts down only while the video screen is up, so closing or replacing it early stops the count
// before the reward is posted.
void DesktopHost::Tick(float dt) {
  if (screen_ != Screen::Video) return;
  if (videoLeft_ > 0) {
    // Clamping to zero makes the exact comparison below reliable: with 0.01 s left and a 0.016 s
    // frame the result is 0, not -0.006.
    videoLeft_ = std::max(0.0f, videoLeft_ - dt);
    if (videoLeft_ == 0 && !rewarded_) {
      rewarded_ = true;
      // Watched to the end: the reward goes to the hub by name, like a phone's callback.
      MessageChannel::Get().Post(settings_.hubObject, "OnVideoFinish", "finished");
    }
    return;
  }
  // Reached from the frame after the countdown ends, so "Reward earned!" stays up for about a
  // second before the screen closes itself.
  afterEnd_ += dt;
  if (afterEnd_ >= 1.0f) screen_ = Screen::None;
}

void DesktopHost::Close() {
  screen_ = Screen::None;
}

// Shared by Draw and Filter, so the drawn button and its tap area can't drift apart. It keeps 30
// units from the top and right edges: on a 720 by 1280 canvas it spans x 610 to 690 and y 1170 to
// 1250.
engine::Rect DesktopHost::CloseButton() const {
  float w = engine_.canvasWidth();
  return {w - 110, engine_.canvasHeight() - 110.0f, 80, 80};
}

// Yes ends 30 units left of the centre and No starts 30 right of it. On a canvas 720 wide they
// span x 130 to 330 and 390 to 590.
engine::Rect DesktopHost::YesButton() const {
  float cx = engine_.canvasWidth() / 2;
  return {cx - 230, 560, 200, 100};
}

engine::Rect DesktopHost::NoButton() const {
  float cx = engine_.canvasWidth() / 2;
  return {cx + 30, 560, 200, 100};
}

// Returning true keeps the event from the game. Key releases pass through in every state, so a key
// held when a screen opened can still be let go in the game.
bool DesktopHost::Filter(const engine::InputEvent& e) {
  using K = engine::InputEvent::Kind;
  // The splash covers the game like a phone's does: nothing reaches the game under it.
  if (screen_ == Screen::None) return splash_ && e.kind != K::KeyUp && e.kind != K::PointerMove;
  if (e.kind == K::KeyDown && e.key == SDLK_ESCAPE) {
    // The back key closes what the host shows (a video closed early gives no reward).
    screen_ = Screen::None;
    return true;
  }
  // Buttons act on release; presses and moves are swallowed while a screen is up.
  if (e.kind != K::PointerUp) return e.kind != K::KeyUp;
  engine::Vec2 p = engine_.ScreenToCanvas(e.position);
  if (screen_ == Screen::LeaveQuestion) {
    if (YesButton().Contains(p)) {
      engine::Log("Host: leaving the game");
      engine_.RequestQuit();
      screen_ = Screen::None;
    } else if (NoButton().Contains(p)) {
      screen_ = Screen::None;
    }
  } else if (CloseButton().Contains(p)) {
    Close();
  }
  // A tap that hits no button is still swallowed, and the screen stays.
  return true;
}

void DesktopHost::AppendEvent(const std::string& name, const std::string& param) {
  // Opened in append mode for each event and closed on return, so earlier lines are kept and each
  // event is written out at once. If opening fails, the event is logged as lost and the game goes
  // on.
  std::ofstream out(engine_.dataDir() / "events.log", std::ios::app);
  if (!out) {
    engine::Log("Host: couldn't write events.log");
    return;
  }
  out << Clean(name);
  if (!param.empty()) out << '\t' << Clean(param);
  out << '\n';
}

void DesktopHost::Solid(engine::DrawList& list, engine::Rect r, engine::Color c) {
  painter_.Solid(list, r, c);
}

void DesktopHost::Label(engine::DrawList& list, const std::string& text, engine::Vec2 centre,
                        int size, engine::Color c) {
  painter_.Label(list, text, centre, size, c);
}

// Paints back to front: banner, current screen, splash. Canvas y grows upwards, so a bottom banner
// sits at y 0.
void DesktopHost::Draw(engine::DrawList& list) {
  const float w = engine_.canvasWidth();
  const float h = engine_.canvasHeight();
  const engine::Color ink{0.35f, 0.2f, 0.31f, 1}, white{1, 1, 1, 1};
  const engine::Color pink{0.94f, 0.44f, 0.66f, 1}, veil{0.1f, 0.05f, 0.1f, 0.88f};

  if (banner_ && !splash_) {
    float y = bannerBottom_ ? 0 : h - kBannerHeight;
    Solid(list, {0, y, w, kBannerHeight}, {0.49f, 0.76f, 0.96f, 1});
    // The 4-unit white line lies on the banner's edge facing the game: its top when at the bottom,
    // otherwise its lower edge.
    Solid(list, {0, bannerBottom_ ? y + kBannerHeight - 4 : y, w, 4}, white);
    Label(list, "AD  ·  banner from the desktop host", {w / 2, y + kBannerHeight / 2}, 30, white);
  }

  auto closeButton = [&] {
    engine::Rect c = CloseButton();
    Solid(list, c, pink);
    Label(list, "X", {c.x + c.w / 2, c.y + c.h / 2}, 44, white);
  };

  switch (screen_) {
    case Screen::Video: {
      Solid(list, {0, 0, w, h}, {0.08f, 0.06f, 0.12f, 1});
      Label(list, "REWARDED VIDEO", {w / 2, h * 0.62f}, 56, white);
      Label(list, "(simulated by the desktop host)", {w / 2, h * 0.57f}, 30, {0.8f, 0.8f, 0.9f, 1});
      // The floor avoids dividing by zero. With 5 s in total and 2 s left, done is 0.6 and the
      // yellow bar fills 60% of its track.
      float total = std::max(0.01f, settings_.videoSeconds);
      float done = 1.0f - videoLeft_ / total;
      Solid(list, {80, h * 0.45f, w - 160, 24}, {0.3f, 0.3f, 0.4f, 1});
      Solid(list, {80, h * 0.45f, (w - 160) * done, 24}, {0.97f, 0.79f, 0.28f, 1});
      std::string line =
          videoLeft_ > 0
              ? "Reward in " + std::to_string(static_cast<int>(std::ceil(videoLeft_))) + " s"
              : "Reward earned!";
      Label(list, line, {w / 2, h * 0.38f}, 44, white);
      closeButton();
      break;
    }
    case Screen::FullAd:
      Solid(list, {0, 0, w, h}, {0.71f, 0.55f, 0.94f, 1});
      Label(list, "FULL-SCREEN AD", {w / 2, h * 0.55f}, 60, white);
      Label(list, "(desktop host)  tap X to close", {w / 2, h * 0.49f}, 30, white);
      closeButton();
      break;
    case Screen::Privacy:
      Solid(list, {0, 0, w, h}, {1, 0.96f, 0.98f, 1});
      Label(list, "Privacy", {w / 2, h * 0.8f}, 60, ink);
      Label(list, "This game keeps your choices on this device only.", {w / 2, h * 0.6f}, 26, ink);
      Label(list, "It sends no personal data anywhere.", {w / 2, h * 0.56f}, 26, ink);
      closeButton();
      break;
    case Screen::LeaveQuestion: {
      Solid(list, {0, 0, w, h}, veil);
      Solid(list, {w / 2 - 300, 500, 600, 360}, {1, 0.96f, 0.98f, 1});
      Label(list, "Leave the game?", {w / 2, 780}, 48, ink);
      engine::Rect y = YesButton(), n = NoButton();
      Solid(list, y, {0.38f, 0.78f, 0.45f, 1});
      Label(list, "Yes", {y.x + y.w / 2, y.y + y.h / 2}, 40, white);
      Solid(list, n, pink);
      Label(list, "No", {n.x + n.w / 2, n.y + n.h / 2}, 40, white);
      break;
    }
    case Screen::None:
      break;
  }

  // Drawn last so that it also covers a screen opened while the splash is up.
  if (splash_) {
    if (splashImage_ && splashImage_->texture) {
      engine::Vec2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
      list.Quad(splashImage_->texture->sdl(), corners, 0, 0, 1, 1, white);
    } else {
      Solid(list, {0, 0, w, h}, {1, 0.96f, 0.98f, 1});
      Label(list, "Princess", {w / 2, h / 2}, 80, pink);
    }
  }
}

}  // namespace host
