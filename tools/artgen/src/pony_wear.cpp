// The pony's wings (Wing_0 .. Wing_29: shape n % 10, colour n / 10), horns (Horn_0 ..
// Horn_32: shape n % 11, colour n / 11) and boots (Boots_0 .. Boots_23: shape n % 8, colour
// n / 8). The far wing and the far boots are the same drawings a shade darker.
#include <cmath>

#include "bg_draw.hpp"
#include "pony_parts.hpp"

namespace artgen::pony {

namespace {

// Builds the flat fill for one piece. `dim` darkens the colour before the look is made, which is
// how the same drawing serves the near and the far side: near wings and boots pass 0, far wings
// 0.1 and far boots 0.08. `lift` is the shadow offset, equal in x and y, and small trims pass a
// smaller one than the default 5.
Look Tone(Rgb c, double dim, double lift = 5) {
  Look l = Flat(Shade(c, dim));
  l.shadowDx = l.shadowDy = lift;
  return l;
}

// ---- wings ----
// Drawn in a local frame: the root at (0, 0), the leading edge along +x, the feathers hanging
// towards -y. The frame is turned so the wing rises behind the pony's shoulder.

constexpr int kWingShapes = 10;
// The row is the shape number switched on in WingLocal and the column is the colour, so rows must
// stay in the order of the cases. The last row still matters for the rainbow wing: its feathers
// ignore it, but the leading edge and the small tufts over it are filled from it.
const Rgb kWingColours[kWingShapes][3] = {
    {Hex(0xF6C2DA), Hex(0xBFDDF7), Hex(0xF7E3A4)},  // feathered
    {Hex(0xF7A8C8), Hex(0xA9D8F2), Hex(0xF9C98E)},  // butterfly
    {Hex(0xC9E9F7), Hex(0xF6D3EC), Hex(0xD9F3DE)},  // fairy
    {Hex(0xFFFFFF), Hex(0xF3E2FF), Hex(0xFFF2D6)},  // angel
    {Hex(0xF48FB8), Hex(0xC7A6F4), Hex(0xF7A6A6)},  // hearts
    {Hex(0xF7D774), Hex(0xB7D6F7), Hex(0xF4B8DA)},  // stars
    {Hex(0xC3A6EE), Hex(0x9ED9D0), Hex(0xF2A8C0)},  // scalloped
    {Hex(0xBFE6F5), Hex(0xE2CCF7), Hex(0xFAD3E0)},  // crystal
    {Hex(0x9ED9A8), Hex(0xF4C58E), Hex(0xC9E37E)},  // leaves
    {Hex(0xF6B3C8), Hex(0xF6B3C8), Hex(0xF6B3C8)},  // rainbow (colour picks the order)
};
// One entry for each of the six feathers. The colour number shifts the starting point by two, so
// colour 1 begins at the third entry and wraps round to the second.
const Rgb kRainbowWing[6] = {Hex(0xF48FA8), Hex(0xF8B46A), Hex(0xF5DC6A),
                             Hex(0x86D6A0), Hex(0x86BFF0), Hex(0xB28EEA)};

// A rounded feather from (x, 0) hanging `len` long at `angle` (local radians from -y).
void Feather(cairo_t* cr, double x, double len, double width, double angle, const Look& look) {
  // The transform is saved and restored inside the path callback. Cairo's path is not part of the
  // saved state, so the turned points stay while the outline is later stroked in the caller's
  // frame.
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_save(p);
        cairo_translate(p, x, 0);
        cairo_rotate(p, angle);
        // The bar runs from -len up to 0.3 of the width beyond the leading edge. A feather 34 wide
        // therefore sticks out 10.2 past y = 0, leaving a rounded root end for the leading edge
        // piece to cover.
        RoundedRect(p, -width / 2, -len, width, len + width * 0.3, width / 2);
        cairo_restore(p);
      },
      look);
}

