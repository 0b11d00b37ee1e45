// Backgrounds bg16 .. bg30: magic places, far lands and the stage.
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "bg_draw.hpp"
#include "bg_scenes.hpp"

namespace artgen::bg {

namespace {

// Paints fifteen backgrounds, one function per scene, and hands them out through the table in
// FarAwayScenes. A scene lays down a sky, wall or plain gradient and then adds props from far to
// near. Nothing is sorted by depth, so the order of the calls alone decides what hides what. Props
// such as Toadstool, House, Balloon, Planet and Crystal scale their parts from the size passed in,
// and mostly give Shape or Line a lambda that builds the path. Scenes share one Rng argument, so
// adding, removing or reordering random draws changes the values later draws receive.
constexpr double kPi = std::numbers::pi;

// The foot of the stem stands at (x, baseY), and every part is a fraction of s. With s = 230 the
// stem is about 101 wide at the foot and the cap 322 wide.
void Toadstool(cairo_t* cr, double x, double baseY, double s, Rgb cap) {
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - s * 0.22, baseY);
        cairo_curve_to(p, x - s * 0.18, baseY - s * 0.5, x - s * 0.14, baseY - s * 0.8,
                       x - s * 0.16, baseY - s * 0.95);
        cairo_line_to(p, x + s * 0.16, baseY - s * 0.95);
        cairo_curve_to(p, x + s * 0.14, baseY - s * 0.8, x + s * 0.18, baseY - s * 0.5,
                       x + s * 0.22, baseY);
        cairo_close_path(p);
      },
      Soft(Hex(0xFBF4EA), 5));
  Shape(
      cr,
      [=](cairo_t* p) {
        // The cap's rim sits at 0.85 s and its crown reaches 1.375 s, because a cubic with level
        // control points gets three quarters of the way to them. The underside hangs to 0.775 s,
        // so the stem, which ends at 0.95 s, has its flat top hidden behind the cap.
        cairo_move_to(p, x - s * 0.7, baseY - s * 0.85);
        cairo_curve_to(p, x - s * 0.7, baseY - s * 1.55, x + s * 0.7, baseY - s * 1.55, x + s * 0.7,
                       baseY - s * 0.85);
        cairo_curve_to(p, x + s * 0.3, baseY - s * 0.75, x - s * 0.3, baseY - s * 0.75, x - s * 0.7,
                       baseY - s * 0.85);
        cairo_close_path(p);
      },
      Soft(cap, s * 0.06));
  cairo_save(cr);
  // Cairo's save and restore do not cover the current path, so it is emptied here to keep the fill
  // to the three spots. The highest spot ends at 1.34 s, just under the crown.
  cairo_new_path(cr);
  Circle(cr, x - s * 0.35, baseY - s * 1.0, s * 0.09);
  Circle(cr, x + s * 0.05, baseY - s * 1.22, s * 0.12);
  Circle(cr, x + s * 0.4, baseY - s * 0.98, s * 0.08);
  SetColour(cr, WithAlpha(pal::kWhite, 0.95));
  cairo_fill(cr);
  cairo_restore(cr);
}

// bg16: the fairy glade.
void FairyGlade(cairo_t* cr, Rng& rng) {
  // A dusky lilac-blue overhead: the glade's glow and the mushrooms shine on it.
  Gradient(
      cr, 0, kGroundY + 40,
      {{0, Richer(Hex(0xCBD9EE), 1.2)}, {0.6, Richer(Hex(0xDCE9E4), 0.6)}, {1, Hex(0xE9F2E2)}});
  Glow(cr, 376, 500, 360, Hex(0xFFF8E0), 0.55);
  Hill(cr, 770, 730, 760, Hex(0xD5E8DC));
  for (int i = 0; i < 5; ++i) Pine(cr, 60 + i * 160, 770, 300, Hex(0xC8DFD8), Hex(0xDCCFD6));
  Toadstool(cr, 110, 900, 230, Hex(0xF3BCCB));
  Toadstool(cr, 650, 890, 190, Hex(0xD5C6F2));
  Toadstool(cr, 220, 905, 90, Hex(0xBFDDF3));
  Toadstool(cr, 540, 905, 80, Hex(0xF8D2B4));
  // The grass follows the toadstools so that it can cover their feet where the two overlap. Their
  // bases differ, from 890 to 905.
  Grass(cr, kGroundY, Hex(0xCFE8D3));
  // Ferns by the mushrooms.
  for (auto [x, f] : {std::pair{40.0, 1.0}, std::pair{730.0, -1.0}}) {
    // The factor f mirrors the frond: the left one runs from x 40 to a tip at 160, the right one
    // from 730 to 610. The init captures copy the structured bindings into the lambda, as C++17
    // does not allow capturing them by name.
    Shape(
        cr,
        [=, x = x, f = f](cairo_t* p) {
          cairo_move_to(p, x, 930);
          cairo_curve_to(p, x + f * 20, 860, x + f * 70, 820, x + f * 120, 810);
          cairo_curve_to(p, x + f * 80, 840, x + f * 40, 880, x + f * 10, 935);
          cairo_close_path(p);
        },
        Soft(Hex(0xB8DCC2), 4));
  }
  for (int i = 0; i < 22; ++i) {
    // Declarators are evaluated from left to right, so x takes its random number before y.
    // Swapping them would move the lights even with the same generator state.
    const double x = rng.Uniform(20, kW - 20), y = rng.Uniform(120, 900);
    Glow(cr, x, y, rng.Uniform(10, 18), Hex(0xFFF6C0), 0.8);
  }
  Twinkles(cr, rng, 16, 20, 60, kW - 20, 880, pal::kWhite, Hex(0xFBE7A8), 4, 9);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0x98CFB0), {Hex(0xD9B8F2), Hex(0xF6A8C6), Hex(0xA8D4F5)});
}

// bg17: the cloud kingdom.
void CloudKingdom(cairo_t* cr, Rng& rng) {
  // A clear sky blue fading to a rosy horizon; far cloud banks give depth behind the castle.
  Gradient(cr, 0, kH, {{0, Hex(0x8EC6F0)}, {0.5, Hex(0xCBD3F4)}, {1, Hex(0xF6DCEA)}});
  Cloud(cr, 90, 560, 90, Hex(0xE6EEFA));
  Cloud(cr, 680, 540, 100, Hex(0xE6EEFA));
  Glow(cr, 376, 380, 320, pal::kWhite, 0.5);
  Rainbow(cr, 376, 640, 300, 20, 0.85);
  // The castle on its own cloud.
  const Rgb wall = Hex(0xFBF4FC), roof = Hex(0xEC94BE);
  // The side towers stand 76 either side of the centre line at 376. The tall middle tower comes
  // after them, so it would stay in front if the widths were made to overlap.
  Tower(cr, 300, 620, 54, 210, wall, Hex(0xB79CEE));
  Tower(cr, 452, 620, 54, 210, wall, Hex(0xB79CEE));
  Tower(cr, 376, 620, 76, 300, wall, roof);
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 268, 520, 216, 110, 10); }, Soft(wall, 0));
  // This cloud is painted after the towers and the joining wall, so it hides their flat lower
  // edges wherever it overlaps them and the castle seems to rest on it.
  Cloud(cr, 376, 660, 150);
  Cloud(cr, 120, 300, 50);
  Cloud(cr, 640, 220, 44);
  // The floor is cloud: big puffs rising to about kGroundY, white below.
  UnionShape(
      cr,
      [](cairo_t* p) {
        // Neighbouring puffs are 160 to 190 apart with radii of 100 to 120, so they always overlap
        // and leave no gap. Their tops lie between y 805 and 860, which gives the floor its uneven
        // edge.
        for (auto [x, y, r] : {std::tuple{40.0, 960.0, 110.0}, std::tuple{230.0, 930.0, 120.0},
                               std::tuple{420.0, 950.0, 110.0}, std::tuple{600.0, 925.0, 120.0},
                               std::tuple{760.0, 960.0, 100.0}}) {
          Circle(p, x, y, r);
        }
        // The rectangle starts below every puff centre and fills everything under them. It runs
        // past the sides and the bottom so that its own edges stay out of the picture.
        cairo_rectangle(p, -20, 980, kW + 40, kH);
      },
      Soft(pal::kWhite, 0, 2.5));
  // Both stops use the same colour and only the opacity changes, so the floor melts into one flat
  // tone at the bottom edge without a tinted band on the way.
  Gradient(cr, 1000, kH, {{0, WithAlpha(Hex(0xFBF6FC), 0)}, {1, Hex(0xFBF6FC)}});
  Twinkles(cr, rng, 18, 20, 20, kW - 20, 700, pal::kWhite, Tint(pal::kGold, 0.5), 5, 11);
}

