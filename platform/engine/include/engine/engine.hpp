#pragma once
// The running engine: window (or headless target), renderer, input, assets, preference
// store, audio and the world, and the frame loop that drives them. One at a time.
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/input.hpp"
#include "engine/prefs.hpp"
#include "engine/render.hpp"
#include "engine/world.hpp"

namespace tween {
class Manager;
}

namespace engine {

class AudioSystem;
class EngineSystems;
class PhotoWriter;
struct EngineCallbacks;

// Keeps one callback added to the engine (between frames, overlay, frame hook or the input
// filter) and removes it when it is destroyed or reset. Move-only. Whoever owns the handle
// owns the registration: keep it as long as the objects the callback uses are alive, and
// let it go before they do (a member declared after what the callback touches, or reset
// first in the destructor). Removing is safe at any time: from inside the callback itself
// or another one in the same pass, and after the engine is gone (then it does nothing).
// A callback removed during a pass is not called again, not even later in that pass.
class [[nodiscard]] CallbackHandle {
 public:
  CallbackHandle() = default;
  ~CallbackHandle() { Reset(); }
  CallbackHandle(CallbackHandle&& other) noexcept;
  CallbackHandle& operator=(CallbackHandle&& other) noexcept;
  CallbackHandle(const CallbackHandle&) = delete;
  CallbackHandle& operator=(const CallbackHandle&) = delete;

  // Removes the callback now; an empty handle stays empty.
  void Reset();
  // Whether this handle still holds a callback of a living engine.
  bool active() const;

 private:
  friend class Engine;
  friend struct EngineCallbacks;
  enum class Kind { BetweenFrames, Overlay, FrameHook, InputFilter };
  CallbackHandle(std::weak_ptr<EngineCallbacks> owner, Kind kind, uint64_t id)
      : owner_(std::move(owner)), kind_(kind), id_(id) {}
  std::weak_ptr<EngineCallbacks> owner_;
  Kind kind_ = Kind::BetweenFrames;
  uint64_t id_ = 0;
};

struct EngineOptions {
  // SDL's offscreen video driver and the dummy audio driver, whatever SDL_VIDEODRIVER and
  // SDL_AUDIODRIVER say; without it those variables choose the drivers.
  bool headless = false;
  int width = 752;  // headless target size, or the window's first size
  int height = 1336;
  bool fixedDt = false;  // every frame is exactly 1/60 s
  // SDL's render driver: gles2, opengl or software, whatever SDL_RENDER_DRIVER says. Empty:
  // SDL_RENDER_DRIVER if set, else gles2.
  std::string renderer;
  std::filesystem::path dataDir;    // empty: $XDG_DATA_HOME/princess or ~/.local/share/princess
  std::filesystem::path assetRoot;  // empty: $PRINCESS_ASSET_ROOT or <program dir>/assets
  std::string title = "Princess";
  bool audio = true;      // open the mixer
  bool openPrefs = true;  // open the preference store in the data folder
  // A window opens at the size it had when the game last closed (kept in the data folder).
  bool rememberSize = true;
  // A window runs as fast as it can instead of waiting for the display (for measuring).
  bool unpaced = false;
  // Every picture blended, nothing left out under opaque ones, the canvas cleared and then
  // filled: the look to compare the normal drawing against.
  bool plainDrawing = false;
  // The upright form: the canvas held at 1336 units high and kept between 0.4 and 0.75 as
  // wide as high, with bars beside or above it. Off: the canvas fills the whole window.
  bool upright = false;
};

// The game's reference canvas: 752 x 1336 units. It fills the window, scaled so that the
// reference fits inside: a long phone gets a taller canvas 752 wide, a tablet or a landscape
// window a wider one 1336 high.
inline constexpr int kCanvasWidth = 752;
inline constexpr int kCanvasHeight = 1336;

class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine, or null.
  static Engine* Get();
  // Whether start-up worked (a window or headless target and a renderer).
  bool ok() const { return renderer_ != nullptr; }
  const EngineOptions& options() const { return options_; }

  World& world() { return *world_; }
  Input& input() { return input_; }
  Assets& assets() { return assets_; }
  PreferenceStore& prefs() { return prefs_; }