// Paints one wing in the local frame, so the caller must already have set the position, turn and
// scale. `shape` must be 0 to 9 and `colour` 0 to 2, as both index the table unchecked. Within a
// case, later pieces lie over earlier ones, so the order of the calls is part of the drawing.
void WingLocal(cairo_t* cr, int shape, int colour, double dim) {
  const Rgb c = kWingColours[shape][colour];
  const Look look = Tone(c, dim);
  switch (shape) {
    case 0:
    case 9: {  // feathered; the rainbow one colours each feather
      // Feathers sweep back towards the tip, the outer ones longest.
      for (int i = 0; i < 6; ++i) {
        // From the first feather to the last, x goes from 34 to 174 and the length from 48 to 168.
        const double x = 34 + i * 28, len = 48 + i * 24;
        const Rgb fc =
            shape == 9 ? kRainbowWing[(i + colour * 2) % 6] : (i % 2 ? Tint(c, 0.35) : c);
        // A negative angle swings the free end back towards the root. The last feather hangs at
        // -1.15 radians from x = 174, so its end comes out near (21, -69).
        Feather(cr, x, len, 34, -0.55 - i * 0.12, Tone(fc, dim));
      }
      // The leading edge comes after the feathers because it hides their root ends; drawn first,
      // it would show the rounded tops on it.
      Shape(
          cr, [](cairo_t* p) { Ellipse(p, 100, 6, 112, 34, -0.05); }, look);
      for (int i = 0; i < 4; ++i) {
        Shape(
            cr, [=](cairo_t* p) { Ellipse(p, 40 + i * 42, -14, 26, 22); },
            Tone(Tint(c, 0.45), dim, 3));
      }
      break;
    }
    case 1: {  // butterfly
      Shape(
          cr,
          [](cairo_t* p) {
            Blob(p, {{0, 0}, {60, -30}, {170, -20}, {200, -90}, {140, -150}, {60, -110}});
          },
          look);
      Shape(
          cr,
          [](cairo_t* p) {
            Blob(p, {{0, 4}, {40, -20}, {90, -70}, {70, -140}, {10, -120}, {-10, -50}});
          },
          Tone(Tint(c, 0.3), dim));
      // The init captures (`x = x`) copy the structured bindings into ordinary lambda members,
      // since bindings could not be captured directly before C++20. The same form is used in the
      // other loops over tuples and pairs.
      for (auto [x, y, r] : {std::tuple{150.0, -80.0, 18.0}, std::tuple{110.0, -50.0, 11.0},
                             std::tuple{40.0, -90.0, 12.0}}) {
        Shape(
            cr, [=, x = x, y = y, r = r](cairo_t* p) { Circle(p, x, y, r); },
            Tone(pal::kWhite, dim, 2));
      }
      break;
    }
    case 2: {  // fairy: two see-through blades with veins
      // The long blade is painted first and the shorter one, turned further, over it. Save and
      // restore around each keep the second rotation from adding to the first.
      for (auto [len, a, w] : {std::tuple{200.0, -0.05, 54.0}, std::tuple{150.0, -0.55, 40.0}}) {
        cairo_save(cr);
        cairo_rotate(cr, a);
        // Centre and radius are both half the length, so the blade starts exactly at the wing root
        // and ends at `len`, which lets it turn about the root.
        auto blade = [=, len = len, w = w](cairo_t* p) {
          Ellipse(p, len / 2, -w * 0.2, len / 2, w);
        };
        Look l = Tone(WithAlpha(c, 0.75), dim, 6);
        l.line = Shade(c, 0.45);
        Shape(cr, blade, l);
        Line(
            cr,
            [=, len = len, w = w](cairo_t* p) {
              cairo_move_to(p, 6, 0);
              cairo_curve_to(p, len * 0.4, -w * 0.4, len * 0.7, -w * 0.3, len * 0.95, -w * 0.2);
              cairo_move_to(p, len * 0.35, -w * 0.3);
              cairo_line_to(p, len * 0.55, -w * 0.9);
              cairo_move_to(p, len * 0.55, -w * 0.3);
              cairo_line_to(p, len * 0.8, w * 0.4);
            },
            WithAlpha(pal::kWhite, 0.9), 3);
        cairo_restore(cr);
      }
      Sparkle(cr, 160, -60, 12, pal::kWhite);
      break;
    }
    case 3: {  // angel: two rows of long white feathers
      for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
          // Both rows share positions and angles, and the second is 24 shorter throughout (40
          // against 64 for the first feather). Since the whole long row is painted first, its ends
          // stay visible below the short one.
          const double x = 30 + i * 28, len = (row == 0 ? 64 : 40) + i * 24;
          Feather(cr, x, len, 30, -0.6 - i * 0.12, Tone(row == 0 ? c : Shade(c, 0.04), dim));
        }
      }
      Shape(
          cr, [](cairo_t* p) { Ellipse(p, 100, 4, 110, 30, -0.05); }, look);
      Gloss(cr, 80, -4, 50, 8, 0, 0.8);
      break;
    }
    case 4: {  // hearts
      // Translate comes before rotate, so the heart turns about its own anchor point and not about
      // the wing root. The small heart follows because it overlaps the big one.
      Shape(
          cr,
          [](cairo_t* p) {
            cairo_save(p);
            cairo_translate(p, 110, -60);
            cairo_rotate(p, 0.6);
            Heart(p, 0, 0, 180);
            cairo_restore(p);
          },
          look);
      Shape(
          cr,
          [](cairo_t* p) {
            cairo_save(p);
            cairo_translate(p, 40, -80);
            cairo_rotate(p, 0.2);
            Heart(p, 0, 0, 90);
            cairo_restore(p);
          },
          Tone(Tint(c, 0.35), dim));
      LittleHeart(cr, 140, -70, 30, pal::kWhite);
      break;
    }
    case 5: {  // stars on three rays
      for (int i = 0; i < 3; ++i) {
        const double a = -0.3 - i * 0.45, len = 180 - i * 30;
        // The star sits at the ray's end, worked out from angle and length: the first ray, 180
        // long at -0.3, ends near (172, -53). Lengths fall by 30 and stars by 5 with each step.
        const double tx = std::cos(a) * len, ty = std::sin(a) * len;
        // The ray is stroked twice along the same line, 16 wide in the outline colour and then 10
        // wide in the fill, which leaves a 3 unit border on each side. The star comes last and
        // covers the ray's end.
        Line(
            cr,
            [=](cairo_t* p) {
              cairo_move_to(p, 0, 0);
              cairo_line_to(p, tx, ty);
            },
            pal::kOutline, 16);
        Line(
            cr,
            [=](cairo_t* p) {
              cairo_move_to(p, 0, 0);
              cairo_line_to(p, tx, ty);
            },
            Shade(Tint(c, 0.3), dim), 10);
        LittleStar(cr, tx, ty, 34 - i * 5, Shade(c, dim));
      }
      break;
    }
    case 6: {  // a scalloped membrane with round points
      Shape(
          cr,
          [](cairo_t* p) {
            cairo_move_to(p, 0, 0);
            cairo_curve_to(p, 60, -10, 160, -40, 200, -90);
            cairo_curve_to(p, 170, -90, 160, -70, 150, -60);
            cairo_curve_to(p, 140, -100, 110, -110, 90, -100);
            cairo_curve_to(p, 80, -80, 70, -70, 60, -66);
            cairo_curve_to(p, 40, -90, 20, -80, 8, -60);
            cairo_close_path(p);
          },
          look);
      // The two ribs end at (150, -60) and (60, -66), the inward corners of the edge above, so
      // they must move along with those curve points.
      Line(
          cr,
          [](cairo_t* p) {
            cairo_move_to(p, 0, 0);
            cairo_line_to(p, 150, -60);
            cairo_move_to(p, 0, 0);
            cairo_line_to(p, 60, -66);
          },
          Shade(c, dim + 0.25), 3);
      // These are the outward points of the membrane path repeated by value; changing a point
      // there means changing it here, or the gold ball comes off the edge.
      for (auto [x, y] :
           {std::pair{200.0, -90.0}, std::pair{90.0, -100.0}, std::pair{8.0, -60.0}}) {
        Shape(
            cr, [=, x = x, y = y](cairo_t* p) { Circle(p, x, y, 8); }, Tone(pal::kGold, dim, 2));
      }
      break;
    }
    case 7: {  // crystal shards
      for (int i = 0; i < 4; ++i) {
        // Each shard turns 0.35 further, and is 28 shorter and 4 narrower, than the one before:
        // the lengths are 190, 162, 134 and 106. Its widest place is at three quarters of the
        // length.
        const double a = -0.15 - i * 0.35, len = 190 - i * 28, w = 40 - i * 4;
        cairo_save(cr);
        cairo_rotate(cr, a);
        auto shard = [=](cairo_t* p) {
          cairo_move_to(p, 0, -w * 0.3);
          cairo_line_to(p, len * 0.75, -w / 2);
          cairo_line_to(p, len, 0);
          cairo_line_to(p, len * 0.75, w / 2);
          cairo_line_to(p, 0, w * 0.3);
          cairo_close_path(p);
        };
        Shape(cr, shard, Tone(i % 2 ? Tint(c, 0.3) : c, dim));
        Line(
            cr,
            [=](cairo_t* p) {
              cairo_move_to(p, 4, 0);
              cairo_line_to(p, len, 0);
            },
            WithAlpha(pal::kWhite, 0.7), 3);
        cairo_restore(cr);
      }
      Sparkle(cr, 150, -40, 11, pal::kWhite);
      break;
    }
    // Reached by shape 8 alone, since 0 and 9 share the first case and 1 to 7 have their own.
    default: {  // leaves
      for (auto [len, a, w] : {std::tuple{190.0, -0.15, 56.0}, std::tuple{150.0, -0.75, 46.0},
                               std::tuple{110.0, -1.25, 36.0}}) {
        cairo_save(cr);
        cairo_rotate(cr, a);
        Shape(
            cr,
            [=, len = len, w = w](cairo_t* p) {
              cairo_move_to(p, 0, 0);
              cairo_curve_to(p, len * 0.3, -w, len * 0.8, -w * 0.7, len, 0);
              cairo_curve_to(p, len * 0.8, w * 0.7, len * 0.3, w, 0, 0);
              cairo_close_path(p);
            },
            look);
        Line(
            cr,
            [=, len = len, w = w](cairo_t* p) {
              cairo_move_to(p, 6, 0);
              cairo_line_to(p, len * 0.85, 0);
              // Three pairs of side veins start at 0.2, 0.4 and 0.6 of the length and run 0.12
              // further out. The last pair ends at 0.72, short of the midrib's end at 0.85.
              for (int k = 1; k < 4; ++k) {
                cairo_move_to(p, len * k * 0.2, 0);
                cairo_line_to(p, len * (k * 0.2 + 0.12), -w * 0.4);
                cairo_move_to(p, len * k * 0.2, 0);
                cairo_line_to(p, len * (k * 0.2 + 0.12), w * 0.4);
              }
            },
            Shade(c, dim + 0.25), 2.5);
        cairo_restore(cr);
      }
      break;
    }
  }
}