// bg18: the autumn orchard.
void AutumnOrchard(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xF6E2D6), Hex(0xFBF0E4));
  FarHills(cr, 640, Hex(0xE6CDB8));
  Hill(cr, 770, 730, 760, Hex(0xE8E3C4));
  // The two small trees with their base at 780 are the far ones and must come before the large
  // trees based at 900 and 905, which overlap them.
  RoundTree(cr, 560, 780, 300, Hex(0xF6D3A6), Hex(0xD6B8A0));
  RoundTree(cr, 250, 780, 260, Hex(0xF3E0A8), Hex(0xD6B8A0));
  RoundTree(cr, 90, 900, 600, Hex(0xF5C7A0), Hex(0xD6B39C));
  RoundTree(cr, 680, 905, 560, Hex(0xF2D59E), Hex(0xD6B39C));
  // Apples on the near trees.
  for (int i = 0; i < 9; ++i) {
    // The first five apples go to the left tree and the other four to the right one. These ranges
    // are tied to the tree positions above, so moving a tree means moving its range too.
    const double x = i < 5 ? rng.Uniform(20, 170) : rng.Uniform(600, 740);
    const double y = rng.Uniform(i < 5 ? 380.0 : 420.0, 620);
    Shape(
        cr, [=](cairo_t* p) { Circle(p, x, y, 11); }, Soft(Hex(0xF2A7A0), 2, 2));
    Gloss(cr, x - 4, y - 4, 3, 2, -0.6, 0.8);
  }
  Grass(cr, kGroundY, Hex(0xE2E8C6));
  // Falling leaves.
  const Rgb leaves[] = {Hex(0xF4BE8E), Hex(0xF6D892), Hex(0xEFA98F)};
  // Taking the colour from i % 3 gives exactly eight leaves of each colour, while place and angle
  // are random. The angle covers a full turn, so leaves point in all directions.
  for (int i = 0; i < 24; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(80, 960), a = rng.Uniform(0, 2 * kPi);
    Shape(
        cr, [=](cairo_t* p) { Teardrop(p, x, y, 7, 20, a); }, Soft(leaves[i % 3], 2, 1.5));
  }
  // A basket of apples by the left tree.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 150, 900, 90, 56, 16); }, Soft(Hex(0xE5C49E), 4));
  // The apples sit at x 170, 195 and 220, inside the basket's 150 to 240. Their centres lie 4
  // above its rim at y 900, and being drawn later they show whole, like a heap on top.
  for (int i = 0; i < 3; ++i) {
    Shape(
        cr, [=](cairo_t* p) { Circle(p, 170 + i * 25, 896, 13); }, Soft(Hex(0xF2A7A0), 2, 2));
  }
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0xE4B47E), {Hex(0xF29C7A), Hex(0xFFE08A), pal::kWhite});
}

// bg19: the lavender field and its windmill.
void LavenderField(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xD6E6F7), Hex(0xF4EEF6), 700);
  Hill(cr, 660, 620, 650, Hex(0xD9E8D2));
  // The windmill on the hill.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 520, 660);
        cairo_line_to(p, 540, 430);
        cairo_line_to(p, 600, 430);
        cairo_line_to(p, 620, 660);
        cairo_close_path(p);
      },
      Soft(Hex(0xF8F0EA), 5));
  Shape(
      cr,
      [](cairo_t* p) {
        // The cap starts at y 436, 6 below the top of the tower, and is 14 wider on each side than
        // the tower's top, so no gap can show between them.
        cairo_move_to(p, 526, 436);
        cairo_curve_to(p, 540, 390, 600, 390, 614, 436);
        cairo_close_path(p);
      },
      Soft(Hex(0xE8C2CF), 4));
  for (int i = 0; i < 4; ++i) {
    // Four blades a quarter turn apart, starting at 45 degrees, which makes an X and not an
    // upright cross.
    const double a = kPi / 4 + i * kPi / 2;
    Shape(
        cr,
        [=](cairo_t* p) {
          // Cairo stores path points already transformed, so the matrix can be restored once the
          // rectangle is added. The blade stays turned, while whatever Shape does afterwards works
          // in the normal coordinates. In its own frame a blade runs from 10 to 150 out from the
          // hub.
          cairo_save(p);
          cairo_translate(p, 570, 440);
          cairo_rotate(p, a);
          cairo_rectangle(p, 10, -14, 140, 28);
          cairo_restore(p);
        },
        Soft(pal::kWhite, 2, 2));
  }
  Shape(
      cr, [](cairo_t* p) { Circle(p, 570, 440, 12); }, Soft(Hex(0xE0C9B8), 0, 2));
  // Rows of lavender converging towards the hill.
  Gradient(cr, 660, kH, {{0, Hex(0xDCE8D6)}, {1, Hex(0xE8EFE2)}});
  for (int i = -6; i <= 6; ++i) {
    // Perspective comes from spacing the rows 30 apart at the hill and 150 apart in front. Row 1
    // goes from x 406 to 526, while row 6 ends at 1276, outside the picture. A row also widens
    // from 12 to 92, which leaves a gap of 58 at the front.
    const double xt = 376 + i * 30, xb = 376 + i * 150;
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, xt - 6, 664);
          cairo_line_to(p, xt + 6, 664);
          cairo_line_to(p, xb + 46, 960);
          cairo_curve_to(p, xb + 20, 976, xb - 20, 976, xb - 46, 960);
          cairo_close_path(p);
        },
        Soft(Hex(0xCBB8EA), 4, 2));
  }
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = -6; i <= 6; ++i) {
    for (int k = 0; k < 10; ++k) {
      // The factor t runs from 0 to 0.9 down the row, and 30 + 120 t is the row spacing at that
      // depth, so the blossoms follow the stripes drawn above. For i = 2 and k = 5, t is 0.5, x is
      // 556 give or take 4, y is 815 and the radius 5.5. Changes to the row geometry must be
      // repeated here.
      const double t = k / 10.0;
      const double x = 376 + i * (30 + 120 * t) + rng.Uniform(-4, 4), y = 670 + 290 * t;
      Circle(cr, x, y, 3 + 5 * t);
    }
  }
  // All 130 blossoms are filled in one go, so the opacity of 0.8 applies once and overlapping dots
  // do not turn darker.
  SetColour(cr, WithAlpha(Hex(0xB7A0E0), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  // Butterflies.
  for (auto [x, y] : {std::pair{180.0, 520.0}, std::pair{420.0, 380.0}}) {
    UnionShape(
        cr,
        [=, x = x, y = y](cairo_t* p) {
          // The wings mirror each other about x, so only the sign of the offset and of the tilt
          // differs.
          Ellipse(p, x - 11, y - 6, 11, 14, -0.5);
          Ellipse(p, x + 11, y - 6, 11, 14, 0.5);
        },
        Soft(Hex(0xF7D0E0), 2, 2));
  }
}

// A banner hanging from the top with a crest.
void Banner(cairo_t* cr, double x, double top, double w, double h, Rgb c) {
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - w / 2, top);
        cairo_line_to(p, x + w / 2, top);
        cairo_line_to(p, x + w / 2, top + h);
        // The middle of the hem is pulled up to cut a swallowtail. For the throne room banners,
        // 110 wide and 420 long, the notch sits at 381.5.
        cairo_line_to(p, x, top + h - w * 0.35);
        cairo_line_to(p, x - w / 2, top + h);
        cairo_close_path(p);
      },
      Soft(c, 6));
  Line(
      cr,
      [=](cairo_t* p) {
        // The trim keeps 10 from the sides. The hem rises 0.7 for each unit inwards, so at this
        // inset it lies 7 above the corner. Ending the trim 14 above the corner therefore leaves 7
        // clear for any banner width.
        cairo_move_to(p, x - w / 2 + 10, top + 10);
        cairo_line_to(p, x - w / 2 + 10, top + h - 14);
        cairo_move_to(p, x + w / 2 - 10, top + 10);
        cairo_line_to(p, x + w / 2 - 10, top + h - 14);
      },
      Tint(pal::kGold, 0.3), 4);
  StarDeco(cr, x, top + h * 0.4, w * 0.5, Tint(pal::kGold, 0.3));
}

