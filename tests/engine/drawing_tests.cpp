// Drawing less for the same picture: opaque art unblended, what it hides left out, a plain
// backdrop turned into the clear; fixed-step loads on a frame of their own; unused images
// released; particle seeds that repeat.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

struct Block : Behaviour<Block>, Drawable {
  Rect r;
  Color c;
  void Draw(DrawList& list) override {
    Vec2 q[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.Quad(Engine::Get()->whiteTexture(), q, 0, 0, 1, 1, c);
  }
};

std::filesystem::path TestDir(const std::string& what) {
  return std::filesystem::temp_directory_path() /
         ("drawing-" + what + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

std::unique_ptr<Engine> HeadlessEngine(const std::filesystem::path& dir, bool plain = false) {
  return test::StartHeadless({.dataDir = dir, .plainDrawing = plain});
}

struct Layer {
  Rect r;
  Color c;
};

struct CoverCase {
  const char* name;
  std::vector<Layer> layers;
  int triangles;  // what is drawn; the rest is hidden or became the clear
};

// Readable, stable test names (the default prints the case's raw bytes).
void PrintTo(const CoverCase& c, std::ostream* out) {
  *out << c.name;
}

class CoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(CoverTest, DrawsOnlyWhatShowsAndLooksTheSameAsPlainDrawing) {
  const CoverCase& c = GetParam();
  std::vector<uint8_t> pixels[2];
  int triangles[2] = {0, 0};
  for (int plain = 0; plain < 2; ++plain) {
    auto dir = TestDir(std::to_string(plain));
    std::filesystem::remove_all(dir);
    auto eng = HeadlessEngine(dir, plain == 1);
    ASSERT_TRUE(eng->ok());
    for (const Layer& l : c.layers) {
      auto* b = eng->world().CreateObject("block")->AddComponent<Block>();
      b->r = l.r;
      b->c = l.c;
    }
    eng->Frame();
    triangles[plain] = eng->drawList().stats().triangles;
    auto shot = dir / "shot.png";
    eng->QueueScreenshot(shot);
    eng->Frame();
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const auto* p = static_cast<const uint8_t*>(s->pixels);
    pixels[plain].assign(p, p + static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h));
    SDL_FreeSurface(s);
    eng.reset();
    std::filesystem::remove_all(dir);
  }
  EXPECT_EQ(triangles[0], c.triangles) << c.name;
  EXPECT_EQ(triangles[1], 2 * static_cast<int>(c.layers.size())) << c.name;
  ASSERT_EQ(pixels[0].size(), pixels[1].size());
  size_t off = 0;
  for (size_t i = 0; i < pixels[0].size(); ++i)
    if (std::abs(pixels[0][i] - pixels[1][i]) > 2) ++off;
  EXPECT_EQ(off, 0u) << c.name;
}

const Color kGreenHalf{0, 1, 0, 0.5f}, kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kRedHalf{1, 0, 0, 0.5f};
const Rect kAll{-10, -10, 800, 1400};

INSTANTIATE_TEST_SUITE_P(
    Layers, CoverTest,
    ::testing::Values(
        // A full-screen colour over a translucent one: the clear paints it, nothing is drawn.
        CoverCase{"backdrop", {{kAll, kGreenHalf}, {kAll, kBlue}}, 0},
        // What lies on top of the backdrop is still drawn.
        CoverCase{"backdrop and block", {{kAll, kBlue}, {{100, 100, 200, 200}, kRed}}, 2},
        // A block wholly under a later opaque one is left out; one sticking out is not.
        CoverCase{"hidden block",
                  {{{120, 120, 50, 50}, kRedHalf},
                   {{100, 600, 50, 400}, kRed},
                   {{100, 100, 300, 300}, kBlue}},
                  4},
        // A translucent block on top hides nothing.
        CoverCase{"translucent cover",
                  {{{120, 120, 50, 50}, kRed}, {{100, 100, 300, 300}, kRedHalf}},
                  4}),
    [](const auto& param) {
      std::string n = param.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

void WritePng(const std::filesystem::path& file, int side, Uint8 alpha) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

TEST(FixedStepLoadTest, ASceneComesOnTheFrameItsSizeSetsWhateverTheDecodingSpeed) {
  auto dir = TestDir("load");
  std::filesystem::remove_all(dir);
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back("Big/img" + std::to_string(i));
    WritePng(dir / "assets" / (paths.back() + ".png"), 1024, 255);
  }
  auto eng = test::StartHeadless({.dataDir = dir / "data", .assetRoot = dir / "assets"});
  ASSERT_TRUE(eng->ok());
  int built = 0;
  SceneRegistry::Get().Register("DrawingStart", [](World&) {});
  SceneRegistry::Get().Register(
      "DrawingHeavy", [&built](World&) { ++built; }, paths);
  eng->world().LoadSceneNow("DrawingStart");
  auto op = eng->world().LoadSceneAsync("DrawingHeavy");
  ASSERT_TRUE(op);
  // The held frames, then one 4 MB picture a frame within the 4 MB budget: the frame the
  // scene comes on is counted from the pictures, however long their decoding takes.
  const PreloadPlan plan;
  const int expected =
      plan.holdCalls + 12 * (1024 * 1024 * 4) / static_cast<int>(plan.bytesPerFrame);
  int frames = 0;
  while (!op->isDone() && frames < 100) {
    eng->Frame();
    ++frames;
  }
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(eng->world().activeSceneName(), "DrawingHeavy");
  EXPECT_EQ(built, 1);
  // Every image was decoded in the background and uploaded: loading them now finds them.
  for (const auto& p : paths) EXPECT_TRUE(eng->assets().LoadSprite(p));
  EXPECT_TRUE(eng->assets().TakeMainThreadDecodes().empty());
  eng.reset();
  std::filesystem::remove_all(dir);
}

// A picture bigger than a frame's budget goes up in bands of rows, one band a call, and
// shows every row where it belongs; the live-texture count sees it come and go.
TEST(FixedStepLoadTest, APictureOverTheBudgetGoesUpInBands) {
  auto dir = TestDir("bands");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "assets/Big");
  const int w = 64, h = 256;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    SDL_Rect row{0, y, w, 1};
    SDL_FillRect(
        s, &row,
        SDL_MapRGBA(s->format, static_cast<Uint8>(y), static_cast<Uint8>(255 - y), 40, 255));
  }
  IMG_SavePNG(s, (dir / "assets/Big/page.png").c_str());
  SDL_FreeSurface(s);
  auto eng = test::StartHeadless(
      {.dataDir = dir / "data", .assetRoot = dir / "assets", .width = w, .height = h});
  ASSERT_TRUE(eng->ok());
  const size_t before = Texture::LiveBytes();
  PreloadPlan plan;
  plan.fixedSteps = true;
  plan.holdCalls = 0;
  plan.bytesPerFrame = w * 4 * 100;  // 100 rows a call: 256 rows take three
  std::function<float()> step = eng->assets().Preload({"Big/page"}, plan);
  int calls = 1;
  while (step() < 1.0f && calls < 10) ++calls;
  EXPECT_EQ(calls, 3);
  std::shared_ptr<Sprite> page = eng->assets().LoadSprite("Big/page");
  ASSERT_TRUE(page && page->texture && page->texture->sdl());
  EXPECT_TRUE(eng->assets().TakeMainThreadDecodes().empty());
  EXPECT_EQ(Texture::LiveBytes() - before, size_t{w} * h * 4);
  // Drawn 1:1, each row has its own colour.
  SDL_Renderer* r = eng->renderer();
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetViewport(r, nullptr);
  SDL_RenderCopy(r, page->texture->sdl(), nullptr, nullptr);
  std::vector<Uint8> px(static_cast<size_t>(w) * h * 4);
  ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4), 0);
  for (int y : {0, 99, 100, 199, 200, 255}) {
    SCOPED_TRACE(y);
    const Uint8* p = &px[(static_cast<size_t>(y) * w + w / 2) * 4];
    EXPECT_NEAR(p[0], y, 2);
    EXPECT_NEAR(p[1], 255 - y, 2);
  }
  page.reset();
  EXPECT_TRUE(eng->assets().ReleaseIfUnused("Big/page"));
  while (eng->assets().FreeReleased() > 0) {
  }
  EXPECT_EQ(Texture::LiveBytes(), before);
  eng.reset();
  std::filesystem::remove_all(dir);
}

