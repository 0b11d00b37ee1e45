#include "engine/engine.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/capture.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine_systems.hpp"
#include "skeleton/log.hpp"

namespace engine {
namespace {
Engine* g_engine = nullptr;

// Empty when there is nowhere to put the data: no XDG_DATA_HOME, no HOME, no home in the
// user database and no current folder (it may have been deleted).
std::filesystem::path DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    return std::filesystem::path(x) / "princess";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::filesystem::path(h) / ".local/share/princess";
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
    return std::filesystem::path(pw->pw_dir) / ".local/share/princess";
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) return {};
  return here / "princess-data";
}

// The install rules say where the assets go from the program's folder (../share/princess,
// or ../share/games/princess from a games folder).
#ifndef PRINCESS_INSTALLED_ASSETS
#define PRINCESS_INSTALLED_ASSETS "../share/princess"
#endif

// The assets sit next to the program in a build tree and at PRINCESS_INSTALLED_ASSETS once
// installed; either way they are found from wherever the game is started.
std::filesystem::path DefaultAssetRoot() {
  if (const char* r = std::getenv("PRINCESS_ASSET_ROOT"); r && *r) return r;
  char* base = SDL_GetBasePath();
  const std::filesystem::path here =
      base ? std::filesystem::path(base) : std::filesystem::path(".");
  SDL_free(base);
  const std::filesystem::path installed = here / PRINCESS_INSTALLED_ASSETS;
  std::error_code ec;
  for (const std::filesystem::path& p : {here / "assets", installed}) {
    if (std::filesystem::is_directory(p / "UI", ec)) return p.lexically_normal();
  }
  Log("No assets next to the program (" + (here / "assets").string() + ") or installed (" +
      installed.lexically_normal().string() +
      "); set PRINCESS_ASSET_ROOT to the folder that holds them");
  return here / "assets";
}

// "W H" of the window when the game last closed; sizes out of reason are ignored.
void ReadWindowSize(const std::filesystem::path& file, int& w, int& h) {
  std::ifstream in(file);
  int rw = 0, rh = 0;
  if (in >> rw >> rh && rw >= 64 && rh >= 64 && rw <= 8192 && rh <= 8192) {
    w = rw;
    h = rh;
  }
}

void WriteWindowSize(const std::filesystem::path& file, int w, int h) {
  std::ofstream out(file, std::ios::trunc);
  out << w << ' ' << h << '\n';
  if (!out) Log("Window size not remembered: " + file.string() + " not written");
}

// The GL driver's own name for the current context ("llvmpipe (LLVM 15.0.6, 256 bits)").
std::string GlRendererName() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

const char* DriverName(const std::string& r) {
  if (r == "opengl") return "opengl";
  if (r == "software") return "software";
  return "opengles2";
}
}  // namespace

namespace {
// Callbacks of one kind, safe to add to or remove from while they run: each function has
// its own heap cell (its address survives the list growing), and removed ones are only
// marked until the outermost pass is over, so a callback may remove itself or another.
template <class Sig>
class CallbackList {
 public:
  void Add(uint64_t id, std::function<Sig> fn) {
    entries_.push_back({id, std::make_unique<std::function<Sig>>(std::move(fn))});
  }
  void Remove(uint64_t id) {
    for (auto& e : entries_)
      if (e.id == id) e.id = 0;
    if (depth_ == 0) {
      Compact();
    } else {
      dirty_ = true;
    }
  }
  bool Has(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
  }
  template <class... Args>
  void Run(Args&... args) {
    struct Depth {
      CallbackList& list;
      explicit Depth(CallbackList& l) : list(l) { ++list.depth_; }
      ~Depth() {
        if (--list.depth_ == 0 && list.dirty_) list.Compact();
      }
    } depth(*this);
    // Ones added during the pass wait for the next.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].id != 0) (*entries_[i].fn)(args...);
  }