// bg20: the throne room.
void ThroneRoom(cairo_t* cr, Rng& rng) {
  Wall(cr, Hex(0xEFE4F5), Hex(0xF2DFEC), Hex(0xE9D4E6));
  // The columns at 60 and 692 and the banners at 190 and 562 are mirror pairs about x 376, the
  // axis that the throne, steps and carpet share.
  for (double x : {60.0, 692.0}) Column(cr, x, 90, kGroundY - 150, 60, Hex(0xF6EEF6));
  Banner(cr, 190, 0, 110, 420, Hex(0xD8C6F2));
  Banner(cr, 562, 0, 110, 420, Hex(0xD8C6F2));
  // The throne: a tall back with a crest, seen above the princess's shoulders.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 266, 880);
        cairo_line_to(p, 266, 330);
        cairo_curve_to(p, 266, 240, 320, 200, 376, 170);
        cairo_curve_to(p, 432, 200, 486, 240, 486, 330);
        cairo_line_to(p, 486, 880);
        cairo_close_path(p);
      },
      Soft(Hex(0xF3D9A8), 8));
  Shape(
      cr,
      [](cairo_t* p) {
        // The cushion repeats the outline of the frame 30 further in at the sides, so the gold
        // shows as an even border there. Reshape the two paths together.
        cairo_move_to(p, 296, 860);
        cairo_line_to(p, 296, 340);
        cairo_curve_to(p, 296, 270, 340, 240, 376, 220);
        cairo_curve_to(p, 412, 240, 456, 270, 456, 340);
        cairo_line_to(p, 456, 860);
        cairo_close_path(p);
      },
      Soft(Hex(0xF1B8CC), 6));
  HeartDeco(cr, 376, 300, 56, Hex(0xF8D7E3));
  Shape(
      cr, [](cairo_t* p) { Circle(p, 376, 160, 16); }, Soft(Tint(pal::kGold, 0.2), 3));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 236, 700, 280, 60, 20); }, Soft(Hex(0xF3D9A8), 5));
  // Steps and the carpet.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 170, 870, 412, 40, 10); }, Soft(Hex(0xF4EAF2), 4));
  TileFloor(cr, kGroundY + 10, Hex(0xF3E8F0), Hex(0xE6D6E6));
  Shape(
      cr,
      [](cairo_t* p) {
        // The carpet widens from 172 to 408 around x 376, which makes it run towards the viewer.
        // It ends 10 below the picture so that its front edge is not seen.
        cairo_move_to(p, 290, kGroundY + 10);
        cairo_line_to(p, 462, kGroundY + 10);
        cairo_line_to(p, 580, kH + 10);
        cairo_line_to(p, 172, kH + 10);
        cairo_close_path(p);
      },
      Soft(Hex(0xD9C6F0), 0));
  Twinkles(cr, rng, 14, 20, 40, kW - 20, 700, pal::kWhite, Tint(pal::kGold, 0.5), 5, 10);
}

// The house is centred on x and stands on baseY, and w and h measure the walls alone. For w = h =
// 150 at x 90 and baseY 880, the walls span 15 to 165 and 730 to 880, and the roof peaks at 647.5.
void House(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof) {
  Shape(
      cr, [=](cairo_t* p) { cairo_rectangle(p, x - w / 2, baseY - h, w, h); }, Soft(wall, 5));
  Shape(
      cr,
      [=](cairo_t* p) {
        // The eaves reach 18 past each wall and drop 6 below the wall top, so the roof overlaps
        // the walls and leaves no seam.
        cairo_move_to(p, x - w / 2 - 18, baseY - h + 6);
        cairo_line_to(p, x, baseY - h - w * 0.55);
        cairo_line_to(p, x + w / 2 + 18, baseY - h + 6);
        cairo_close_path(p);
      },
      Soft(roof, 6));
  // Snow on the roof.
  Shape(
      cr,
      [=](cairo_t* p) {
        // The snow peaks slightly above the roof's ridge and is a little wider than the roof at
        // its lower edge. For w = h = 150 it reaches 58.9 to each side at y 700, where the roof is
        // about 55 wide, so no roof colour shows along the slopes.
        const double ty = baseY - h - w * 0.57, by = baseY - h - w * 0.2;
        cairo_move_to(p, x - (w / 2 + 20) * 0.62, by);
        cairo_line_to(p, x, ty);
        cairo_line_to(p, x + (w / 2 + 20) * 0.62, by);
        cairo_curve_to(p, x + w * 0.2, by + 14, x + w * 0.1, by - 6, x, by + 8);
        cairo_curve_to(p, x - w * 0.1, by - 6, x - w * 0.2, by + 14, x - (w / 2 + 20) * 0.62, by);
        cairo_close_path(p);
      },
      Soft(pal::kWhite, 0, 2));
  // The glow goes down before the window, so the pane stays crisp on top of its own light.
  Glow(cr, x, baseY - h * 0.55, w * 0.45, Hex(0xFFF0C0), 0.6);
  Shape(
      cr,
      [=](cairo_t* p) { RoundedRect(p, x - w * 0.18, baseY - h * 0.75, w * 0.36, w * 0.32, 6); },
      Soft(Hex(0xFFF1C6), 0, 2));
  Shape(
      cr,
      [=](cairo_t* p) {
        // The door's height follows h while the window's follows w, so they stay apart only when h
        // is more than about 0.74 w. The houses here keep to that: the lowest is 130 wide and 120
        // high. The door runs 4 below baseY so that its rounded lower corners drop under the
        // ground line.
        RoundedRect(p, x - w * 0.14, baseY - h * 0.32, w * 0.28, h * 0.32 + 4, 12);
      },
      Soft(Shade(roof, 0.05), 0, 2));
}