// ---- horns ----

constexpr int kHornShapes = 11;
const Rgb kHornColours[3] = {Hex(0xF7D774), Hex(0xF6B7D3), Hex(0xC9B3F4)};
// The second colour, picked by the same index as the main one, for the shapes with two tones: the
// crystal, the star horn and the twist.
const Rgb kHornColours2[3] = {Hex(0xBFE3F7), Hex(0xFFE2EF), Hex(0xA8E3C8)};

// The horn's base is on the forehead, its tip above.
constexpr double kHornX = 490, kHornBase = 478, kHornTip = 348, kHornW = 38;

// Adds a closed cone outline to the path without painting it, so it can be filled, stroked or used
// as a clip. The base bows slightly below kHornBase. As y runs down, a smaller `tipY` means a
// taller horn: 326 gives 152 units above the base.
void ConePath(cairo_t* p, double tipY, double w) {
  cairo_move_to(p, kHornX - w / 2, kHornBase);
  cairo_curve_to(p, kHornX - w * 0.4, kHornBase - 40, kHornX - 6, tipY + 30, kHornX, tipY);
  cairo_curve_to(p, kHornX + 6, tipY + 30, kHornX + w * 0.4, kHornBase - 40, kHornX + w / 2,
                 kHornBase);
  cairo_curve_to(p, kHornX + w * 0.2, kHornBase + 6, kHornX - w * 0.2, kHornBase + 6,
                 kHornX - w / 2, kHornBase);
  cairo_close_path(p);
}

