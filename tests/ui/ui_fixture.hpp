#pragma once
// A headless engine with a canvas and an event system, and helpers that build boxes, fake
// the pointer through the engine's input path and read the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_image.hpp"
#include "tests/support/headless_engine.hpp"

namespace uitest {

using namespace engine;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// Whether two colours are within `tol` per channel (rasterisers round differently).
inline bool Near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(752, 1336); }
  void TearDown() override { Stop(); }

  void Start(int width, int height) {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("ui-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    eng = test::StartHeadless({.dataDir = dir_, .width = width, .height = height});
    ASSERT_TRUE(eng->ok());
    eng->clearColor = {0, 0, 0, 1};
    canvasObject = world().CreateUIObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    eventSystem = world().CreateObject("EventSystem")->AddComponent<EventSystem>();
    canvas->Refresh();
  }

  void Stop() {
    eng.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  World& world() { return eng->world(); }

  // An interface object covering `r` (canvas units) measured from the parent's lower-left
  // corner (the canvas: the screen's lower-left).
  GameObject* Box(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* o = world().CreateUIObject(name, parent ? parent : canvasObject);
    Transform& t = o->transform();
    t.SetAnchors({0, 0}, {0, 0});
    t.SetPivot({0, 0});
    t.SetSizeDelta({r.w, r.h});
    t.SetAnchoredPosition({r.x, r.y});
    return o;
  }
  Image* ImageBox(const std::string& name, Rect r, Color c, GameObject* parent = nullptr) {
    Image* img = Box(name, r, parent)->AddComponent<Image>();
    img->SetColor(c);
    return img;
  }
  // A button with a plain image; clicks are counted in `clicks` under its name.
  Button* ButtonBox(const std::string& name, Rect r, GameObject* parent = nullptr) {
    Image* img = ImageBox(name, r, {1, 1, 1, 1}, parent);
    Button* b = img->gameObject().AddComponent<Button>();
    b->colors.fadeDuration = 0;
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }

  // Pointer events at canvas points, for the next frame.
  void Inject(InputEvent::Kind kind, Vec2 canvasPoint) {
    eng->input().Inject({kind, eng->CanvasToScreen(canvasPoint)});
  }
  void Press(Vec2 p) { Inject(InputEvent::Kind::PointerDown, p); }
  void Move(Vec2 p) { Inject(InputEvent::Kind::PointerMove, p); }
  void Release(Vec2 p) { Inject(InputEvent::Kind::PointerUp, p); }
  // The mouse wheel at a canvas point: `notches` away from the person, `sideways` right.
  void Wheel(Vec2 p, float notches, float sideways = 0) {
    eng->input().Inject(InputEvent::WheelAt(eng->CanvasToScreen(p), {sideways, notches}));
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  void Tap(Vec2 p) {
    Press(p);
    Frames();
    Release(p);
    Frames();
  }
  // Press at `from`, then one move per frame in `steps` equal steps to `to`; release there.
  void DragGesture(Vec2 from, Vec2 to, int steps, bool release = true) {
    Press(from);
    Frames();
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Move(from + (to - from) * t);
      Frames();
    }
    if (release) {
      Release(to);
      Frames();
    }
  }

  GameObject* selected() const {
    EventSystem* es = EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
  }

  // The screen as the engine draws it (canvas scaled by height), over black.
  std::vector<uint8_t> Render() {
    std::vector<uint8_t> px;
    EXPECT_TRUE(
        eng->RenderToRgb(eng->screenWidth(), eng->screenHeight(), 0xFFFFFFFFu, {0, 0, 0, 1}, px));
    return px;
  }
  // The pixel under a canvas point of a Render().
  Rgb PixelAt(const std::vector<uint8_t>& px, Vec2 canvasPoint) const {
    Vec2 s = eng->CanvasToScreen(canvasPoint);
    int w = eng->screenWidth(), h = eng->screenHeight();
    int x = std::clamp(static_cast<int>(s.x), 0, w - 1);
    int y = std::clamp(h - 1 - static_cast<int>(s.y), 0, h - 1);
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
    return {px[i], px[i + 1], px[i + 2]};
  }

  // A sprite of w x h pixels; `rgba(x, y)` gives 0xRRGGBBAA with y = 0 the top row.
  std::shared_ptr<Sprite> MakeSprite(int w, int h, const std::function<uint32_t(int, int)>& rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto alpha = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t c = rgba(x, y);
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>(c >> 24);
        p[1] = static_cast<uint8_t>(c >> 16);
        p[2] = static_cast<uint8_t>(c >> 8);
        p[3] = static_cast<uint8_t>(c);
        (*alpha)[static_cast<size_t>(y * w + x)] = p[3];
      }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture =
        std::make_shared<Texture>(SDL_CreateTextureFromSurface(eng->renderer(), s), w, h);
    SDL_FreeSurface(s);
    sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    sprite->alpha = alpha;
    sprite->alphaStride = w;
    return sprite;
  }

  std::unique_ptr<Engine> eng;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
  std::vector<std::string> clicks;

 private:
  std::filesystem::path dir_;
};

}  // namespace uitest