 private:
  struct Entry {
    uint64_t id;
    std::unique_ptr<std::function<Sig>> fn;
  };
  void Compact() {
    dirty_ = false;
    std::vector<Entry> keep, dead;
    for (auto& e : entries_) (e.id != 0 ? keep : dead).push_back(std::move(e));
    entries_ = std::move(keep);
    // `dead` goes last, once the list is whole again: what the functions hold may
    // remove more in their destructors.
  }
  std::vector<Entry> entries_;
  int depth_ = 0;
  bool dirty_ = false;
};
}  // namespace

struct EngineCallbacks {
  using Filter = std::function<bool(const InputEvent&)>;
  uint64_t lastId = 0;
  CallbackList<void()> betweenFrames, frameHooks;
  CallbackList<void(DrawList&)> overlays;
  uint64_t filterId = 0;
  // Shared so that a filter being called stays alive if it is removed meanwhile.
  std::shared_ptr<const Filter> filter;

  void Remove(CallbackHandle::Kind kind, uint64_t id);
  bool Has(CallbackHandle::Kind kind, uint64_t id) const;
  // Whether the current filter keeps `e` from the game.
  bool Filtered(const InputEvent& e) const {
    std::shared_ptr<const Filter> f = filter;
    return f && (*f)(e);
  }
};

void EngineCallbacks::Remove(CallbackHandle::Kind kind, uint64_t id) {
  switch (kind) {
    case CallbackHandle::Kind::BetweenFrames:
      betweenFrames.Remove(id);
      break;
    case CallbackHandle::Kind::Overlay:
      overlays.Remove(id);
      break;
    case CallbackHandle::Kind::FrameHook:
      frameHooks.Remove(id);
      break;
    case CallbackHandle::Kind::InputFilter:
      if (filterId == id) {
        std::shared_ptr<const Filter> old = std::move(filter);
        filter = nullptr;
        filterId = 0;
      }
      break;
  }
}

bool EngineCallbacks::Has(CallbackHandle::Kind kind, uint64_t id) const {
  switch (kind) {
    case CallbackHandle::Kind::BetweenFrames:
      return betweenFrames.Has(id);
    case CallbackHandle::Kind::Overlay:
      return overlays.Has(id);
    case CallbackHandle::Kind::FrameHook:
      return frameHooks.Has(id);
    case CallbackHandle::Kind::InputFilter:
      return filterId == id && filter;
  }
  return false;
}

CallbackHandle::CallbackHandle(CallbackHandle&& other) noexcept
    : owner_(std::move(other.owner_)), kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}

