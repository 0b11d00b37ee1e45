/*
 * Runs a headless engine frame by frame and checks what comes out: pixels, canvas geometry, input
 * events, script checks, particles, audio and callbacks. Each test calls Start to build an engine
 * over its own temporary directory, sets up objects, scripts or handles, then steps eng->Frame()
 * and looks at the result. Work queued or injected before a Frame call shows its effect after it,
 * so that order matters throughout. TearDown destroys the engine before deleting its directory.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio_source.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "engine/script.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

// Fills a canvas rectangle with one colour.
struct Block : Behaviour<Block>, Drawable {
  Rect r;
  Color c;
  void Draw(DrawList& list) override {
    // Corners run lower left, upper left, upper right, lower right, in canvas units with y up. The
    // texture is plain white, so the colour alone decides what is seen.
    Vec2 q[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.Quad(Engine::Get()->whiteTexture(), q, 0, 0, 1, 1, c);
  }
};

class EngineFrameTest : public ::testing::Test {
 protected:
  // Called by each test rather than from SetUp, so that a test can choose its screen size. The
  // default size equals the reference canvas, which makes one canvas unit one pixel.
  void Start(int w = 752, int h = 1336) {
    dir = std::filesystem::temp_directory_path() /
          ("engine-frame-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, so stored values and old screenshots cannot
    // affect this one.
    std::filesystem::remove_all(dir);
    eng = test::StartHeadless({.dataDir = dir, .width = w, .height = h, .audio = true});
    ASSERT_TRUE(eng->ok());
  }
  void TearDown() override {
    // Harmless when the test has already reset the engine itself.
    eng.reset();
    std::filesystem::remove_all(dir);
  }
  Block* AddBlock(Rect r, Color c) {
    auto* b = eng->world().CreateObject("block")->AddComponent<Block>();
    b->r = r;
    b->c = c;
    return b;
  }
  std::filesystem::path dir;
  std::unique_ptr<Engine> eng;
};

// Reads one pixel of a PNG (x from the left, y from the top).
SDL_Color PixelAt(const std::filesystem::path& png, int x, int y, int* w = nullptr,
                  int* h = nullptr) {
  SDL_Surface* raw = IMG_Load(png.c_str());
  // An unreadable file leaves w and h untouched, so a caller that started them at 0 fails its size
  // check.
  if (!raw) return {0, 0, 0, 0};
  // RGBA32 fixes the byte order in memory as r, g, b, a on every platform, which the indexing
  // below relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (w) *w = s->w;
  if (h) *h = s->h;
  // Rows are pitch bytes apart, which can be more than 4 * w. x and y must lie inside the picture.
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  SDL_Color c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(s);
  return c;
}

TEST_F(EngineFrameTest, ScreenshotIsTheCanvasSizeWithYUp) {
  Start();
  AddBlock({0, 0, 376, 668}, {1, 0, 0, 1});  // lower-left quarter, red
  eng->QueueScreenshot(dir / "shot.png");
  eng->Frame();
  int w = 0, h = 0;
  // Image rows count from the top: y 1300 is about 36 canvas units above the bottom, inside the
  // 668-high block, while y 20 is far above it.
  SDL_Color ll = PixelAt(dir / "shot.png", 10, 1300, &w, &h);
  SDL_Color ur = PixelAt(dir / "shot.png", 700, 20);
  EXPECT_EQ(w, 752);
  EXPECT_EQ(h, 1336);
  EXPECT_GE(ll.r, 250);
  EXPECT_LE(ll.g, 5);
  EXPECT_LT(ur.r - ur.g, 60);  // the clear colour, not red
}

TEST_F(EngineFrameTest, OffscreenRenderReadsBackRgbOfTheAskedSize) {
  Start();
  AddBlock({0, 668, 752, 668}, {0, 0, 1, 1});  // upper half blue
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(eng->RenderToRgb(376, 668, 0xFFFFFFFFu, {0, 0, 0, 1}, rgb));
  ASSERT_EQ(rgb.size(), 376u * 668u * 3u);
  // Three bytes a pixel with the top row first, so index 2 is blue. Row 50 of 668 lies near canvas
  // y 1236, in the blue half that starts at 668.
  auto at = [&](int x, int y) {
    return &rgb[(static_cast<size_t>(y) * 376 + static_cast<size_t>(x)) * 3];
  };
  EXPECT_GE(at(100, 50)[2], 250);  // top rows: blue
  EXPECT_LE(at(100, 600)[2], 5);   // bottom rows: the black background
}

TEST_F(EngineFrameTest, CanvasWidthFollowsTheScreenAspect) {
  // The canvas fills the screen with the 752 x 1336 reference inside it; the upright form
  // holds it at 1336 high, between bars on shapes it does not take.
  struct Case {
    int w, h;
    // Upright takes the scale from the height alone. 1080 x 1920 gives a width of 1336 * 1080 /
    // 1920 = 751.5; 1920 x 1080 would give 2375 but is held to 1002.
    bool upright;
    // Scale is pixels per canvas unit. Without upright it is the smaller of w / 752 and h / 1336:
    // for 1080 x 1920 that is 1.4362 against 1.4371, so the width stays 752 and the height grows
    // to about 1336.9.
    float canvasW, canvasH, scale;
  } cases[] = {
      {752, 1336, false, 752, 1336, 1},
      {1080, 1920, false, 752, 752.0f * 1920 / 1080, 1080.0f / 752},
      {1080, 2340, false, 752, 752.0f * 2340 / 1080, 1080.0f / 752},
      {1536, 2048, false, 1336.0f * 1536 / 2048, 1336, 2048.0f / 1336},
      {1920, 1080, false, 1336.0f * 1920 / 1080, 1336, 1080.0f / 1336},
      {1080, 1920, true, 751.5f, 1336, 1920.0f / 1336},
      {1920, 1080, true, 1002, 1336, 1080.0f / 1336},  // 810 pixels between bars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.upright ? " upright" : ""));
    Start(c.w, c.h);
    eng->SetUpright(c.upright);
    EXPECT_NEAR(eng->canvasWidth(), c.canvasW, 0.01);
    EXPECT_NEAR(eng->canvasHeight(), c.canvasH, 0.01);
    EXPECT_NEAR(eng->canvasScale(), c.scale, 1e-5);
    // The round trip shows that both directions agree on scale, y flip and the offset of the bars.
    Vec2 back = eng->ScreenToCanvas(eng->CanvasToScreen({100, 200}));
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
    // The next Start deletes the same directory, so this engine has to be gone first.
    eng.reset();
  }
}

TEST_F(EngineFrameTest, ScriptEventsArriveOnTheirFrameInCanvasCoordinates) {
  Start();
  // The unreadable third line must not stop the lines after it from being played.
  InputScript s = InputScript::Parse(
      "# a comment\n"
      "2 click 100 200\n"
      "oops\n"
      "4 key back\n"
      "5 drag 0 0 10 0 2\n");
  std::vector<std::pair<long, InputEvent>> seen;
  for (long f = 0; f < 10; ++f) {
    // Feeding comes before Frame so that an event is seen on the frame its line names.
    s.Feed(*eng, f);
    eng->Frame();
    for (const auto& e : eng->input().events()) seen.push_back({f, e});
  }
  // Guards the indexing below. Seven is the least the script can yield: two for the click, one for
  // the key, four for the drag (down, two moves, up).
  ASSERT_GE(seen.size(), 7u);
  EXPECT_EQ(seen[0].first, 2);
  EXPECT_EQ(seen[0].second.kind, InputEvent::Kind::PointerDown);
  EXPECT_NEAR(seen[0].second.position.x, 100, 1e-3);
  // Script positions count y from the top, so 200 becomes canvas y 1136.
  EXPECT_NEAR(seen[0].second.position.y, 1336 - 200, 1e-3);
  EXPECT_EQ(seen[1].first, 3);
  EXPECT_EQ(seen[1].second.kind, InputEvent::Kind::PointerUp);
  EXPECT_EQ(seen[2].first, 4);
  EXPECT_EQ(seen[2].second.key, SDLK_ESCAPE);
  EXPECT_EQ(seen.back().first, 8);  // drag: down at 5, moves at 6 and 7, up at 8
  EXPECT_EQ(seen.back().second.kind, InputEvent::Kind::PointerUp);
}

TEST_F(EngineFrameTest, ScriptExpectationsHoldOrSayWhatWasFound) {
  Start();
  SceneRegistry::Get().Register("ScriptExpectScene", [](World&) {});
  eng->world().LoadSceneNow("ScriptExpectScene");
  // One value of each stored type. Numbers compare by value, so "0.50" matches 0.5, yet a failure
  // message prints the stored form.
  eng->prefs().SetInt("count", 3);
  eng->prefs().SetFloat("alpha", 0.5f);
  eng->prefs().SetString("hair", "Y");
  struct Case {
    const char* line;
    const char* found;  // null: it holds
  };
  const Case cases[] = {
      {"5 expect scene ScriptExpectScene", nullptr},
      {"5 expect scene Main", "the scene is \"ScriptExpectScene\""},
      {"5 expect key count 3", nullptr},
      {"5 expect key count 4", "it holds \"3\""},
      {"5 expect key alpha 0.50", nullptr},
      {"5 expect key alpha 1", "it holds \"0.5\""},
      {"5 expect key hair Y", nullptr},
      {"5 expect key hair 3", "it holds \"Y\""},
      {"5 expect key gone 0", "it is not stored"},
      {"5 expect no-key gone", nullptr},
      {"5 expect no-key hair", "it holds \"Y\""},
      {"5 expect log the door opened", nullptr},
      {"5 expect log the door closed", "no such line was logged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    InputScript s = InputScript::Parse(c.line);
    // The watch must exist before the line is logged. A fragment matches anywhere in a line, so
    // "the door opened" is found inside the longer text.
    LogWatch watch(s.LogFragments());
    SetLogToStderr(false);
    Log("then the door opened");
    SetLogToStderr(true);
    EXPECT_TRUE(s.Check(*eng, 4, &watch).empty());  // another frame checks nothing
    const auto failed = s.Check(*eng, 5, &watch);
    if (!c.found) {
      EXPECT_TRUE(failed.empty()) << failed.front();
      continue;
    }
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], std::string("script line 1 failed: \"") + c.line + "\": " + c.found);
  }
}

TEST_F(EngineFrameTest, ParticlesDrawAndStopWithChildren) {
  Start();
  GameObject* root = eng->world().CreateObject("fx");
  root->transform().SetLocalPosition({376, 668, 0});
  auto* a = root->AddComponent<ParticleSystem>();
  // With the rate at 0, the burst of 20 at time 0 is this system's only source; the child relies
  // on its rate instead.
  a->settings().bursts = {{0, 20}};
  a->settings().emissionRate = 0;
  auto* b = eng->world().CreateObject("child", root)->AddComponent<ParticleSystem>();
  b->settings().emissionRate = 30;
  for (int i = 0; i < 10; ++i) eng->Frame();
  EXPECT_GT(a->emitter().particleCount(), 0);
  EXPECT_GT(b->emitter().particleCount(), 0);
  a->Stop(true, true);
  // Checked without a frame in between: the stop must empty parent and child at once, not let
  // particles live out their time.
  EXPECT_FALSE(a->IsAlive(true));
  a->Simulate(1.0f, true, true);
  // Asks the child alone, which proves that simulating the parent reached it.
  EXPECT_TRUE(b->IsAlive(false));
}

TEST_F(EngineFrameTest, AudioSourcePlaysOnAwakeAndMissingClipsAreLogged) {
  Start();
  // Capturing starts before the loads so that their messages are caught, while stderr is kept
  // quiet.
  LogCapture log;
  SetLogToStderr(false);
  EXPECT_EQ(eng->assets().LoadAudio("AudioClip/none"), nullptr);
  EXPECT_EQ(eng->assets().LoadAudio("../x"), nullptr);
  SetLogToStderr(true);
  EXPECT_TRUE(log.Contains("Missing audio clip: \"AudioClip/none\""));
  EXPECT_TRUE(log.Contains("Refused resource path"));
  auto* src = eng->world().CreateObject("music")->AddComponent<AudioSource>();
  EXPECT_FALSE(src->isPlaying());  // no clip: nothing to play
}

// What the between-frames pass ran, frame by frame, with callbacks that add and remove
// others while the pass runs.
TEST_F(EngineFrameTest, CallbacksAddedOrRemovedDuringAPassAreSafe) {
  Start();
  std::vector<std::string> ran;
  // Declared ahead of the callbacks, which capture them by reference. They are destroyed when the
  // test body ends, while the engine still lives.
  CallbackHandle a, b, c, d;
  int frame = 0;
  a = eng->AddBetweenFrames([&] {
    ran.push_back("a");
    if (frame == 2) d = eng->AddBetweenFrames([&] { ran.push_back("d"); });
  });
  b = eng->AddBetweenFrames([&] {
    ran.push_back("b");
    if (frame == 2) {
      // The closure goes on to use c after removing itself, so it has to stay intact until it
      // returns.
      b.Reset();  // itself, while it runs
      c.Reset();  // one later in this pass
    }
  });
  c = eng->AddBetweenFrames([&] { ran.push_back("c"); });
  const std::vector<std::vector<std::string>> want = {
      {"a", "b", "c"},  // 1: in the order added
      {"a", "b"},       // 2: c removed before its turn; d waits for the next pass
      {"a", "d"},       // 3
  };
  // Uses the outer variable, not a loop-local one, because the callbacks read it to know when to
  // act.
  for (frame = 1; frame <= 3; ++frame) {
    ran.clear();
    eng->Frame();
    EXPECT_EQ(ran, want[static_cast<size_t>(frame - 1)]) << "frame " << frame;
  }
  EXPECT_FALSE(b.active());
  EXPECT_TRUE(d.active());
}

TEST_F(EngineFrameTest, HandlesOwnTheirCallbacks) {
  Start();
  int overlays = 0, hooks = 0, between = 0;
  CallbackHandle overlay = eng->AddOverlay([&](DrawList&) { ++overlays; });
  CallbackHandle hook = eng->AddFrameHook([&] { ++hooks; });
  // Moving the handle keeps the callback; the moved-from handle removes nothing.
  CallbackHandle first = eng->AddBetweenFrames([&] { ++between; });
  CallbackHandle moved = std::move(first);
  first.Reset();
  eng->Frame();
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(between, 1);
  overlay.Reset();
  hook = CallbackHandle();  // assigning over a handle removes its callback too
  { CallbackHandle gone = std::move(moved); }
  // All three callbacks are gone by now, each by a different route: Reset, assignment, and a
  // handle leaving its scope. The counts therefore stay at 1.
  eng->Frame();
  EXPECT_EQ(overlays, 1);
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(between, 1);
  // A handle that outlives the engine has nothing left to remove.
  CallbackHandle late = eng->AddBetweenFrames([] {});
  EXPECT_TRUE(late.active());
  eng.reset();
  EXPECT_FALSE(late.active());
  late.Reset();
}

TEST_F(EngineFrameTest, AnInputFilterHandleClearsOnlyItsOwnFilter) {
  Start();
  // Down and up go in on separate frames; the result tells whether the release got past the
  // filter. Each press shows a filter two events.
  auto press = [&] {
    eng->input().Inject({InputEvent::Kind::PointerDown, {10, 10}});
    eng->Frame();
    eng->input().Inject({InputEvent::Kind::PointerUp, {10, 10}});
    eng->Frame();
    return eng->input().pointerWentUp();
  };
  int seenByOld = 0, seenByNew = 0;
  CallbackHandle old = eng->SetInputFilter([&](const InputEvent&) {
    ++seenByOld;
    // Returning true swallows the event, so press() reports no release.
    return true;
  });
  EXPECT_FALSE(press());
  // A newer filter takes over; dropping the old handle afterwards must not clear it.
  CallbackHandle current = eng->SetInputFilter([&](const InputEvent&) {
    ++seenByNew;
    return true;
  });
  old.Reset();
  EXPECT_FALSE(press());
  EXPECT_EQ(seenByOld, 2);
  EXPECT_EQ(seenByNew, 2);
  EXPECT_TRUE(current.active());
  current.Reset();
  // With the current filter cleared nothing intercepts input, and the older one does not come
  // back.
  EXPECT_TRUE(press());
  EXPECT_EQ(seenByNew, 2);
}

}  // namespace