  tween::Manager& tweens();
  AudioSystem& audio();
  SDL_Renderer* renderer() const { return renderer_; }
  // A 1 x 1 white texture for plain coloured shapes; lives as long as the engine.
  SDL_Texture* whiteTexture();
  Time& time() { return world_->time; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // The game's viewport in pixels (the window less any letterbox bars).
  int screenWidth() const { return viewport_.w; }
  int screenHeight() const { return viewport_.h; }
  // The canvas in units: at least 752 x 1336, the window's shape (see kCanvasWidth).
  float canvasWidth() const;
  float canvasHeight() const;
  // Pixels per canvas unit.
  float canvasScale() const;
  // Switches the upright form (EngineOptions::upright) on or off; the canvas follows at once.
  void SetUpright(bool upright);
  // Resizes the window (or the headless target) as a person or a turned tablet would; the
  // canvas follows at once.
  void ResizeWindow(int width, int height);
  bool upright() const { return options_.upright; }
  // Screen pixels (y up) to canvas units and back.
  Vec2 ScreenToCanvas(Vec2 screen) const { return screen * (1.0f / canvasScale()); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * canvasScale(); }

  // Runs one whole frame (see World for the order of phases).
  void Frame();
  bool quitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

  // The callbacks below stay registered as long as the returned handle lives (see
  // CallbackHandle); dropping the handle at once removes them at once. Each kind runs in
  // the order added; one added while its kind is running first runs in the next pass.
  //
  // Runs between frames on the main thread, after input, before starts (the host's clock
  // and message channel).
  CallbackHandle AddBetweenFrames(std::function<void()> fn);
  // Drawn over the game each frame, in canvas units (the host's splash, banner, video).
  CallbackHandle AddOverlay(std::function<void(DrawList&)> fn);
  // Sees every input event first (a person's and injected ones); returning true keeps
  // the event from the game (the host's own screens use this while they are shown). One
  // filter at a time: a new one replaces the old, whose handle then removes nothing.
  CallbackHandle SetInputFilter(std::function<bool(const InputEvent&)> fn);
  // Runs in the update phase after routines, before tweens (systems added by layers above).
  CallbackHandle AddFrameHook(std::function<void()> fn);

  // Writes the screen as PNG (RGB) when this frame has been drawn.
  void QueueScreenshot(std::filesystem::path path) { shots_.push_back(std::move(path)); }
  // Screenshots written so far (a failed one is logged and not counted).
  int screenshotsWritten() const { return shotsWritten_; }
  // Draws the world (objects whose layer is in the mask) into an off-screen target of
  // w x h pixels with the canvas scaled by height, reads it back as RGB rows (top first).
  bool RenderToRgb(int w, int h, uint32_t layerMask, Color background, std::vector<uint8_t>& out);
  // Writes photos as "<data folder>/Screenshot/<name>.png" off the main thread (see
  // PhotoWriter in engine/capture.hpp). Lives as long as the engine; the engine's shutdown
  // finishes the writes already asked for.
  PhotoWriter& photos() { return *photos_; }

  Color clearColor{0.96f, 0.9f, 0.95f, 1};

  // What the last frame cost: game work (input, updates, tweens, posing, layout and the
  // draw list) and drawing (submitting, presenting and, headless, waiting for the pixels),
  // in seconds; and what it drew.
  struct FrameCost {
    double work = 0, draw = 0;
    int drawCalls = 0, triangles = 0;
    double screens = 0;  // textured area over the target's area
    std::string scene;
  };
  const FrameCost& lastFrame() const { return lastFrame_; }
  // Images decoded on the main thread since start (each should have been preloaded).
  size_t mainThreadDecodes() const { return mainThreadDecodes_; }
  // Keeps what the next frames submit, for replaying the same calls (null stops).
  void RecordSubmits(std::vector<DrawList::SentBatch>* sent) { drawList_.Record(sent); }
  const DrawList& drawList() const { return drawList_; }

 private:
  void PollEvents();
  void UpdateViewport();
  void Draw();
  ViewTransform MainView() const;
  void LearnMainThreadDecodes();

  EngineOptions options_;
  std::filesystem::path dataDir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Rect viewport_{0, 0, kCanvasWidth, kCanvasHeight};
  int outW_ = kCanvasWidth, outH_ = kCanvasHeight;
  int windowW_ = 0, windowH_ = 0;  // last windowed (not full screen) size, to remember
  Input input_;
  TouchPointer touch_;
  Assets assets_;
  PreferenceStore prefs_;
  std::unique_ptr<EngineSystems> systems_;  // audio and tweens
  std::unique_ptr<World> world_;
  std::unique_ptr<PhotoWriter> photos_;
  DrawList drawList_;
  std::vector<std::filesystem::path> shots_;
  int shotsWritten_ = 0;
  SDL_Texture* white_ = nullptr;
  Uint64 lastCounter_ = 0;
  bool quit_ = false;
  bool vsync_ = false;                  // presenting waits for the display, so no pacing of our own
  std::string builtScene_;              // the scene whose images are being loaded now
  std::set<std::string> decodeLogged_;  // scenes whose own decoding was logged
  size_t mainThreadDecodes_ = 0;
  FrameCost lastFrame_;
  Uint64 drawTicks_ = 0;  // ticks spent drawing the last frame
  // Headless, presenting draws nothing: this makes the frame's commands run (GL renderers).
  void (*finishFrame_)() = nullptr;
  // Shared with the handles (weakly) so that one outliving the engine finds nothing.
  std::shared_ptr<EngineCallbacks> callbacks_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