// bg21: the winter village.
void WinterVillage(cairo_t* cr, Rng& rng) {
  // A winter evening: lilac sky turning peach above the roofs, lit windows.
  Gradient(cr, 0, kGroundY + 40, {{0, Hex(0xC3B6E4)}, {0.6, Hex(0xEBCFE4)}, {1, Hex(0xF8E2DE)}});
  Dots(cr, rng, 30, 0, 0, kW, 400, pal::kWhite, 1, 2.2, 0.8);
  Moon(cr, 140, 170, 46, Hex(0xFBF2D4));
  Hill(cr, 760, 720, 740, Hex(0xEEF2F8));
  Pine(cr, 380, 740, 170, Hex(0xC9E0DC));
  House(cr, 250, 760, 110, 110, Hex(0xF6E6E4), Hex(0xD9C6EA));
  House(cr, 520, 770, 130, 120, Hex(0xF2EEE0), Hex(0xF0C0CE));
  House(cr, 90, 880, 150, 150, Hex(0xF9EEE8), Hex(0xF1B9C9));
  House(cr, 660, 880, 150, 150, Hex(0xF0EEF8), Hex(0xC6D4F0));
  // This nearer snow bank is painted after the front houses, so it can bury their feet at y 880.
  // Drawn earlier, it would leave them standing on top of it.
  Hill(cr, 890, 870, 880, Hex(0xF5F7FB));
  Gradient(cr, 960, kH, {{0, WithAlpha(Hex(0xF9FAFD), 0)}, {1, Hex(0xF9FAFD)}});
  for (int i = 0; i < 40; ++i) {
    Snowflake(cr, rng.Uniform(0, kW), rng.Uniform(0, 860), rng.Uniform(4, 11), pal::kWhite);
  }
}

// bg22: the sweet bakery.
void Bakery(cairo_t* cr, Rng& rng) {
  Wall(cr, Hex(0xFBF0E6), Hex(0xF8E8E0), Hex(0xF0DAD2));
  // Striped awning.
  for (int i = 0; i < 9; ++i) {
    Shape(
        cr,
        [=](cairo_t* p) {
          // Nine stripes of 88 run from x -20 to 772. The scalloped end dips to y 160, three
          // quarters of the way from 130 to its control points at 170. Even stripes are pink, so
          // both outer ones match.
          const double x = -20 + i * 88;
          cairo_move_to(p, x, 0);
          cairo_line_to(p, x + 88, 0);
          cairo_line_to(p, x + 88, 130);
          cairo_curve_to(p, x + 88, 170, x, 170, x, 130);
          cairo_close_path(p);
        },
        Soft(i % 2 ? pal::kWhite : Hex(0xF6BED0), 5, 2));
  }
  // Shelves with cakes, buns and jars.
  for (int row = 0; row < 3; ++row) {
    // The shelves lie at y 330, 500 and 670. They stop at x 212 on the left and begin again at 540
    // on the right, which keeps the middle open for the sign.
    const double y = 330 + row * 170;
    for (double x0 : {20.0, 540.0}) {
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x0, y, 192, 18, 6); }, Soft(Hex(0xE8CDB8), 3));
    }
    // The cakes take the shelf's top edge y as their base, so they move with the row. Only the
    // middle row here, and the bottom row on the far right, swaps the pale cake for a pink one,
    // which breaks up the repeat.
    Cake(cr, 72, y, 44, row == 1 ? Hex(0xF4C6D6) : Hex(0xFDF3F6), Hex(0xF8D7B6));
    Cake(cr, 166, y, 36, Hex(0xD8E9F6), Hex(0xFBE9D4));
    Cake(cr, 590, y, 36, Hex(0xE2D6F6), Hex(0xF8D7B6));
    Cake(cr, 684, y, 44, row == 2 ? Hex(0xF4C6D6) : Hex(0xFDF3F6), Hex(0xFBE9D4));
  }
  // A shop sign with a cupcake in the middle.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 286, 200, 180, 130, 40); }, Soft(pal::kWhite, 5));
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 346, 300);
        cairo_line_to(p, 336, 262);
        cairo_line_to(p, 416, 262);
        cairo_line_to(p, 406, 300);
        cairo_close_path(p);
      },
      Soft(Hex(0xF8D7B6), 3, 2));
  UnionShape(
      cr,
      [](cairo_t* p) {
        // The two lower swirls reach y 272, 10 below the top of the paper case, so the icing hides
        // the case's straight edge. That is why it is drawn after the case.
        Circle(p, 356, 250, 22);
        Circle(p, 396, 250, 22);
        Circle(p, 376, 232, 24);
      },
      Soft(Hex(0xF6BED0), 4, 2));
  Shape(
      cr, [](cairo_t* p) { Circle(p, 376, 204, 9); }, Soft(Hex(0xF29AAE), 2, 2));
  BoardFloor(cr, kGroundY, Hex(0xF3E3D6), 10);
  Dots(cr, rng, 12, 240, 380, 510, 700, pal::kWhite, 3, 6, 0.5);
}

// bg23: the theatre stage.
void Theatre(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY, {{0, Richer(Hex(0xD8CCEC), 0.8)}, {1, Hex(0xEAD9EC)}});
  Glow(cr, 376, 620, 340, Hex(0xFFF4DC), 0.8);
  Glow(cr, 200, 560, 180, Hex(0xFCE2EE), 0.5);
  Glow(cr, 552, 560, 180, Hex(0xE6E0FB), 0.5);
  Curtain(cr, true, 0, kGroundY, 220, Hex(0xEFA9BF));
  Curtain(cr, false, 0, kGroundY, 220, Hex(0xEFA9BF));
  // The valance across the top with gold fringe.
  Shape(
      cr,
      [](cairo_t* p) {
        // The valance is traced clockwise, so the scallops run from right to left and each curve
        // takes its right control point first. The pass for i = 5 only covers the strip beyond the
        // right edge, and the other five make the visible swags, which hang to y 150. The closing
        // line from (0, 90) to (-10, -10) stays off the picture.
        cairo_move_to(p, -10, -10);
        cairo_line_to(p, kW + 10, -10);
        cairo_line_to(p, kW + 10, 90);
        for (int i = 5; i >= 0; --i) {
          const double x = i * kW / 5.0;
          cairo_curve_to(p, x + kW / 10.0 + 30, 170, x + kW / 10.0 - 30, 170, x, 90);
        }
        cairo_close_path(p);
      },
      Soft(Hex(0xE998B2), 8));
  // The hearts step by kW / 5, the same width as a swag, so there is one for each. A different
  // number of swags needs a change in both loops.
  for (int i = 0; i < 5; ++i) HeartDeco(cr, 75 + i * kW / 5.0, 110, 30, Tint(pal::kGold, 0.3));
  // Stage boards and footlights.
  Shape(
      cr, [](cairo_t* p) { cairo_rectangle(p, -10, kGroundY - 10, kW + 20, 30); },
      Soft(Hex(0xEBCFB8), 0));
  // The lamps stand on the board strip drawn just above, and each glow comes before its lamp so
  // that the light does not wash over it.
  for (int i = 0; i < 9; ++i) {
    const double x = 40 + i * 84;
    Glow(cr, x, kGroundY + 4, 26, Hex(0xFFF0C0), 0.9);
    Shape(
        cr, [=](cairo_t* p) { RoundedRect(p, x - 12, kGroundY - 4, 24, 14, 7); },
        Soft(Tint(pal::kGold, 0.3), 0, 2));
  }
  // The floor begins at kGroundY + 20, exactly where the strip ends. The lamps end at kGroundY +
  // 10, so the boards do not cut into them.
  BoardFloor(cr, kGroundY + 20, Hex(0xF1DDCC), 10);
  Twinkles(cr, rng, 16, 160, 200, 592, 800, pal::kWhite, Tint(pal::kGold, 0.5), 4, 10);
}