// Paints one horn in canvas coordinates: the body, its decoration, a shine, and then the trim that
// depends on the colour. `shape` picks the case, and `colour` must be 0 to 2 because it indexes
// the colour tables unchecked.
void HornPiece(cairo_t* cr, int shape, int colour) {
  const Rgb c = kHornColours[colour], c2 = kHornColours2[colour];
  const Look look = Tone(c, 0, 4);
  // Each shape has its own height and girth, and the smooth one curves, so the horns differ in
  // outline and not only in colour.
  struct Cone {
    // `tip` is a y position, not a height, so the lowest number, 318, is the tallest horn at 160
    // units and 372 the shortest at 106.
    double tip, width;
  };
  constexpr Cone kCones[kHornShapes] = {{326, 34}, {340, 40}, {348, 38}, {318, 30},
                                        {348, 38}, {348, 38}, {362, 54}, {372, 46},
                                        {352, 58}, {348, 38}, {338, 46}};
  const Cone cs = kCones[static_cast<std::size_t>(shape % kHornShapes)];
  // One path function serves the fill, the clip and the repeated outline, so the three always
  // agree. Shape 1 has its own curve, with the tip 26 units to the right of the base's centre.
  auto cone = [cs, shape](cairo_t* p) {
    if (shape != 1) {
      ConePath(p, cs.tip, cs.width);
      return;
    }
    // A gently curved horn, bending back over the mane.
    const double w = cs.width;
    cairo_move_to(p, kHornX - w / 2, kHornBase);
    cairo_curve_to(p, kHornX - w * 0.4, kHornBase - 50, kHornX + 4, cs.tip + 40, kHornX + 26,
                   cs.tip);
    cairo_curve_to(p, kHornX + 18, cs.tip + 40, kHornX + w * 0.5, kHornBase - 50, kHornX + w / 2,
                   kHornBase);
    cairo_curve_to(p, kHornX + w * 0.2, kHornBase + 6, kHornX - w * 0.2, kHornBase + 6,
                   kHornX - w / 2, kHornBase);
  };
  // Runs `inside` with painting limited to the cone. The path is cleared first because a leftover
  // one would join the clip, and the restore is needed because a Cairo clip can otherwise only
  // shrink.
  auto clipCone = [&](const std::function<void()>& inside) {
    cairo_save(cr);
    cairo_new_path(cr);
    cone(cr);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
  };
  // Diagonal bands across the cone (spiral, candy, twist, rainbow).
  auto bands = [&](int n, const std::vector<Rgb>& colours, double width, double offset = 0) {
    clipCone([&] {
      for (int i = 0; i < n; ++i) {
        const double y = kHornBase - 8 - i * (kHornBase - kHornTip) / n + offset;
        cairo_new_path(cr);
        cairo_move_to(cr, kHornX - 30, y + 10);
        cairo_line_to(cr, kHornX + 30, y - 10);
        SetColour(cr, colours[static_cast<std::size_t>(i) % colours.size()]);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
      }
    });
  };
  switch (shape) {
    case 0:  // the spiral horn: light and shade bands winding up
      Shape(cr, cone, look);
      // The dark bands are 6 wide, and the light ones are 3 wide and sit 6 higher, so the pairs
      // lie side by side without covering each other.
      bands(6, {Shade(c, 0.22)}, 6);
      bands(6, {Tint(c, 0.55)}, 3, -6);
      // The bands are painted right up to the cone's edge, so the outline is stroked again
      // afterwards to lie on top of them.
      Line(cr, cone, pal::kOutline, 3);
      break;
    case 1:  // smooth and curved, with a long shine
      Shape(cr, cone, look);
      clipCone([&] {
        Line(
            cr,
            [](cairo_t* p) {
              cairo_move_to(p, kHornX - 8, kHornBase - 16);
              cairo_curve_to(p, kHornX - 7, kHornBase - 60, kHornX + 2, kHornTip + 50, kHornX + 12,
                             kHornTip + 14);
            },
            WithAlpha(pal::kWhite, 0.8), 4);
      });
      break;
    case 2: {  // crystal
      auto crystal = [](cairo_t* p) {
        cairo_move_to(p, kHornX - 20, kHornBase);
        cairo_line_to(p, kHornX - 16, kHornTip + 50);
        cairo_line_to(p, kHornX, kHornTip);
        cairo_line_to(p, kHornX + 16, kHornTip + 50);
        cairo_line_to(p, kHornX + 20, kHornBase);
        cairo_close_path(p);
      };
      // The crystal has a straight-sided outline of its own and takes the second colour, not the
      // main one.
      Shape(cr, crystal, Tone(c2, 0, 4));
      Line(
          cr,
          [](cairo_t* p) {
            cairo_move_to(p, kHornX - 16, kHornTip + 50);
            cairo_line_to(p, kHornX + 2, kHornTip + 60);
            cairo_line_to(p, kHornX + 16, kHornTip + 50);
            cairo_move_to(p, kHornX + 2, kHornTip + 60);
            cairo_line_to(p, kHornX + 4, kHornBase);
          },
          Shade(c2, 0.3), 2);
      Sparkle(cr, kHornX - 6, kHornTip + 40, 9, pal::kWhite);
      break;
    }
    case 3:  // candy cane stripes
      Shape(cr, cone, Tone(pal::kWhite, 0, 4));
      bands(6, {c}, 9);
      Line(cr, cone, pal::kOutline, 3);
      break;
    case 4:  // short, with a star on top
      Shape(
          cr, [](cairo_t* p) { ConePath(p, kHornTip + 40, kHornW * 0.9); }, look);
      // The cone's tip is at y = 388 and the star's centre at 370 with radius 26, so the star
      // covers the point and has to be drawn after it.
      LittleStar(cr, kHornX, kHornTip + 22, 26, colour == 1 ? pal::kGold : c2);
      break;
    case 5:  // short, with a heart
      Shape(
          cr, [](cairo_t* p) { ConePath(p, kHornTip + 40, kHornW * 0.9); }, look);
      LittleHeart(cr, kHornX, kHornTip + 24, 46, Hex(0xF06FA8));
      break;
    case 6:  // two-tone twist
      Shape(cr, cone, Tone(c2, 0, 4));
      // Seven bands come about 18.6 apart and are 10 wide, so the second colour of the body shows
      // between them as the other half of the twist.
      bands(7, {c}, 10);
      Line(cr, cone, pal::kOutline, 3);
      break;
    case 7:  // wrapped with flowers
      Shape(cr, cone, look);
      bands(5, {Shade(c, 0.15)}, 2.5);
      LittleFlower(cr, kHornX - 12, kHornBase - 14, 12, pal::kWhite);
      LittleFlower(cr, kHornX + 10, kHornBase - 48, 10, Hex(0xF7B7D2));
      LittleFlower(cr, kHornX - 4, kHornBase - 82, 8, pal::kWhite);
      break;
    case 8:  // rainbow bands
      Shape(cr, cone, look);
      bands(6,
            {Hex(0xF48FA8), Hex(0xF8B46A), Hex(0xF5DC6A), Hex(0x86D6A0), Hex(0x86BFF0),
             Hex(0xB28EEA)},
            14);
      Line(cr, cone, pal::kOutline, 3);
      break;
    case 9:  // a pearl on the tip
      Shape(
          cr, [](cairo_t* p) { ConePath(p, kHornTip + 22, kHornW); }, look);
      bands(5, {Shade(c, 0.18)}, 3);
      // The pearl covers y = 348 to 376. It must follow the bands, because the topmost of the five
      // crosses at y = 366, where the pearl sits.
      Shape(
          cr, [](cairo_t* p) { Circle(p, kHornX, kHornTip + 14, 14); }, Tone(Hex(0xFBF4FB), 0, 3));
      Gloss(cr, kHornX - 5, kHornTip + 9, 4, 3, -0.6, 0.9);
      break;
    default:  // set with little gems
      Shape(cr, cone, look);
      for (auto [y, g] :
           {std::pair{kHornBase - 22, Hex(0xF06FA8)}, std::pair{kHornBase - 58, Hex(0x7CC3F5)},
            std::pair{kHornBase - 90, Hex(0x7FD8BE)}}) {
        Shape(
            cr, [=, y = y](cairo_t* p) { Circle(p, kHornX, y, 7); }, Tone(g, 0, 2));
        Gloss(cr, kHornX - 2, y - 2, 2, 1.5, -0.6, 0.9);
      }
      break;
  }
  // No case returns early, so this shine and the trim below go on top of whichever horn was drawn.
  Gloss(cr, kHornX - 8, kHornBase - 24, 3, 8, 0.1, 0.7);
  // The same shape comes back in two more colours, each with its own trim at the base, so no
  // two horns of the row look alike: a string of pearls, then a little wreath of flowers.
  if (colour == 1) {
    for (int k = -2; k <= 2; ++k) {
      // Five pearls 12 apart with radius 7.5 overlap into a string. The outer ones sit up to 3
      // units higher (y = 469 against 472 in the middle), which follows the bowed base.
      const double x = kHornX + k * 12, y = kHornBase - 6 - std::abs(k) * 1.5;
      Shape(
          cr, [=](cairo_t* p) { Circle(p, x, y, 7.5); }, Tone(Hex(0xFFFDFB), 0, 2));
    }
  } else if (colour == 2) {
    const Rgb petals[3] = {Hex(0xF48FB8), Hex(0xFFFFFF), Hex(0xF7C948)};
    for (int k = -1; k <= 1; ++k) {
      const double x = kHornX + k * 22, y = kHornBase - 8;
      for (int a = 0; a < 5; ++a) {
        // Five petals stand 72 degrees apart, 6.5 from the flower's centre; the gold middle is
        // drawn after them and covers where they meet.
        const double ang = a * 2 * std::numbers::pi / 5;
        Shape(
            cr,
            [=](cairo_t* p) { Circle(p, x + std::cos(ang) * 6.5, y + std::sin(ang) * 6.5, 5.5); },
            Tone(petals[k + 1], 0, 1));
      }
      Shape(
          cr, [=](cairo_t* p) { Circle(p, x, y, 3.6); }, Tone(pal::kGold, 0, 1));
    }
  }
}

