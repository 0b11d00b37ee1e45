#pragma once
// A headless game over the generated art, a fresh data folder and a native host that
// records its calls, with helpers that enter a chooser scene as the program's --scene does
// and play pointer events through the engine's input path (canvas points, y from the top,
// the way scripts give them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui_canvas.hpp"
#include "game/base/look_record.hpp"
#include "game/shell/app.hpp"
#include "skeleton/skeleton.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/support/headless_engine.hpp"

namespace chaintest {

inline std::filesystem::path RealAssetRoot() {
  const char* env = std::getenv("PRINCESS_ASSET_ROOT");
  return env ? std::filesystem::path(env) : std::filesystem::path();
}

class ChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("chain-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(dir);
    static const bool registered = [] {
      game::RegisterScenes();
      return true;
    }();
    (void)registered;
    hostCalls.answers["isAdOpen"] = false;
    Start();
  }
  void TearDown() override {
    eng.reset();
    engine::SetLogToStderr(true);
    std::filesystem::remove_all(dir);
  }
  // A new engine over the same data folder: what a restart of the app keeps.
  void Start(std::filesystem::path assetRoot = {}) {
    eng = test::StartHeadless({.dataDir = dir / "data",
                               .assetRoot = std::move(assetRoot),
                               .width = screenWidth,
                               .height = screenHeight,
                               .prefs = true,
                               .audio = true});
    ASSERT_TRUE(eng->ok());
    eng->world().services().host = &hostCalls;
  }
  void Restart() {
    eng.reset();
    Start();
  }
  // An asset root that mirrors the generated one (links) without the listed files.
  std::filesystem::path RootWithout(const std::set<std::string>& missing) {
    namespace fs = std::filesystem;
    fs::path real = RealAssetRoot(), mirror = dir / "assets";
    for (const auto& e : fs::recursive_directory_iterator(real)) {
      fs::path rel = fs::relative(e.path(), real);
      if (e.is_directory())
        fs::create_directories(mirror / rel);
      else if (!missing.count(rel.generic_string()))
        fs::create_symlink(e.path(), mirror / rel);
    }
    return mirror;
  }

  // The screen of the next Start(), in pixels.
  int screenWidth = 752, screenHeight = 1336;

  engine::World& world() { return eng->world(); }
  engine::PreferenceStore& prefs() { return eng->prefs(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  // Runs frames until `done` holds (at most `limit`); false if it never did. Background
  // loads take wall time, so a scene change is waited for, not counted in frames.
  template <class F>
  bool FramesUntil(F done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      eng->Frame();
    }
    return done();
  }
  bool WaitForScene(const char* name) {
    return FramesUntil([&] { return world().activeSceneName() == name; });
  }
  // The hub and the audio manager first, then the scene, as "--scene NAME" does.
  void Enter(const char* scene) {
    {
      engine::World::BuildScope scope(world());
      game::BuildStartupObjects(world());
    }
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Frames(2);
  }

  // Pointer events at canvas points (x from the left, y from the top), for the next frame.
  engine::Vec2 Screen(float x, float yTop) const {
    return eng->CanvasToScreen({x, eng->canvasHeight() - yTop});
  }
  void Pointer(engine::InputEvent::Kind k, float x, float yTop) {
    eng->input().Inject({k, Screen(x, yTop)});
  }
  void Tap(float x, float yTop) {
    Pointer(engine::InputEvent::Kind::PointerDown, x, yTop);
    Frames(1);
    Pointer(engine::InputEvent::Kind::PointerUp, x, yTop);
    Frames(1);
  }
  // Taps the middle of an interface object.
  void TapObject(const engine::GameObject& o) {
    engine::Vec2 p = o.transform().position().xy();
    Tap(p.x, eng->canvasHeight() - p.y);
  }
  // Scrolls the row `content` so that its button `b` starts `inset` units into view, then
  // taps it.
  void TapInRow(engine::GameObject& content, engine::GameObject& b, float inset = 20) {
    engine::Canvas::ForceUpdateCanvases(world());
    const float left = b.transform().localPosition().x - b.transform().rectSize().x / 2;
    content.transform().SetLocalPosition({inset - left, 0, 0});
    Frames(1);
    TapObject(b);
  }
  // Down at the first point, one move a frame in `steps` steps to the second, up there.
  void Drag(float x1, float y1, float x2, float y2, int steps = 12) {
    Pointer(engine::InputEvent::Kind::PointerDown, x1, y1);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Pointer(engine::InputEvent::Kind::PointerMove, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
      Frames(1);
    }
    Pointer(engine::InputEvent::Kind::PointerUp, x2, y2);
    Frames(1);
  }
  // A drag on a wheel centred at (cx, cyTop): along the chord from `fromDeg` to `toDeg`
  // (degrees clockwise from the top) at `radius` from the centre.
  void TurnWheel(float cx, float cyTop, float fromDeg, float toDeg, float radius = 170) {
    auto at = [&](float deg, float& x, float& y) {
      float r = deg * 3.14159265f / 180.0f;
      x = cx + radius * std::sin(r);
      y = cyTop - radius * std::cos(r);
    };
    float x1, y1, x2, y2;
    at(fromDeg, x1, y1);
    at(toDeg, x2, y2);
    Drag(x1, y1, x2, y2, 16);
  }

  static const skeleton::Color& SlotColor(skeleton::Skeleton& sk, const char* slot) {
    return sk.FindSlot(slot)->color;
  }
  static std::string Shown(skeleton::Skeleton& sk, const char* slot) {
    const skeleton::Attachment* a = sk.FindSlot(slot)->attachment;
    return a ? a->name() : std::string();
  }
  static bool Near(const skeleton::Color& c, engine::Color e) {
    return std::fabs(c.r - e.r) < 1e-4f && std::fabs(c.g - e.g) < 1e-4f &&
           std::fabs(c.b - e.b) < 1e-4f && std::fabs(c.a - e.a) < 1e-4f;
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> eng;
  gametest::RecordingHost hostCalls;
};

}  // namespace chaintest