// bg24: the palace balcony at dusk.
void Balcony(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY,
           {{0, Hex(0xB9B4E2)}, {0.55, Hex(0xEBC6DE)}, {0.8, Hex(0xFBDCCF)}, {1, Hex(0xFBE4D8)}});
  Dots(cr, rng, 40, 0, 0, kW, 420, pal::kWhite, 1, 2.2, 0.8);
  Twinkles(cr, rng, 14, 10, 10, kW - 10, 420, pal::kWhite, Hex(0xFBE7A8), 5, 11);
  Moon(cr, 600, 150, 44, Hex(0xFBF1CF));
  // The town far below: towers with lit windows.
  const Rgb town = Hex(0xD6C3E0);
  for (int i = 0; i < 9; ++i) {
    // The remainder gives uneven heights without using the random generator, so the skyline is the
    // same on every run: 70, 107, 144, 91, 128 and so on. The lowest possible value, 70, still
    // leaves room for the window, which ends 40 below the wall top.
    const double x = 30 + i * 88, h = 70 + (i * 37) % 90;
    Shape(
        cr, [=](cairo_t* p) { cairo_rectangle(p, x - 30, 700 - h, 60, h + 20); }, Soft(town, 0, 2));
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x - 36, 700 - h);
          cairo_line_to(p, x, 700 - h - 40);
          cairo_line_to(p, x + 36, 700 - h);
          cairo_close_path(p);
        },
        Soft(Hex(0xCDB3D8), 0, 2));
    cairo_new_path(cr);
    RoundedRect(cr, x - 8, 700 - h + 20, 16, 20, 6);
    SetColour(cr, Hex(0xFFEFC4));
    cairo_fill(cr);
  }
  // This band hides the feet of the towers, which run down to y 720. Its own lower edge at 740
  // then disappears behind the rail that starts at 730.
  Gradient(cr, 700, 740, {{0, Hex(0xE2CFE4)}, {1, Hex(0xEAD8E8)}});
  // The balustrade.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, -20, 730, kW + 40, 34, 10); }, Soft(Hex(0xF8F0F4), 4));
  for (int i = 0; i < 12; ++i) {
    const double x = 30 + i * 64;
    Shape(
        cr,
        [=](cairo_t* p) {
          // Each baluster is 20 wide at the ends and swells to 44 in the middle. At a spacing of
          // 64 that leaves 20 of open view between neighbours. It fills the space from 764 to 860
          // between the two rails.
          cairo_move_to(p, x - 10, 764);
          cairo_curve_to(p, x - 26, 800, x - 26, 830, x - 10, 860);
          cairo_line_to(p, x + 10, 860);
          cairo_curve_to(p, x + 26, 830, x + 26, 800, x + 10, 764);
          cairo_close_path(p);
        },
        Soft(Hex(0xF4EAF0), 4, 2));
  }
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, -20, 860, kW + 40, 40, 10); }, Soft(Hex(0xF8F0F4), 4));
  // Flower pots on the rail ends.
  for (double x : {60.0, 692.0}) {
    // The pots reach y 734, 4 into the top rail, so they look set down on it. The flowers come
    // last and cover the pot's rim.
    Shape(
        cr, [=](cairo_t* p) { RoundedRect(p, x - 30, 690, 60, 44, 10); }, Soft(Hex(0xF0C7B8), 4));
    Flower(cr, x - 14, 680, 15, Hex(0xF8C3DA));
    Flower(cr, x + 14, 676, 13, pal::kWhite);
  }
  TileFloor(cr, kGroundY, Hex(0xF6EDF1), Hex(0xEBDCE8));
}

// bg25: the fountain plaza.
void FountainPlaza(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xD2E7F7), Hex(0xF3EEF4));
  // Houses along the square's far side.
  const Rgb walls[] = {Hex(0xF7E4E0), Hex(0xEEEAF6), Hex(0xF6EEDC), Hex(0xE4F0EA)};
  for (int i = 0; i < 6; ++i) {
    // Every second house starts 40 lower, and the windows below use the same shift, so they stay
    // 60 under the roofline. With four colours for six houses, neighbours never match.
    const double x = -20 + i * 140;
    Shape(
        cr, [=](cairo_t* p) { cairo_rectangle(p, x, 460 + (i % 2) * 40, 140, 340); },
        Soft(walls[i % 4], 0, 2));
    for (int w = 0; w < 2; ++w) {
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x + 24 + w * 62, 520 + (i % 2) * 40, 30, 44, 15); },
          Soft(Hex(0xD9E9F6), 0, 2));
    }
  }
  RoundTree(cr, 60, 860, 420, Hex(0xC4E3CC));
  RoundTree(cr, 692, 860, 440, Hex(0xC4E3CC));
  // The fountain behind the princess: basin, two tiers and falling water.
  Glow(cr, 376, 420, 160, pal::kWhite, 0.6);
  // The streams are painted first so that the bowls, columns and basin cover the places where they
  // begin and end. The sign dx mirrors one set of curves to the other side.
  for (double dx : {-1.0, 1.0}) {
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, 376, 400);
          cairo_curve_to(p, 376 + dx * 60, 360, 376 + dx * 110, 420, 376 + dx * 120, 520);
          cairo_move_to(p, 376 + dx * 90, 560);
          cairo_curve_to(p, 376 + dx * 140, 560, 376 + dx * 190, 640, 376 + dx * 200, 760);
        },
        WithAlpha(Hex(0xCDEAF6), 0.9), 10);
  }
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 376, 540, 110, 24); }, Soft(Hex(0xF3EEF2), 4));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 360, 420, 32, 120, 10); }, Soft(Hex(0xF3EEF2), 3));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 350, 540, 52, 250, 14); }, Soft(Hex(0xF3EEF2), 3));
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 376, 420, 60, 14); }, Soft(Hex(0xF3EEF2), 3));
  Shape(
      cr,
      [](cairo_t* p) {
        // The basin comes after the lower column, which runs on to y 790, and so hides its foot.
        // The water surface is added last, over the basin's straight top edge.
        cairo_move_to(p, 136, 760);
        cairo_line_to(p, 616, 760);
        cairo_line_to(p, 600, 870);
        cairo_curve_to(p, 450, 890, 300, 890, 152, 870);
        cairo_close_path(p);
      },
      Soft(Hex(0xF1EAF0), 8));
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 376, 764, 240, 22); }, Soft(Hex(0xC7E5F3), 0, 2));
  // Paving.
  Gradient(cr, 880, kH, {{0, Hex(0xEFE9EE)}, {1, Hex(0xF6F2F4)}});
  cairo_save(cr);
  cairo_new_path(cr);
  for (int row = 0; row < 4; ++row) {
    // Odd rows shift by 45, half the 90 pitch, which staggers the joints like brickwork. Stones of
    // 80 by 26 on a 90 by 34 grid leave joints of 10 and 8.
    for (int i = 0; i < 9; ++i)
      RoundedRect(cr, (row % 2) * 45 + i * 90 - 20, 894 + row * 34, 80, 26, 8);
  }
  SetColour(cr, WithAlpha(Hex(0xE3DAE3), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  // Doves.
  for (auto [x, y] : {std::pair{200.0, 250.0}, std::pair{540.0, 330.0}}) {
    Line(
        cr,
        [=, x = x, y = y](cairo_t* p) {
          cairo_move_to(p, x - 20, y);
          cairo_curve_to(p, x - 12, y - 12, x - 4, y - 10, x, y);
          cairo_curve_to(p, x + 4, y - 10, x + 12, y - 12, x + 20, y);
        },
        Hex(0xB7A9C4), 3);
  }
}

void Balloon(cairo_t* cr, double x, double y, double s, Rgb a, Rgb b) {
  // One lambda holds the envelope's outline, and the fill, the clip and the final stroke all use
  // it, so the three cannot drift apart. It reaches from 0.9 s above y to 1.1 s below it.
  auto body = [=](cairo_t* p) {
    cairo_move_to(p, x, y + s * 1.1);
    cairo_curve_to(p, x - s * 0.5, y + s * 0.7, x - s, y + s * 0.2, x - s, y - s * 0.3);
    cairo_curve_to(p, x - s, y - s * 1.1, x + s, y - s * 1.1, x + s, y - s * 0.3);
    cairo_curve_to(p, x + s, y + s * 0.2, x + s * 0.5, y + s * 0.7, x, y + s * 1.1);
    cairo_close_path(p);
  };
  Shape(cr, body, Soft(a, s * 0.1));
  // A cairo clip can only shrink, so it needs this save and restore pair. Without it, everything
  // painted later would be confined to the balloon.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The stripe's ellipse runs higher than the envelope on purpose, and the clip trims it to the
  // balloon's curve.
  Ellipse(cr, x, y - s * 0.2, s * 0.35, s * 1.3);
  SetColour(cr, b);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline waits until the clip is gone, since inside it the outer half of the stroke would
  // be cut away. It also redraws the edge that the stripe has covered.
  Line(cr, body, Shade(a, 0.3), 2.5);
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - s * 0.25, y + s * 1.0);
        cairo_line_to(p, x - s * 0.2, y + s * 1.4);
        cairo_move_to(p, x + s * 0.25, y + s * 1.0);
        cairo_line_to(p, x + s * 0.2, y + s * 1.4);
      },
      Hex(0xC9A88F), 2);
  // The basket's top is at 1.4 s, where the ropes end. For s = 80 and y = 260 the envelope ends at
  // 348 and the basket spans 372 to 396.
  Shape(
      cr,
      [=](cairo_t* p) { RoundedRect(p, x - s * 0.25, y + s * 1.4, s * 0.5, s * 0.3, s * 0.08); },
      Soft(Hex(0xE7C9A8), 2, 2));
  Gloss(cr, x - s * 0.5, y - s * 0.6, s * 0.16, s * 0.08, -0.9, 0.6);
}

