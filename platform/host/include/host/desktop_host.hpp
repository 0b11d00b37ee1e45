#pragma once
// The desktop stand-in for a phone's native host. It draws what the phone would over the
// game: a splash until it is removed, a banner strip, a clearly simulated rewarded video
// with a countdown and a close button, a full-screen ad, a privacy page and a "leave?"
// question; it appends usage events to "events.log" in the data folder.
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "host/native_host.hpp"
#include "host/overlay_painter.hpp"

namespace host {

struct DesktopHostSettings {
  bool adsOn = true;                    // what "isAdOpen" answers
  bool videoReady = true;               // whether a rewarded video can be played
  float videoSeconds = 5;               // length of the simulated video
  std::string hubObject = "AdManager";  // the scene object the host calls back
};

class DesktopHost : public NativeHost {
 public:
  // Hooks itself into the engine: overlay drawing, input filter, per-frame clock and the
  // delivery of the message channel. `engine` must outlive the host; destroying the host
  // takes all of these out of the engine again (its input filter only if it is still the
  // engine's current one).
  DesktopHost(engine::Engine& engine, DesktopHostSettings settings);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  Value Call(std::string_view method, const std::vector<Value>& args) override;

  enum class Screen { None, Video, FullAd, Privacy, LeaveQuestion };
  Screen screen() const { return screen_; }
  bool splashShown() const { return splash_; }
  bool bannerShown() const { return banner_; }
  bool bannerBottom() const { return bannerBottom_; }
  bool adsInitialised() const { return initialised_; }
  float videoRemaining() const { return videoLeft_; }
  const DesktopHostSettings& settings() const { return settings_; }

  // Where the close, yes and no buttons are, in canvas units (y up); scripts and tests
  // press them there.
  engine::Rect CloseButton() const;
  engine::Rect YesButton() const;
  engine::Rect NoButton() const;

 private:
  void Tick(float dt);
  void Draw(engine::DrawList& list);
  bool Filter(const engine::InputEvent& e);
  void Close();
  void AppendEvent(const std::string& name, const std::string& param);
  void Solid(engine::DrawList& list, engine::Rect r, engine::Color c);
  void Label(engine::DrawList& list, const std::string& text, engine::Vec2 centre, int size,
             engine::Color c);

  engine::Engine& engine_;
  DesktopHostSettings settings_;
  bool splash_ = true;
  bool banner_ = false;
  bool bannerBottom_ = true;
  bool initialised_ = false;
  Screen screen_ = Screen::None;
  float videoLeft_ = 0;
  float afterEnd_ = 0;
  bool rewarded_ = false;
  OverlayPainter painter_;
  std::shared_ptr<engine::Sprite> splashImage_;
  // Last, so they go first: the engine stops calling in before anything above dies.
  engine::CallbackHandle betweenFrames_, overlay_, inputFilter_;
};

}  // namespace host
