// The bare-SDL replay of a frame: each recorded call carries its own copy of the triangles,
// and drawing the recording again gives the engine's picture, pixel for pixel.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../photo/png_pixels.hpp"
#include "engine/engine.hpp"
#include "engine/replay.hpp"
#include "tests/support/headless_engine.hpp"

using namespace engine;

namespace {

// Each vertex carries its own number in every field compared below (vertex 4 sits at 4, 40 with
// red 4 and texture x 0.4), so an index renumbered to the wrong copy shows up as a mismatch.
TEST(SentBatchTest, KeepsTheTrianglesOfItsCallRenumberedToItsOwnVertices) {
  std::vector<SDL_Vertex> frame;
  for (int i = 0; i < 10; ++i)
    frame.push_back({{static_cast<float>(i), static_cast<float>(10 * i)},
                     {static_cast<Uint8>(i), 0, 0, 255},
                     {0.1f * static_cast<float>(i), 0}});
  // Nine indices name only four different vertices, out of ascending order. The loop compares
  // through the new indices, so the order in which the copies are stored is left open.
  const std::vector<int> sent = {6, 5, 4, 4, 6, 7, 5, 7, 6};
  const auto call =
      DrawList::SentBatch::Of(nullptr, SDL_BLENDMODE_BLEND, SDL_Rect{1, 2, 3, 4}, frame, sent);
  ASSERT_EQ(call.indices.size(), sent.size());
  EXPECT_EQ(call.vertices.size(), 4u);  // 4..7, nothing else of the frame
  for (size_t i = 0; i < sent.size(); ++i) {
    const SDL_Vertex& want = frame[static_cast<size_t>(sent[i])];
    const SDL_Vertex& got = call.vertices[static_cast<size_t>(call.indices[i])];
    EXPECT_EQ(got.position.x, want.position.x);
    EXPECT_EQ(got.position.y, want.position.y);
    EXPECT_EQ(got.color.r, want.color.r);
    EXPECT_EQ(got.tex_coord.x, want.tex_coord.x);
  }
  ASSERT_TRUE(call.clip.has_value());
  EXPECT_EQ(call.clip->w, 3);
  // With no indices no vertex is copied, though the frame still holds ten.
  EXPECT_TRUE(DrawList::SentBatch::Of(nullptr, SDL_BLENDMODE_NONE, std::nullopt, frame, {})
                  .vertices.empty());
}

struct Block : Behaviour<Block>, Drawable {
  Rect r;
  Color c;
  BlendMode blend = BlendMode::Alpha;
  void Draw(DrawList& list) override {
    Vec2 q[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.Quad(Engine::Get()->whiteTexture(), q, 0, 0, 1, 1, c, blend);
  }
};

struct Clip : Behaviour<Clip>, Clipper {
  Rect r;
  Rect ClipRect() const override { return r; }
};

struct ReplayCase {
  const char* renderer;
  int w, h;  // a wide target has bars beside the canvas, filled by the frame
};

// Readable, stable test names (the default prints the case's raw bytes).
void PrintTo(const ReplayCase& c, std::ostream* out) {
  *out << c.renderer << " " << c.w << "x" << c.h;
}

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, DrawsTheEnginesPictureAgainFromTheRecording) {
  const ReplayCase& c = GetParam();
  // Renderer and width tell the three cases apart (gles2-752, gles2-1336, software-752), so cases
  // run side by side don't share a folder.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("replay-" + std::string(c.renderer) + "-" + std::to_string(c.w));
  // A folder left by a broken-off run could hold an old engine.png, which would then be compared
  // in place of this run's.
  std::filesystem::remove_all(dir);
  auto eng =
      test::StartHeadless({.dataDir = dir, .width = c.w, .height = c.h, .renderer = c.renderer});
  ASSERT_TRUE(eng->ok());
  World& w = eng->world();
  auto block = [&](GameObject* parent, Rect r, Color col, BlendMode m = BlendMode::Alpha) {
    auto* b = w.CreateObject("block", parent)->AddComponent<Block>();
    b->r = r;
    b->c = col;
    b->blend = m;
  };
  block(nullptr, {50, 50, 600, 900}, {0.2f, 0.4f, 0.9f, 1});  // opaque: unblended
  block(nullptr, {100, 300, 500, 500}, {1, 0.5f, 0, 0.5f});   // blended over it
  block(nullptr, {300, 700, 400, 400}, {0.3f, 0.3f, 0.3f, 1}, BlendMode::Additive);
  GameObject* clipped = w.CreateObject("clipped");
  clipped->AddComponent<Clip>()->r = {200, 200, 150, 150};
  block(clipped, {0, 0, 752, 1336}, {0, 1, 0, 0.7f});    // cut to the clip
  block(nullptr, {-400, -400, 100, 100}, {1, 0, 0, 1});  // off the target

  eng->Frame();  // starts and lays out
  std::vector<DrawList::SentBatch> sent;
  // The engine writes into this vector until recording is switched off with nullptr below. The
  // shot is queued before the same Frame(), so that picture and recording come from one frame.
  eng->RecordSubmits(&sent);
  const auto engineShot = dir / "engine.png";
  eng->QueueScreenshot(engineShot);
  eng->Frame();
  eng->RecordSubmits(nullptr);
  ASSERT_FALSE(sent.empty());
  size_t triangles = 0;
  for (const auto& call : sent) triangles += call.indices.size() / 3;
  // The software renderer gets triangles cut into cells for its rasteriser.
  if (std::string(c.renderer) != "software") {
    EXPECT_EQ(triangles, static_cast<size_t>(eng->drawList().stats().triangles));
  }

  EXPECT_GT(ReplaySubmits(*eng, sent), 0.0);
  std::vector<uint8_t> replayed;
  // Only the canvas is compared, centred between the bars: a picture 424 wide in a target 1336
  // wide would begin at x (1336 - 424) / 2 = 456.
  SDL_Rect view{(c.w - eng->screenWidth()) / 2, (c.h - eng->screenHeight()) / 2, eng->screenWidth(),
                eng->screenHeight()};
  // Three bytes a pixel with no padding between rows; a view of 752 x 1336 takes 3,014,016 bytes.
  replayed.resize(static_cast<size_t>(view.w) * static_cast<size_t>(view.h) * 3);
  ASSERT_EQ(SDL_RenderReadPixels(eng->renderer(), &view, SDL_PIXELFORMAT_RGB24, replayed.data(),
                                 view.w * 3),
            0);
  int shotW = 0, shotH = 0;
  // An unreadable shot becomes an empty vector, which the size check turns into a failure. That
  // check also keeps the loop below inside replayed.
  const std::vector<uint8_t> engine =
      phototest::ReadPng(engineShot, &shotW, &shotH).value_or(std::vector<uint8_t>{});
  ASSERT_EQ(engine.size(), replayed.size());
  size_t differ = 0;
  // Counted rather than expected byte by byte, so a mismatch gives one message with its extent
  // instead of one for each byte.
  for (size_t i = 0; i < engine.size(); ++i) differ += engine[i] != replayed[i];
  EXPECT_EQ(differ, 0u);
  // Nothing recorded is drawn as nothing but the clear.
  EXPECT_GT(ReplaySubmits(*eng, {}), 0.0);
  // The engine uses this folder for its data, so it is shut down before the folder is deleted.
  eng.reset();
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Drivers, ReplayTest,
                         ::testing::Values(ReplayCase{"gles2", 752, 1336},
                                           ReplayCase{"gles2", 1336, 752},
                                           ReplayCase{"software", 752, 1336}),
                         [](const auto& p) {
                           // Test names may hold only letters, digits and underscores, so the
                           // space that PrintTo writes is an underscore here: gles2_1336x752.
                           return std::string(p.param.renderer) + "_" + std::to_string(p.param.w) +
                                  "x" + std::to_string(p.param.h);
                         });

}  // namespace