TEST(ReleaseTest, ImagesNothingHoldsAreDroppedUnlessTheNextSceneWantsThem) {
  auto dir = TestDir("release");
  std::filesystem::remove_all(dir);
  for (const char* n : {"held", "loose", "wanted"})
    WritePng(dir / "Img" / (std::string(n) + ".png"), 8, 128);
  Assets assets;
  assets.SetRoot(dir);
  auto held = assets.LoadSprite("Img/held");
  std::weak_ptr<Sprite> loose = assets.LoadSprite("Img/loose");
  std::weak_ptr<Sprite> wanted = assets.LoadSprite("Img/wanted");
  ASSERT_TRUE(held && !loose.expired() && !wanted.expired());
  EXPECT_EQ(assets.TakeMainThreadDecodes().size(), 3u);  // nothing was preloaded
  EXPECT_EQ(assets.ReleaseUnused({"Img/wanted"}), 1u);
  // Destroyed a few at a time, frame by frame: at least one a call.
  EXPECT_EQ(assets.releasedCount(), 1u);
  EXPECT_FALSE(loose.expired());
  EXPECT_EQ(assets.FreeReleased(1), 1u);
  EXPECT_EQ(assets.FreeReleased(1), 0u);
  EXPECT_TRUE(loose.expired());
  EXPECT_FALSE(wanted.expired());
  EXPECT_EQ(assets.LoadSprite("Img/held"), held);
  EXPECT_TRUE(assets.LoadSprite("Img/loose"));  // loads again when asked for
  // One image let go of by name, only when nothing else holds it.
  EXPECT_FALSE(assets.ReleaseIfUnused("Img/held"));
  EXPECT_FALSE(assets.ReleaseIfUnused("Img/never-loaded"));
  EXPECT_TRUE(assets.ReleaseIfUnused("Img/loose"));
  EXPECT_EQ(assets.LoadSprite("Img/held"), held);
  std::filesystem::remove_all(dir);
}

TEST(ParticleSeedTest, FreshSeedsRepeatAfterTheSameSeeding) {
  auto seeds = [] {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < 3; ++i) {
      ParticleEmitter e;
      e.Play();
      out.push_back(e.seed());
    }
    return out;
  };
  SeedFreshParticleSeeds(42);
  auto first = seeds();
  SeedFreshParticleSeeds(42);
  EXPECT_EQ(seeds(), first);
  EXPECT_NE(first[0], first[1]);
}

}  // namespace