// bg26: hot-air balloons over the hills.
void Balloons(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xCCE4F7), Hex(0xFBEDEE), 800);
  FarHills(cr, 640, Hex(0xB6D5EC));
  // The three smaller balloons hang lower in the sky than the two big ones, which makes them look
  // further off towards the horizon.
  Balloon(cr, 160, 260, 80, Hex(0xF7C2D4), pal::kWhite);
  Balloon(cr, 590, 200, 64, Hex(0xC7E0F7), Hex(0xF8F0FF));
  Balloon(cr, 480, 480, 44, Hex(0xF9DFA6), Hex(0xFBF3DA));
  Balloon(cr, 290, 560, 34, Hex(0xD5C8F4), pal::kWhite);
  Balloon(cr, 680, 600, 30, Hex(0xC6EAD2), pal::kWhite);
  Hill(cr, 760, 700, 740, Hex(0xD7ECD6));
  Hill(cr, 830, 800, 820, Hex(0xCDE7D2));
  // Patchwork fields on the far hill.
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) RoundedRect(cr, 40 + i * 150, 760 + (i % 2) * 10, 110, 22, 10);
  SetColour(cr, WithAlpha(Hex(0xF2E9C4), 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
  Grass(cr, kGroundY, Hex(0xD6EED8));
  FlowerRow(cr, rng, 930, 12, 6, {pal::kWhite, Hex(0xF8C9DC), Hex(0xDCCBF7)}, 10);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0xA3D6AE), {Hex(0xF7B2CC), Hex(0xA8D4F5), Hex(0xFFE08A)});
}

// The ring is drawn as two halves with the disc between them: the upper half passes behind the
// planet and the lower half in front. Both halves must use the same centre, tilt and scale or they
// will not meet at the sides.
void Planet(cairo_t* cr, double x, double y, double r, Rgb c, Rgb ring) {
  Line(
      cr,
      [=](cairo_t* p) {
        // A new sub-path keeps cairo_arc from joining its start to an earlier point with a line.
        // The scale turns the unit circle into an ellipse: for r = 86 it is 154.8 by 38.7 in
        // half-axes. Restoring the matrix before the stroke keeps the ring evenly thick, where a
        // scaled pen would flatten it.
        cairo_new_sub_path(p);
        cairo_save(p);
        cairo_translate(p, x, y);
        cairo_rotate(p, -0.3);
        cairo_scale(p, r * 1.8, r * 0.45);
        cairo_arc(p, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(p);
      },
      ring, r * 0.18);
  Shape(
      cr, [=](cairo_t* p) { Circle(p, x, y, r); }, Soft(c, r * 0.15));
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_save(p);
        cairo_translate(p, x, y);
        cairo_rotate(p, -0.3);
        cairo_scale(p, r * 1.8, r * 0.45);
        // With y pointing down, angles from 0 to pi trace the lower half, which completes the arc
        // from pi to 2 pi above.
        cairo_arc(p, 0, 0, 1, 0, kPi);
        cairo_restore(p);
      },
      ring, r * 0.18);
  Gloss(cr, x - r * 0.4, y - r * 0.45, r * 0.25, r * 0.12, -0.7, 0.6);
}

// bg27: among the stars.
void Space(cairo_t* cr, Rng& rng) {
  // A violet night, still pastel, so the stars and planets glow; a soft band of light for depth.
  Gradient(cr, 0, kH, {{0, Hex(0x8A84CC)}, {0.55, Hex(0xB2A3DE)}, {1, Hex(0xE3D0EE)}});
  Glow(cr, 300, 380, 420, Hex(0xC9B8F2), 0.35);
  Dots(cr, rng, 140, 0, 0, kW, 900, pal::kWhite, 1, 2.6, 0.9);
  Twinkles(cr, rng, 24, 10, 10, kW - 10, 880, pal::kWhite, Hex(0xFBE7A8), 5, 13);
  Planet(cr, 160, 220, 86, Hex(0xF6A9C6), Hex(0xFBE7A8));
  Planet(cr, 620, 420, 52, Hex(0x9FD3F2), Hex(0xE7DCFA));
  Moon(cr, 90, 600, 30, Hex(0xFBF1C8));
  Shape(
      cr, [](cairo_t* p) { Circle(p, 560, 150, 22); }, Soft(Hex(0xD7F0DC), 3));
  // A comet.
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 300, 560);
        cairo_line_to(p, 420, 620);
      },
      WithAlpha(pal::kWhite, 0.5), 6);
  // The sparkle follows the trail and covers its end at (420, 620), so it reads as the comet's
  // head.
  Sparkle(cr, 424, 622, 16, pal::kWhite);
  // The little moon the princess stands on, with soft craters.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, 900);
        // The ground rises to y 862.5 in the middle, three quarters of the way from 900 to the
        // control points. The outline runs 20 past the sides and bottom, so only the curve is
        // visible.
        cairo_curve_to(p, 200, 850, 550, 850, kW + 20, 900);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xEEE8F4), 0));
  for (auto [x, y, rx] : {std::tuple{110.0, 930.0, 46.0}, std::tuple{640.0, 920.0, 38.0},
                          std::tuple{700.0, 1000.0, 24.0}, std::tuple{60.0, 1010.0, 20.0}}) {
    // The height is 0.35 of the width for every crater, so that they all lie flat on the same
    // ground.
    Shape(
        cr, [=, rx = rx, x = x, y = y](cairo_t* p) { Ellipse(p, x, y, rx, rx * 0.35); },
        Soft(Hex(0xE0D8EA), 0, 2));
  }
  Gradient(cr, 1000, kH, {{0, WithAlpha(Hex(0xF2EEF6), 0)}, {1, Hex(0xF2EEF6)}});
}

