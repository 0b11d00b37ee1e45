// The canvas is scaled by height, so a long phone sees a narrower canvas and a tablet a wider
// one. Every control outside a scrolling row must stay whole on the screen.
#include <string>
#include <vector>

#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_mask.hpp"
#include "game/base/scene_names.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace {

using chaintest::ChainTest;

struct Shape {
  int width, height;
};

// Readable, stable test names (the default prints the case's raw bytes).
void PrintTo(const Shape& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

class ScreenShapeTest : public ChainTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    Restart();
  }
  // Buttons that are not inside a scrolling row, with what of them lies off the canvas.
  std::vector<std::string> ButtonsOffTheCanvas() {
    std::vector<std::string> off;
    const float width = eng->canvasWidth();
    world().ForEachObject(
        [&](engine::GameObject& o) {
          if (!o.GetComponent<engine::Button>() || o.GetComponentInParent<engine::Mask>()) return;
          engine::GameObject* root = &o;
          while (root->parent()) root = root->parent();
          engine::Vec2 canvas[4], c[4];
          root->transform().GetWorldCorners(canvas);
          o.transform().GetWorldCorners(c);
          const float scale = (canvas[2].x - canvas[0].x) / width;  // world units per unit
          for (const auto& p : c) {
            const float x = (p.x - canvas[0].x) / scale;
            if (x < -0.5f || x > width + 0.5f) {
              off.push_back(o.name() + " at x " + std::to_string(x));
              return;
            }
          }
        },
        false);
    return off;
  }
};

TEST_P(ScreenShapeTest, EdgeControlsStayOnTheScreen) {
  for (const char* scene :
       {game::scenes::kMain, game::scenes::kRaceFace, game::scenes::kMakeup, game::scenes::kHair}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    Frames(3);
    EXPECT_EQ(ButtonsOffTheCanvas(), std::vector<std::string>{});
    Restart();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(Shape{540, 1170}, Shape{752, 1336}, Shape{1536, 2048}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
