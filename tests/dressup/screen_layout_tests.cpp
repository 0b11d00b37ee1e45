// Every scene a player reaches, at every screen shape a child may hold, with ads on and off:
// every touchable object and the figure lie inside the window and above the banner's band,
// and no two touchable objects overlap (a button in a row does not count against its row, and
// a tab may sit on its tray's edge by less than kEdge).
// A wheel may run past the bottom below its centre (a thumb turns its upper half), never more.
#include <ostream>
#include <string>
#include <vector>

#include "engine/layout_dump.hpp"
#include "engine/script.hpp"
#include "engine/ui_text.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/scenes/screen_bands.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;

struct Screen {
  int width, height;
  bool ads;
};

void PrintTo(const Screen& s, std::ostream* out) {
  *out << s.width << "x" << s.height << (s.ads ? " with ads" : "");
}

const char* const kScenes[] = {
    game::scenes::kMain,     game::scenes::kRaceFace, game::scenes::kMakeup,
    game::scenes::kHair,     game::scenes::kDress,    game::scenes::kWings,
    game::scenes::kShoes,    game::scenes::kBag,      game::scenes::kBackground,
    game::scenes::kPose,     game::scenes::kCrown,    game::scenes::kNecklace,
    game::scenes::kEarrings, game::scenes::kPony};

constexpr float kEdge = 16;

std::string Show(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.0f %.0f %.0f %.0f]", static_cast<double>(r.x),
                static_cast<double>(r.y), static_cast<double>(r.w), static_cast<double>(r.h));
  return buf;
}

bool Nested(const engine::GameObject* a, const engine::GameObject* b) {
  for (const engine::GameObject* p = a; p; p = p->parent())
    if (p == b) return true;
  for (const engine::GameObject* p = b; p; p = p->parent())
    if (p == a) return true;
  return false;
}

// What of the layout breaks the rules, one line each.
std::vector<std::string> Faults(const engine::ScreenLayout& l, float banner) {
  std::vector<std::string> out;
  const engine::Rect free{0, 0, l.canvasWidth, l.canvasHeight - banner};
  for (const engine::LaidOut& t : l.touchables) {
    engine::Rect r = t.rect;
    if (t.name == "Wheel") r.h /= 2;  // its upper half
    if (!engine::RectInside(r, free, 1.0f))
      out.push_back(t.path + " " + Show(t.rect) + " off the free screen");
  }
  for (const engine::LaidOut& f : l.figures)
    if (!engine::RectInside(f.rect, free, 1.0f))
      out.push_back("figure " + f.path + " " + Show(f.rect) + " off the free screen");
  for (size_t i = 0; i < l.touchables.size(); ++i)
    for (size_t j = i + 1; j < l.touchables.size(); ++j) {
      const engine::LaidOut &a = l.touchables[i], &b = l.touchables[j];
      if (Nested(a.object, b.object)) continue;
      if (engine::RectsOverlap(a.rect, b.rect, kEdge))
        out.push_back(a.path + " " + Show(a.rect) + " over " + b.path + " " + Show(b.rect));
    }
  return out;
}

// The chain restarted at the parameter's screen size, with ads on or off.
class ShapeTest : public ChainTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    hostCalls.answers["isAdOpen"] = GetParam().ads;
    Restart();
  }
};

class ScreenLayoutTest : public ShapeTest {};

TEST_P(ScreenLayoutTest, EverySceneFitsTheScreen) {
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    Enter(scene);
    Frames(3);
    const engine::ScreenLayout l = engine::CollectLayout(*eng);
    EXPECT_FALSE(l.touchables.empty());
    EXPECT_EQ(Faults(l, game::kit::BannerBand(world())), std::vector<std::string>{});
    // The title stays one line in its pill (a word broken in two reads as nonsense).
    if (engine::GameObject* title = world().Find("Title"))
      if (auto* text = title->GetComponent<engine::Text>()) {
        engine::Vec2 size;
        ASSERT_TRUE(text->PreferredSize(size));
        EXPECT_LE(size.x, title->transform().rectSize().x) << text->text;
      }
    Restart();
  }
}

std::vector<Screen> Screens() {
  const std::pair<int, int> sizes[] = {{752, 1336},  {1080, 1920}, {1080, 2340}, {1080, 2400},
                                       {1440, 3200}, {1536, 2048}, {1668, 2388}, {1768, 2208},
                                       {2048, 1536}, {1920, 1080}, {2340, 1080}, {1280, 800}};
  std::vector<Screen> out;
  for (auto [w, h] : sizes)
    for (bool ads : {false, true}) out.push_back({w, h, ads});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, ::testing::ValuesIn(Screens()),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height) + (p.param.ads ? "_ads" : "");
                         });

// One script for every shape: a tap on a named card far along its row scrolls the row there
// first and presses that card; a named swipe moves the row.
class NamedTapTest : public ShapeTest {
 protected:
  void Play(const char* text, long frames) {
    engine::InputScript s = engine::InputScript::Parse(text);
    for (long f = 0; f < frames; ++f) {
      s.Feed(*eng, f);
      eng->Frame();
    }
  }
};

TEST_P(NamedTapTest, ANamedTapFindsItsCardWhereverTheRowIs) {
  Enter(game::scenes::kDress);
  Frames(3);
  Play("2 click dressBtn_30\n30 drag Row 200 0 -200 0 10\n60 click dressBtn_2\n", 90);
  EXPECT_EQ(prefs().GetString(game::look::kDressId), "2");
  Play("2 click dressBtn_38\n", 10);
  EXPECT_EQ(prefs().GetString(game::look::kDressId), "38");
}

INSTANTIATE_TEST_SUITE_P(Shapes, NamedTapTest,
                         ::testing::Values(Screen{752, 1336, false}, Screen{1080, 2340, false},
                                           Screen{1920, 1080, false}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

// Turning a tablet or resizing a window mid-scene lays the scene out again for the new shape
// and keeps what was chosen and where the marker sits; back on the reference everything is
// where it started.
TEST_F(ChainTest, AResizeMidSceneKeepsTheChoicesAndFitsTheNewShape) {
  screenWidth = 1080;
  screenHeight = 2340;
  Restart();
  Enter(game::scenes::kHair);
  Frames(3);
  engine::GameObject* row = world().Find("Row");
  ASSERT_TRUE(row);
  const engine::Vec3 upright = row->transform().position();
  engine::InputScript s = engine::InputScript::Parse("1 click hairBtn_4\n");
  for (long f = 0; f < 6; ++f) {
    s.Feed(*eng, f);
    eng->Frame();
  }
  ASSERT_EQ(prefs().GetString(game::look::kHairType), "4");
  engine::GameObject* heart = world().Find("Heart");
  ASSERT_TRUE(heart);
  ASSERT_EQ(heart->parent(), world().Find("hairBtn_4"));
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1536, 2048}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    eng->ResizeWindow(w, h);
    Frames(3);
    EXPECT_NEAR(eng->canvasWidth() / eng->canvasHeight(), static_cast<float>(w) / h, 1e-3);
    EXPECT_EQ(Faults(engine::CollectLayout(*eng), game::kit::BannerBand(world())),
              std::vector<std::string>{});
    EXPECT_EQ(prefs().GetString(game::look::kHairType), "4");
    EXPECT_EQ(heart->parent(), world().Find("hairBtn_4"));
  }
  const engine::Vec3 back = row->transform().position();
  EXPECT_NEAR(back.x, upright.x, 1e-3);
  EXPECT_NEAR(back.y, upright.y, 1e-3);
}

}  // namespace