CallbackHandle& CallbackHandle::operator=(CallbackHandle&& other) noexcept {
  if (this != &other) {
    Reset();
    owner_ = std::move(other.owner_);
    kind_ = other.kind_;
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void CallbackHandle::Reset() {
  if (id_ == 0) return;
  const uint64_t id = std::exchange(id_, 0);
  if (auto owner = std::exchange(owner_, {}).lock()) owner->Remove(kind_, id);
}

bool CallbackHandle::active() const {
  auto owner = owner_.lock();
  return id_ != 0 && owner && owner->Has(kind_, id_);
}

CallbackHandle Engine::AddBetweenFrames(std::function<void()> fn) {
  if (!fn) return {};
  uint64_t id = ++callbacks_->lastId;
  callbacks_->betweenFrames.Add(id, std::move(fn));
  return CallbackHandle(callbacks_, CallbackHandle::Kind::BetweenFrames, id);
}

CallbackHandle Engine::AddOverlay(std::function<void(DrawList&)> fn) {
  if (!fn) return {};
  uint64_t id = ++callbacks_->lastId;
  callbacks_->overlays.Add(id, std::move(fn));
  return CallbackHandle(callbacks_, CallbackHandle::Kind::Overlay, id);
}

CallbackHandle Engine::AddFrameHook(std::function<void()> fn) {
  if (!fn) return {};
  uint64_t id = ++callbacks_->lastId;
  callbacks_->frameHooks.Add(id, std::move(fn));
  return CallbackHandle(callbacks_, CallbackHandle::Kind::FrameHook, id);
}

CallbackHandle Engine::SetInputFilter(std::function<bool(const InputEvent&)> fn) {
  if (!fn) {
    callbacks_->Remove(CallbackHandle::Kind::InputFilter, callbacks_->filterId);
    return {};
  }
  uint64_t id = ++callbacks_->lastId;
  std::shared_ptr<const EngineCallbacks::Filter> old = std::move(callbacks_->filter);
  callbacks_->filter = std::make_shared<const EngineCallbacks::Filter>(std::move(fn));
  callbacks_->filterId = id;
  return CallbackHandle(callbacks_, CallbackHandle::Kind::InputFilter, id);
}

Engine* Engine::Get() {
  return g_engine;
}

Engine::Engine(const EngineOptions& options)
    : options_(options),
      prefs_([](std::string_view line) { Log(line); }),
      callbacks_(std::make_shared<EngineCallbacks>()),
      previous_(g_engine) {
  g_engine = this;
#ifdef __GLIBC__
  // Decoded pictures (a megabyte and more each) come and go with every scene, on worker
  // threads: mapped on their own they return to the system when freed, instead of staying
  // in a thread's heap once the allocator raises its threshold after the first free.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
  dataDir_ = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (dataDir_.empty()) {
    Log("There is no folder for the game's data: HOME is not set and the current folder is "
        "gone. Set HOME or XDG_DATA_HOME, or start with --data-dir DIR.");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  OpenLogFile(dataDir_ / "princess.log");
  photos_ = std::make_unique<PhotoWriter>(dataDir_ / "Screenshot");

  // What the options decide beats the environment; the environment only fills in what
  // they leave open (the window's video and audio drivers, a renderer not asked for).
  if (options.headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  // The renderer: the option's, else SDL_RENDER_DRIVER's, else the fastest that draws
  // correctly here (chosen once the GL driver can be asked its name).
  const char* fromEnv = SDL_getenv("SDL_RENDER_DRIVER");
  std::string driverName, why;
  if (!options.renderer.empty()) {
    driverName = DriverName(options.renderer);
    why = "asked for";
  } else if (fromEnv && *fromEnv) {
    driverName = fromEnv;
    why = "from SDL_RENDER_DRIVER";
  }
  const bool chooseByMeasure = driverName.empty();
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, chooseByMeasure ? "opengl" : driverName.c_str(),
                          SDL_HINT_OVERRIDE);
  const bool software = SDL_strcasecmp(driverName.c_str(), "software") == 0;
  // A driver chosen by hint stops batching unless asked to keep it.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Fingers drive the pointer themselves (TouchPointer); SDL's emulation either way would
  // double every tap.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  skeleton::SetLogHandler([](skeleton::LogLevel, std::string_view line) { Log(line); });
  world_ = std::make_unique<World>();
  systems_ = std::make_unique<EngineSystems>(*this);
  Services& services = world_->services();
  services.engine = this;
  services.prefs = &prefs_;
  services.assets = &assets_;
  services.input = &input_;
  services.audio = &systems_->audio();
  services.photos = photos_.get();
  world_->time.fixedStep = options.fixedDt;
  if (options.fixedDt) SeedFreshParticleSeeds(0x5eed0f1c1a1f1e5ULL);
  world_->SetPreloader([this](const std::vector<std::string>& paths) -> std::function<float()> {
    // Fixed steps repeat exactly: the frame a load ends on counts its pictures, not time.
    Assets::PreloadPlan plan;
    plan.fixedSteps = world_->time.fixedStep;
    return assets_.Preload(paths, plan);
  });
  world_->SetSceneBuilt([this](const std::string& scene) {
    LearnMainThreadDecodes();
    builtScene_ = scene;
    assets_.ReleaseUnused(SceneRegistry::Get().AssetsOf(scene, *world_));
  });
  assets_.SetRoot(options.assetRoot.empty() ? DefaultAssetRoot() : options.assetRoot);

  if (options.openPrefs) {
    // The kill test reads what each commit wrote; write(2) reaches the kernel at once, so
    // a SIGKILL loses no line of a commit that returned.
    if (const char* j = std::getenv("PRINCESS_COMMIT_JOURNAL"); j && *j) {
      const int fd = ::open(j, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd >= 0) {
        auto owned = std::shared_ptr<int>(new int(fd), [](int* p) {
          ::close(*p);
          delete p;
        });
        prefs_.SetJournal([owned](std::string_view line) {
          std::string text(line);
          text += '\n';
          if (::write(*owned, text.data(), text.size()) < 0) return;
        });
      } else {
        Log(std::string("Commit journal ") + j + " not opened");
      }
    }
    prefs_.Open(dataDir_ / "prefs.sqlite");
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log(std::string("SDL couldn't start: ") + SDL_GetError());
    return;
  }
  // Without a display SDL may still start on a driver that shows nothing: a window there
  // would run unseen for ever.
  if (const char* video = SDL_GetCurrentVideoDriver();
      !options.headless && video &&
      (SDL_strcasecmp(video, "offscreen") == 0 || SDL_strcasecmp(video, "dummy") == 0)) {
    Log(std::string("No display to open a window on (the only video driver is \"") + video + "\")");
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) Log(std::string("Fonts unavailable: ") + TTF_GetError());

  int w = options.width, h = options.height;
  Uint32 flags = 0;
  if (!options.headless && options.rememberSize) ReadWindowSize(dataDir_ / "window-size", w, h);
  if (!options.headless) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && h > usable.h * 9 / 10) {
      h = usable.h * 9 / 10;
      w = h * options.width / options.height;
    }
  }
  Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
  if (!options.headless && !options.unpaced) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  auto open = [&](bool soft) {
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, flags | (soft ? 0u : static_cast<Uint32>(SDL_WINDOW_OPENGL)));
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(
        window_, -1, rendererFlags | (soft ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    if (renderer_) return true;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  };
  bool opened = open(software);
  if (chooseByMeasure) {
    // Measured on Mesa's llvmpipe: SDL's desktop OpenGL renderer draws the same frames, pixel
    // for pixel, in about 0.84 of the OpenGL ES 2 renderer's time. Elsewhere (a GPU, a
    // phone) nothing was measured, so the OpenGL ES 2 renderer stays.
    const std::string gl = opened ? GlRendererName() : "";
    if (opened && gl.find("llvmpipe") != std::string::npos) {
      why = "chosen: " + gl + " draws faster through it";
    } else {
      if (opened) {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
      }
      SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
      opened = open(false);
      why = "chosen: the default";
    }
  }
  if (!opened) {
    const std::string error = SDL_GetError();
    if (software) {
      Log("No window or renderer: " + error);
      return;
    }
    // A machine without working OpenGL still plays, drawn by the CPU.
    Log("No " + (chooseByMeasure ? std::string("OpenGL") : driverName) + " renderer (" + error +
        "); falling back to the software renderer");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    if (!open(true)) {
      Log(std::string("No window or renderer: ") + SDL_GetError());
      return;
    }
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    Log(std::string("Renderer: ") + info.name + (why.empty() ? "" : " (" + why + ")"));
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const bool gl = SDL_strncasecmp(info.name, "opengl", 6) == 0;
    // Offscreen, llvmpipe queues every frame's commands until something waits for them: a
    // whole run's frames pile up in memory and no timing means anything.
    if (options.headless && gl)
      finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  assets_.SetRenderer(renderer_);
  if (options.audio) systems_->OpenAudio();
  UpdateViewport();
  lastCounter_ = SDL_GetPerformanceCounter();
}

Engine::~Engine() {
  if (window_ && !options_.headless && options_.rememberSize && windowW_ > 0 && windowH_ > 0)
    WriteWindowSize(dataDir_ / "window-size", windowW_, windowH_);
  // The world goes first: its objects may still talk to audio and assets.
  world_.reset();
  // Photos asked for are written before the log closes.
  photos_.reset();
  systems_.reset();
  shots_.clear();
  assets_.Clear();
  prefs_.Close();
  if (white_) SDL_DestroyTexture(white_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  // The drivers the options forced end with this engine; the next one decides its own.
  if (options_.headless) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  CloseLogFile();
  g_engine = previous_;
}

tween::Manager& Engine::tweens() {
  return systems_->tweens();
}
AudioSystem& Engine::audio() {
  return systems_->audio();
}

SDL_Texture* Engine::whiteTexture() {
  if (!white_ && renderer_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 px = 0xFFFFFFFFu;
    if (white_) {
      SDL_UpdateTexture(white_, nullptr, &px, 4);
      Texture::MarkWhite(white_);
    }
  }
  return white_;
}

float Engine::canvasScale() const {
  if (viewport_.w <= 0 || viewport_.h <= 0) return 1.0f;
  const float byHeight = static_cast<float>(viewport_.h) / kCanvasHeight;
  if (options_.upright) return byHeight;
  return std::min(byHeight, static_cast<float>(viewport_.w) / kCanvasWidth);
}

float Engine::canvasWidth() const {
  if (viewport_.w <= 0 || viewport_.h <= 0) return static_cast<float>(kCanvasWidth);
  // Worked out from the pixels, so that the upright form keeps its old value exactly.
  if (options_.upright || canvasScale() * kCanvasWidth < static_cast<float>(viewport_.w))
    return static_cast<float>(kCanvasHeight) * static_cast<float>(viewport_.w) /
           static_cast<float>(viewport_.h);
  return static_cast<float>(kCanvasWidth);
}

float Engine::canvasHeight() const {
  if (options_.upright || viewport_.w <= 0 || viewport_.h <= 0 ||
      canvasScale() * kCanvasHeight >= static_cast<float>(viewport_.h))
    return static_cast<float>(kCanvasHeight);
  return static_cast<float>(kCanvasWidth) * static_cast<float>(viewport_.h) /
         static_cast<float>(viewport_.w);
}

void Engine::ResizeWindow(int width, int height) {
  if (!window_ || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_, width, height);
  UpdateViewport();
}

void Engine::SetUpright(bool upright) {
  options_.upright = upright;
  UpdateViewport();
}

void Engine::UpdateViewport() {
  if (!renderer_) return;
  SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
  int vw = outW_, vh = outH_;
  if (options_.upright) {
    // Very wide or very narrow windows get bars so the portrait layout still fits.
    constexpr float kMinAspect = 0.4f, kMaxAspect = 0.75f;
    float aspect = outH_ > 0 ? static_cast<float>(outW_) / static_cast<float>(outH_) : 0.5f;
    if (aspect > kMaxAspect) vw = static_cast<int>(static_cast<float>(outH_) * kMaxAspect);
    if (aspect < kMinAspect) vh = static_cast<int>(static_cast<float>(outW_) / kMinAspect);
  }
  viewport_ = {(outW_ - vw) / 2, (outH_ - vh) / 2, vw, vh};
}

ViewTransform Engine::MainView() const {
  ViewTransform v;
  v.scale = canvasScale();
  v.offsetX = static_cast<float>(viewport_.x);
  v.offsetY = static_cast<float>(outH_ - viewport_.y - viewport_.h);
  v.targetHeight = outH_;
  return v;
}

void Engine::PollEvents() {
  input_.BeginFrame();
  int winW = outW_, winH = outH_;
  if (window_) SDL_GetWindowSize(window_, &winW, &winH);
  float sx = winW > 0 ? static_cast<float>(outW_) / static_cast<float>(winW) : 1.0f;
  float sy = winH > 0 ? static_cast<float>(outH_) / static_cast<float>(winH) : 1.0f;
  auto toScreenF = [&](float x, float y) {
    return Vec2{x * sx - static_cast<float>(viewport_.x),
                static_cast<float>(viewport_.y + viewport_.h) - y * sy};
  };
  auto toScreen = [&](int x, int y) {
    return toScreenF(static_cast<float>(x), static_cast<float>(y));
  };
  auto feed = [this](const InputEvent& ie) {
    if (!callbacks_->Filtered(ie)) input_.Apply(ie);
  };
  // Mouse events that a touch made (some systems emulate regardless of the hint), and any
  // mouse press or move while a finger holds the pointer, would be a second pointer.
  auto touchMouse = [this](Uint32 which) { return which == SDL_TOUCH_MOUSEID || touch_.active(); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent ie{};
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        continue;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          UpdateViewport();
          if (window_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP))
            SDL_GetWindowSize(window_, &windowW_, &windowH_);
        }
        continue;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || touchMouse(e.button.which)) continue;
        ie = {InputEvent::Kind::PointerDown, toScreen(e.button.x, e.button.y)};
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || touchMouse(e.button.which)) continue;
        ie = {InputEvent::Kind::PointerUp, toScreen(e.button.x, e.button.y)};
        break;
      case SDL_MOUSEMOTION:
        if (touchMouse(e.motion.which)) continue;
        ie = {InputEvent::Kind::PointerMove, toScreen(e.motion.x, e.motion.y)};
        break;
      case SDL_MOUSEWHEEL: {
        // Touchpads and smooth wheels turn by fractions of a notch: take those when SDL has
        // them. A wheel the system flips ("natural" scrolling) stays flipped: the person
        // chose it.
#if SDL_VERSION_ATLEAST(2, 0, 18)
        Vec2 turn{e.wheel.preciseX, e.wheel.preciseY};
#else
        Vec2 turn{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
#endif
        if (turn == Vec2{}) continue;
        int mx = 0, my = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        mx = e.wheel.mouseX;
        my = e.wheel.mouseY;
#else
        SDL_GetMouseState(&mx, &my);
#endif
        ie = InputEvent::WheelAt(toScreen(mx, my), turn);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && window_ && !options_.headless) {
          if (e.key.repeat == 0) {
            const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
          continue;
        }
        if (e.key.repeat) continue;
        ie = {InputEvent::Kind::KeyDown,
              {},
              e.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.key.keysym.sym};
        break;
      case SDL_KEYUP:
        ie = {InputEvent::Kind::KeyUp,
              {},
              e.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : e.key.keysym.sym};
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) continue;  // a mouse posing as a finger
        using Phase = TouchPointer::Phase;
        const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                            : e.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
        // Finger places are fractions of the window; the id tells the fingers apart.
        const Vec2 at = toScreenF(e.tfinger.x * static_cast<float>(winW),
                                  e.tfinger.y * static_cast<float>(winH));
        for (const InputEvent& te : touch_.Translate(phase, e.tfinger.fingerId, at)) feed(te);
        continue;
      }
      default:
        continue;
    }
    feed(ie);
  }
  input_.ApplyQueued([this](const InputEvent& queued) { return callbacks_->Filtered(queued); });
}