// bg28: the waterfall.
void Waterfall(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xD0E8F6), Hex(0xEFF4F2), 500);
  // Cliffs on both sides of the fall.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, 900);
        cairo_line_to(p, -20, 260);
        cairo_curve_to(p, 120, 230, 250, 270, 290, 300);
        cairo_line_to(p, 300, 760);
        cairo_close_path(p);
      },
      Soft(Hex(0xE4DCE8), 10));
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, kW + 20, 900);
        cairo_line_to(p, kW + 20, 240);
        cairo_curve_to(p, 630, 220, 500, 270, 462, 300);
        cairo_line_to(p, 452, 760);
        cairo_close_path(p);
      },
      Soft(Hex(0xE4DCE8), 10));
  // Falling water with light streaks.
  cairo_save(cr);
  cairo_new_path(cr);
  // The water spans x 286 to 466 and overlaps the inner cliff edges on both sides, so no sky shows
  // through the joint. It has to follow the cliffs.
  cairo_rectangle(cr, 286, 290, 180, 500);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 290, 0, 790);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.9, 0.96);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.95, 0.98);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern after cairo_set_source, so this gives up
  // only the one from the create call. Leaving it out would leak a pattern each time the scene is
  // drawn.
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    const double x = 300 + i * 24;
    // Start and length cycle with 3 and 2, so six streaks differ before the seventh repeats the
    // first. The longest reaches y 800, past the end of the water, but the pool drawn later covers
    // that part.
    RoundedRect(cr, x, 300 + (i % 3) * 40, 7, 300 + (i % 2) * 120, 3.5);
  }
  SetColour(cr, WithAlpha(pal::kWhite, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  // Greenery on the cliff tops and sides.
  Bush(cr, 140, 290, 90, Hex(0xBFE2C8));
  Bush(cr, 620, 280, 90, Hex(0xBFE2C8));
  // Rounded rocks on the cliff faces and vines hanging by the fall.
  for (auto [x, y, rx] : {std::tuple{90.0, 480.0, 60.0}, std::tuple{200.0, 620.0, 50.0},
                          std::tuple{70.0, 720.0, 70.0}, std::tuple{660.0, 460.0, 60.0},
                          std::tuple{560.0, 640.0, 50.0}, std::tuple{690.0, 700.0, 66.0}}) {
    Line(
        cr,
        [=, rx = rx, x = x, y = y](cairo_t* p) {
          // Only the top of each circle is drawn, from 1.1 pi to 1.9 pi with y pointing down, so
          // the rock seems to grow out of the cliff face.
          cairo_arc(p, x, y, rx, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
        },
        Shade(Hex(0xE4DCE8), 0.18), 3);
  }
  for (double x : {270.0, 480.0, 40.0, 712.0}) {
    // The two vines beside the fall, at 270 and 480, hang 260 down, and the outer ones at 40 and
    // 712 only 180.
    const double len = x > 100 && x < 650 ? 260 : 180;
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, 290);
          cairo_curve_to(p, x + 10, 290 + len * 0.3, x - 10, 290 + len * 0.6, x, 290 + len);
        },
        Hex(0xA9D3B4), 4);
    for (int k = 1; k <= 5; ++k) {
      // Dividing by 5.5 keeps the fifth leaf above the tip: on a vine of 260 it sits at about y
      // 526 and the vine ends at 550. Odd and even leaves take opposite angles.
      const double ly = 290 + len * k / 5.5, side = k % 2 ? 1 : -1;
      Shape(
          cr,
          [=](cairo_t* p) { Teardrop(p, x, ly, 6, 22, side > 0 ? 0.3 : std::numbers::pi - 0.3); },
          Soft(Hex(0xB9DEC2), 2, 1.5));
    }
  }
  Flower(cr, 250, 300, 12, Hex(0xF8C9DC));
  Flower(cr, 505, 296, 11, pal::kWhite);
  // The pool with foam, then the grassy bank.
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 376, 800, 300, 60); }, Soft(Hex(0xC9E8F2), 0));
  UnionShape(
      cr,
      [](cairo_t* p) {
        // Foam circles of radius 22 stand 30 apart, so they merge into one bank. It spans x 278 to
        // 472, a little wider than the fall, and hides the line where the water meets the pool.
        for (int i = 0; i < 6; ++i) Circle(p, 300 + i * 30, 790 - (i % 2) * 8, 22);
      },
      Soft(pal::kWhite, 3, 2));
  // The bank starts at y 860, which is also the lowest point of the pool's ellipse.
  Grass(cr, 860, Hex(0xD2ECD6));
  Twinkles(cr, rng, 10, 280, 300, 470, 820, pal::kWhite, pal::kWhite, 4, 9);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0x96CFAE), {Hex(0xA8D4F5), pal::kWhite, Hex(0xF6A8C6)});
}