// ---- boots ----

constexpr int kBootShapes = 8;
// Rows follow the shape numbers used in BootOn and columns are the colours, so reordering one
// without the other gives a boot the wrong palette.
const Rgb kBootColours[kBootShapes][3] = {
    {Hex(0xF48FB8), Hex(0x86BFF0), Hex(0xB28EEA)},  // ankle boots
    {Hex(0xF5D56A), Hex(0xF48FA8), Hex(0x7FD8BE)},  // rain boots
    {Hex(0xC9A8F4), Hex(0xF7B2C9), Hex(0x9ED6F0)},  // fluffy cuffs
    {Hex(0xE7B58A), Hex(0xF49AB6), Hex(0xA7A0E8)},  // cowboy
    {Hex(0x86BFF0), Hex(0xF48FA8), Hex(0x86D6A0)},  // sneakers
    {Hex(0xF9C6D8), Hex(0xD9CBF5), Hex(0xFBE3B0)},  // ballet slippers
    {Hex(0xF06FA8), Hex(0xB58CF0), Hex(0x7CC3F5)},  // hearts
    {Hex(0xF7C948), Hex(0xF4F0FA), Hex(0xF6A6C2)},  // sparkly
};

// Fits a boot to a leg: position, width and height come from the leg's own numbers in canvas
// units, so no transform is needed. Slippers are finished in the first switch; the other shapes
// get the shared body and sole, and the second switch adds their details on top.
void BootOn(cairo_t* cr, int shape, int colour, const Leg& l) {
  const double dim = l.far ? 0.08 : 0;
  const Rgb c = kBootColours[shape][colour];
  const double x = l.x, b = l.bottom, w = l.width + 10;
  // Heights are measured up from the bottom of the leg: 96 for the rain boot, 40 for the slipper
  // and 70 for the rest. Details placed from `top` move with this, those placed from `b` do not.
  const double top = shape == 1 ? b - 96 : shape == 5 ? b - 40 : b - 70;
  // The boot is 5 wider than the leg on each side. The toe bulges to the right, the way the pony
  // faces, and the underside lies 3 below the leg's bottom so the hoof is covered.
  auto body = [=](cairo_t* p) {
    cairo_move_to(p, x - w / 2, top);
    cairo_line_to(p, x + w / 2, top);
    cairo_line_to(p, x + w / 2 + 2, b - 14);
    cairo_curve_to(p, x + w / 2 + 14, b - 12, x + w / 2 + 14, b + 3, x + w / 2 + 4, b + 3);
    cairo_line_to(p, x - w / 2 - 2, b + 3);
    cairo_curve_to(p, x - w / 2 - 6, b + 3, x - w / 2 - 4, b - 10, x - w / 2 - 2, b - 14);
    cairo_close_path(p);
  };
  switch (shape) {
    case 5: {  // ballet slipper with ribbons crossing up the leg
      // The ribbons are drawn before the slipper so that their lower ends, 6 below its top edge,
      // disappear under it. The same four lines are stroked 9 wide and then 5 wide, leaving a 2
      // unit border; both lists must stay alike.
      Line(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - w / 2 + 4, top + 6);
            cairo_line_to(p, x + w / 2 - 4, top - 30);
            cairo_move_to(p, x + w / 2 - 4, top + 6);
            cairo_line_to(p, x - w / 2 + 4, top - 30);
            cairo_move_to(p, x - w / 2 + 4, top - 30);
            cairo_line_to(p, x + w / 2 - 4, top - 64);
            cairo_move_to(p, x + w / 2 - 4, top - 30);
            cairo_line_to(p, x - w / 2 + 4, top - 64);
          },
          pal::kOutline, 9);
      Line(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - w / 2 + 4, top + 6);
            cairo_line_to(p, x + w / 2 - 4, top - 30);
            cairo_move_to(p, x + w / 2 - 4, top + 6);
            cairo_line_to(p, x - w / 2 + 4, top - 30);
            cairo_move_to(p, x - w / 2 + 4, top - 30);
            cairo_line_to(p, x + w / 2 - 4, top - 64);
            cairo_move_to(p, x + w / 2 - 4, top - 30);
            cairo_line_to(p, x - w / 2 + 4, top - 64);
          },
          Shade(Tint(c, 0.2), dim), 5);
      Shape(cr, body, Tone(c, dim));
      Bow(cr, x, top - 66, 26, Shade(c, dim + 0.05));
      // Leaves before the shared body and sole, which would otherwise paint over the finished
      // slipper.
      return;
    }
    default:
      break;
  }
  Shape(cr, body, Tone(c, dim));
  // The sole.
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2 - 4, b - 6, w + 16, 10, 5); },
      Tone(shape == 4 ? pal::kWhite : Shade(c, 0.3), dim, 0));
  switch (shape) {
    case 0:  // a turned-down cuff
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2 - 4, top - 4, w + 8, 20, 8); },
          Tone(Tint(c, 0.45), dim, 3));
      break;
    case 1:  // glossy rain boot
      Gloss(cr, x - w * 0.22, top + 30, 4, 18, 0, 0.85);
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2 - 3, top - 4, w + 6, 12, 6); },
          Tone(Shade(c, 0.1), dim, 2));
      break;
    case 2:  // a fluffy cuff of little balls
      bg::UnionShape(
          cr,
          [=](cairo_t* p) {
            // Five balls at quarter steps put the first and last exactly on the boot's two edges;
            // the odd ones hang 4 lower to make the cuff uneven.
            for (int i = 0; i < 5; ++i) Circle(p, x - w / 2 + i * w / 4, top + 2 + (i % 2) * 4, 11);
          },
          Tone(pal::kWhite, dim, 3));
      break;
    case 3:  // cowboy: a notch and a star
      Shape(
          cr,
          [=](cairo_t* p) {
            cairo_move_to(p, x - w / 2, top);
            cairo_line_to(p, x, top + 16);
            cairo_line_to(p, x + w / 2, top);
            cairo_line_to(p, x + w / 2, top + 10);
            cairo_line_to(p, x, top + 26);
            cairo_line_to(p, x - w / 2, top + 10);
            cairo_close_path(p);
          },
          Tone(Shade(c, 0.18), dim, 0));
      // This boot is 70 high, so the star's centre is at top + 36, below the band, whose lowest
      // point is at top + 26.
      LittleStar(cr, x, b - 34, 11, Shade(pal::kGold, dim));
      break;
    case 4:  // sneaker laces
      Line(
          cr,
          [=](cairo_t* p) {
            for (int i = 0; i < 3; ++i) {
              cairo_move_to(p, x - w * 0.25, top + 16 + i * 14);
              cairo_line_to(p, x + w * 0.25, top + 22 + i * 14);
            }
          },
          Shade(pal::kWhite, dim), 4);
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2 - 3, top - 4, w + 6, 12, 6); },
          Tone(pal::kWhite, dim, 2));
      break;
    case 6:  // hearts
      LittleHeart(cr, x - 2, b - 36, 22, Shade(pal::kWhite, dim));
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2 - 3, top - 4, w + 6, 12, 6); },
          Tone(Tint(c, 0.5), dim, 2));
      break;
    // Only shape 7 comes here, as the slipper has already returned. The bow is drawn last, over
    // the boot's top edge.
    default:  // sparkly with a bow
      for (auto [dx, dy] : {std::pair{-10.0, 22.0}, std::pair{8.0, 40.0}, std::pair{-4.0, 54.0}}) {
        Sparkle(cr, x + dx, top + dy, 6, pal::kWhite);
      }
      Bow(cr, x, top + 2, 30, Shade(Hex(0xF06FA8), dim));
      break;
  }
}

}  // namespace