void Engine::Frame() {
  // Time.
  Uint64 now = SDL_GetPerformanceCounter();
  float measured =
      static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  world_->time.Advance(measured);

  PollEvents();
  callbacks_->betweenFrames.Run();
  world_->RunStarts();
  if (systems_) systems_->BeforeUpdate();
  world_->RunUpdates();
  world_->RunRoutines();
  callbacks_->frameHooks.Run();
  if (systems_) systems_->AfterRoutines();
  world_->RunLateUpdates();
  world_->EndFrame();
  Draw();
  if (prefs_.IsOpen() || prefs_.ReopenPending()) prefs_.CommitIfDirty();
  LearnMainThreadDecodes();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 end = SDL_GetPerformanceCounter();
  lastFrame_.draw = static_cast<double>(drawTicks_) / freq;
  lastFrame_.work = static_cast<double>(end - now - drawTicks_) / freq;
  lastFrame_.drawCalls = drawList_.stats().drawCalls;
  lastFrame_.triangles = drawList_.stats().triangles;
  lastFrame_.screens =
      outW_ > 0 && outH_ > 0 ? drawList_.stats().pixels / (static_cast<double>(outW_) * outH_) : 0;
  lastFrame_.scene = world_->activeSceneName();

  // Pacing in a window that the display doesn't pace; headless and unpaced runs go as fast
  // as they can.
  int target = world_->time.targetFrameRate;
  if (!options_.headless && !options_.unpaced && !vsync_ && target > 0) {
    double budget = 1.0 / target;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
}

void Engine::LearnMainThreadDecodes() {
  // What the last scene let go of goes a few textures a frame.
  const bool freeing = assets_.releasedCount() > 0;
  assets_.FreeReleased();
#ifdef __GLIBC__
  // The last of a scene's pictures gone: the allocator gives the freed pages back, or a
  // whole play keeps every scene's high-water mark resident.
  if (freeing && assets_.releasedCount() == 0) malloc_trim(0);
#endif
  std::vector<std::string> decoded = assets_.TakeMainThreadDecodes();
  mainThreadDecodes_ += decoded.size();
  if (builtScene_.empty() || decoded.empty()) return;
  if (decodeLogged_.insert(builtScene_).second)
    Log("Scene '" + builtScene_ + "' decoded " + std::to_string(decoded.size()) +
        " images on the main thread (first \"" + decoded.front() +
        "\"); its preload list misses them");
}

void Engine::Draw() {
  drawTicks_ = 0;
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  drawList_.Reset(MainView());
  drawList_.SetPlain(options_.plainDrawing);
  BuildDrawList(*world_, drawList_);
  callbacks_->overlays.Run(drawList_);
  const Uint64 drawStart = SDL_GetPerformanceCounter();
  // One clear, in the canvas colour when the canvas fills the target; a filled rectangle
  // only for the canvas between bars, and none where a picture hides the canvas anyway.
  auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  const bool bars = options_.plainDrawing || viewport_.x > 0 || viewport_.y > 0 ||
                    viewport_.w < outW_ || viewport_.h < outH_;
  const bool hidden = !options_.plainDrawing && drawList_.Covers(viewport_);
  // A plain colour over the whole target is the clear itself, which costs next to nothing.
  std::optional<SDL_Color> backdrop;
  if (hidden && !bars) backdrop = drawList_.TakeBackdrop(viewport_);
  if (backdrop) SDL_SetRenderDrawColor(renderer_, backdrop->r, backdrop->g, backdrop->b, 255);
  // The bars beside a letterboxed scene take the scene's own colour, not black.
  else
    SDL_SetRenderDrawColor(renderer_, u8(clearColor.r), u8(clearColor.g), u8(clearColor.b), 255);
  SDL_RenderClear(renderer_);
  if (bars && !hidden) {
    SDL_SetRenderDrawColor(renderer_, u8(clearColor.r), u8(clearColor.g), u8(clearColor.b), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &viewport_);
  }
  drawList_.Submit(renderer_);
  for (const auto& path : shots_) {
    std::vector<uint8_t> rgb(static_cast<size_t>(viewport_.w) * static_cast<size_t>(viewport_.h) *
                             3);
    if (SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGB24, rgb.data(),
                             viewport_.w * 3) == 0) {
      if (WritePng(path, rgb.data(), viewport_.w, viewport_.h, 3)) ++shotsWritten_;
    } else
      Log(std::string("Screenshot failed: ") + SDL_GetError());
  }
  shots_.clear();
  SDL_RenderPresent(renderer_);
  if (finishFrame_) finishFrame_();
  drawTicks_ = SDL_GetPerformanceCounter() - drawStart;
}

bool Engine::RenderToRgb(int w, int h, uint32_t layerMask, Color background,
                         std::vector<uint8_t>& out) {
  if (!renderer_ || w <= 0 || h <= 0) return false;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    Log(std::string("No off-screen target: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  SDL_SetRenderDrawColor(renderer_, u8(background.r), u8(background.g), u8(background.b), 255);
  SDL_RenderClear(renderer_);
  DrawList list;
  ViewTransform v;
  // The canvas as the screen shows it, at the target's height.
  v.scale = static_cast<float>(h) / canvasHeight();
  v.targetHeight = h;
  list.Reset(v);
  BuildDrawList(*world_, list, layerMask);
  list.Submit(renderer_);
  bool ok = ReadRgb(renderer_, w, h, out);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  return ok;
}

}  // namespace engine