// bg29: the spring picnic.
void Picnic(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xCFE7F8), Hex(0xF2F5EC));
  FarHills(cr, 640, Hex(0xAFD6E2));
  Hill(cr, 780, 740, 770, Hex(0xD6EDD4));
  RoundTree(cr, 110, 900, 640, Hex(0xC2E3C5));
  // Swing hanging from the tree.
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 160, 430);
        cairo_line_to(p, 170, 760);
        cairo_move_to(p, 250, 430);
        cairo_line_to(p, 240, 760);
      },
      Hex(0xD9C2A8), 4);
  // The seat is drawn over the rope ends and reaches 20 beyond them on each side.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 150, 756, 110, 18, 8); }, Soft(Hex(0xF2C6B4), 3, 2));
  Grass(cr, kGroundY - 20, Hex(0xD3EDD5));
  // The blanket on the right with a basket and a lemonade jug.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 520, 850);
        cairo_line_to(p, 760, 850);
        cairo_line_to(p, 760, 950);
        cairo_line_to(p, 470, 950);
        cairo_close_path(p);
      },
      Soft(Hex(0xF8D2DC), 0));
  cairo_save(cr);
  cairo_new_path(cr);
  // This repeats the blanket's outline from the Shape call above. If one changes the other must
  // too, or the checks will spill over the cloth or stop short of it.
  cairo_move_to(cr, 520, 850);
  cairo_line_to(cr, 760, 850);
  cairo_line_to(cr, 760, 950);
  cairo_line_to(cr, 470, 950);
  cairo_close_path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The bands overrun the blanket and rely on the clip for their slanted ends. Columns and rows
  // share one fill, so the squares where they cross are not painted twice.
  for (int i = 0; i < 8; ++i) cairo_rectangle(cr, 460 + i * 40, 840, 20, 120);
  for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 460, 850 + i * 34, 320, 17);
  SetColour(cr, WithAlpha(pal::kWhite, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 560, 790, 100, 70, 18); }, Soft(Hex(0xE8C9A4), 5));
  Line(
      cr,
      [](cairo_t* p) {
        // The new sub-path stops a stray line to the start of the arc. The handle ends at y 800,
        // 10 below the basket's top, so it looks fastened to the body.
        cairo_new_sub_path(p);
        cairo_arc(p, 610, 800, 40, kPi, 2 * kPi);
      },
      Hex(0xD2AE88), 6);
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 680, 800, 44, 64, 14); }, Soft(Hex(0xFBF3C8), 4));
  FlowerRow(cr, rng, 900, 16, 5, {pal::kWhite, Hex(0xF8C9DC), Hex(0xFBE3A0)}, 11);
  for (auto [x, y, c] :
       {std::tuple{360.0, 420.0, Hex(0xF9D3A8)}, std::tuple{560.0, 600.0, Hex(0xC9DFF7)}}) {
    UnionShape(
        cr,
        [=, x = x, y = y](cairo_t* p) {
          Ellipse(p, x - 11, y - 6, 11, 14, -0.5);
          Ellipse(p, x + 11, y - 6, 11, 14, 0.5);
          Ellipse(p, x - 8, y + 9, 7, 8, 0.4);
          Ellipse(p, x + 8, y + 9, 7, 8, -0.4);
        },
        Soft(c, 2, 2));
  }
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0x9FD3AA), {Hex(0xF5A3BE), pal::kWhite, Hex(0xFFE08A)});
}

void Crystal(cairo_t* cr, double x, double baseY, double h, double w, double tilt, Rgb c) {
  // Drawn upright around its base, then turned by `tilt` (radians, clockwise).
  auto path = [=](cairo_t* p) {
    cairo_save(p);
    cairo_translate(p, x, baseY);
    cairo_rotate(p, tilt);
    // The base goes 20 below baseY so that the foot can sink into whatever is painted over it. The
    // sides turn towards the tip at 0.7 w below the top, so h should be well above 0.7 w, as it is
    // in every call here.
    cairo_move_to(p, -w / 2, 20);
    cairo_line_to(p, -w / 2, -h + w * 0.7);
    cairo_line_to(p, 0, -h);
    cairo_line_to(p, w / 2, -h + w * 0.7);
    cairo_line_to(p, w / 2, 20);
    cairo_close_path(p);
    cairo_restore(p);
  };
  // The glow is centred halfway up the tilted axis, worked out by hand because it is not drawn in
  // the turned frame. With h = 150 and tilt 0.5 at (110, 760) the centre is about (146, 694).
  Glow(cr, x + std::sin(tilt) * h * 0.5, baseY - std::cos(tilt) * h * 0.5, h * 0.8, Tint(c, 0.4),
       0.45);
  Shape(cr, path, Soft(c, w * 0.2));
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_save(p);
        cairo_translate(p, x, baseY);
        cairo_rotate(p, tilt);
        // The highlight starts inside the crystal and uses the same transform as its outline, so
        // it leans with it.
        cairo_move_to(p, -w * 0.1, 10);
        cairo_line_to(p, -w * 0.1, -h + w * 0.75);
        cairo_restore(p);
      },
      WithAlpha(pal::kWhite, 0.6), 3);
}

// bg30: the crystal cave.
void CrystalCave(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY, {{0, Richer(Hex(0xCFC4E8), 0.7)}, {1, Richer(Hex(0xE6DCF2), 0.4)}});
  // The cave mouth: a brighter opening behind the princess.
  Glow(cr, 376, 520, 320, Hex(0xF7F0FF), 0.9);
  // Rock walls and stalactites.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, -20);
        cairo_line_to(p, kW + 20, -20);
        cairo_line_to(p, kW + 20, 120);
        // The teeth run from right to left, with tips at y 170, 220 or 270 depending on i % 3. The
        // pass for i = 8 puts its tip beyond the right edge and only joins the path to it.
        for (int i = 8; i >= 0; --i) {
          const double x = i * kW / 8.0;
          cairo_line_to(p, x + kW / 16.0, 130 + (i % 3) * 50 + 40);
          cairo_line_to(p, x, 120);
        }
        cairo_close_path(p);
      },
      Soft(Hex(0xC3B4DE), 8));
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, kGroundY + 20);
        cairo_line_to(p, -20, 100);
        cairo_curve_to(p, 110, 260, 170, 500, 150, kGroundY + 20);
        cairo_close_path(p);
        // The second move_to starts a separate outline, so one Shape call paints both walls with
        // nothing joining them.
        cairo_move_to(p, kW + 20, kGroundY + 20);
        cairo_line_to(p, kW + 20, 100);
        cairo_curve_to(p, 640, 260, 580, 500, 600, kGroundY + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xC9BBE2), 10));
  // The crystals near the walls lean inwards, positive tilts on the left and negative on the
  // right, while the two small front ones lean away from the middle. They follow the walls, which
  // would otherwise cover them.
  Crystal(cr, 60, 700, 220, 60, 0.15, Hex(0xE7C6F2));
  Crystal(cr, 110, 760, 150, 46, 0.5, Hex(0xC6DDF6));
  Crystal(cr, 690, 690, 240, 64, -0.2, Hex(0xC9E8F4));
  Crystal(cr, 640, 770, 140, 44, -0.55, Hex(0xF4CADB));
  Crystal(cr, 200, 890, 110, 36, -0.3, Hex(0xD7CBF6));
  Crystal(cr, 560, 890, 120, 40, 0.3, Hex(0xCFEBDF));
  // Smooth cave floor.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, kGroundY);
        // The floor is painted after the walls and crystals to bury their feet. It bulges to 22.5
        // above kGroundY in the middle, and the walls reach 20 below kGroundY, so no gap opens at
        // the sides.
        cairo_curve_to(p, 200, kGroundY - 30, 550, kGroundY - 30, kW + 20, kGroundY);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xE3DAEF), 0));
  Gradient(cr, 980, kH, {{0, WithAlpha(Hex(0xEEE8F5), 0)}, {1, Hex(0xEEE8F5)}});
  Twinkles(cr, rng, 22, 20, 100, kW - 20, 900, pal::kWhite, Hex(0xE9DDFB), 4, 11);
}

}  // namespace

// The scene functions have internal linkage, so this table is how code outside the file reaches
// them. The entries keep the order bg16 to bg30 used in the comments. A new scene needs the same
// signature, a cairo context and an Rng reference, and a line here, or it will not be offered.
std::vector<Scene> FarAwayScenes() {
  return {{"fairy glade", &FairyGlade},
          {"cloud kingdom", &CloudKingdom},
          {"autumn orchard", &AutumnOrchard},
          {"lavender field", &LavenderField},
          {"throne room", &ThroneRoom},
          {"winter village", &WinterVillage},
          {"bakery", &Bakery},
          {"theatre", &Theatre},
          {"balcony at dusk", &Balcony},
          {"fountain plaza", &FountainPlaza},
          {"balloons", &Balloons},
          {"among the stars", &Space},
          {"waterfall", &Waterfall},
          {"spring picnic", &Picnic},
          {"crystal cave", &CrystalCave}};
}

}  // namespace artgen::bg