// Places the chosen wing on the canvas. `n` must be 0 to 29: 27, for example, is shape 7 in colour
// 2, while 30 would read past the three colours.
void DrawWing(cairo_t* cr, int n, bool near) {
  const int shape = n % kWingShapes, colour = n / kWingShapes;
  cairo_save(cr);
  // The leading edge rises from the shoulder, leaning back; the feathers sweep backwards.
  if (near) {
    cairo_translate(cr, 336, 692);
    // The turn points the local +x axis up and to the left, so the leading edge's (200, 0) lands
    // near (253, 532), and the feathers' -y direction becomes left and down. Scale is set last and
    // so acts first, on the local drawing.
    cairo_rotate(cr, -2.05);
    cairo_scale(cr, 0.9, 0.9);
    WingLocal(cr, shape, colour, 0);
  } else {
    // The far wing peeks out behind: leaning further back, a little smaller and darker.
    cairo_translate(cr, 322, 684);
    cairo_rotate(cr, -2.35);
    cairo_scale(cr, 0.84, 0.84);
    WingLocal(cr, shape, colour, 0.1);
  }
  cairo_restore(cr);
}

void DrawHorn(cairo_t* cr, int n) {
  cairo_save(cr);
  // With kHeadDrop at 26 this shift is zero. The subtraction keeps the horn on the head if the
  // drop changes: a drop of 30 would move it down by 4.
  cairo_translate(cr, 0, kHeadDrop - 26);  // kHornBase already sits on the dropped head
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // `n` runs from 0 to 32; 25, for example, is shape 3 in colour 2.
  HornPiece(cr, n % kHornShapes, n / kHornShapes);
  cairo_restore(cr);
}

// `leg` is an unchecked index, 0 to 3, in the order of Legs(), and the leg's `far` flag decides
// the darker shade. `n` runs from 0 to 23, so 13 is shape 5, the slipper, in colour 1.
void DrawBoot(cairo_t* cr, int n, int leg) {
  BootOn(cr, n % kBootShapes, n / kBootShapes, Legs()[static_cast<std::size_t>(leg)]);
}

}  // namespace artgen::pony
