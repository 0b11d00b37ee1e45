// Backgrounds bg0 .. bg15: halls, rooms and gardens.
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "bg_draw.hpp"
#include "bg_scenes.hpp"

namespace artgen::bg {

namespace {

// Cairo measures angles from +x towards +y, and y points down here, so an arc from kPi to 2 * kPi
// runs left to right over the top (at 1.5 * kPi the sine is -1, which is upwards). The domes,
// arches, hooks and the half sun below rely on this direction.
constexpr double kPi = std::numbers::pi;

// bg0: the castle hall.
void CastleHall(cairo_t* cr, Rng& rng) {
  // Cairo paints in call order, so a scene is built from back to front and moving a call changes
  // what covers what. Here the wall comes first, then windows and columns, and the floor after
  // them, so the runner can lie on top of the tiles.
  Wall(cr, Hex(0xF6E6F2), Hex(0xF3DDEB), Hex(0xEFD2E3));
  for (double x : {150.0, 602.0}) ArchWindow(cr, x, 210, 170, 480, Hex(0xF2E2EE), Hex(0xCFE6F7));
  for (double x : {30.0, 376.0, 722.0}) Column(cr, x, 110, kGroundY - 150, 56, Hex(0xF7EEF5));
  // Garland across the top with hearts.
  Line(
      cr,
      [](cairo_t* p) {
        // Both ends lie 10 outside the canvas, so the garland leaves the picture instead of
        // stopping in view. Each half is one curve whose lowest point is near (90 + 3 * 170 + 3 *
        // 170 + 100) / 8 = 151, which is why the small hearts are placed at y 160 and the larger
        // one near the middle joint at y 100.
        cairo_move_to(p, -10, 90);
        cairo_curve_to(p, 120, 170, 250, 170, 376, 100);
        cairo_curve_to(p, 500, 170, 630, 170, 762, 90);
      },
      Hex(0xB9DDC4), 12);
  for (double x : {120.0, 250.0, 500.0, 630.0}) HeartDeco(cr, x, 160, 30, Hex(0xF6BCD3));
  HeartDeco(cr, 376, 112, 44, Hex(0xF4A9C7));
  TileFloor(cr, kGroundY, Hex(0xF5E9F1), Hex(0xEAD6E6));
  // The carpet runner from the back wall to the front.
  Shape(
      cr,
      [](cairo_t* p) {
        // The runner is 152 wide at the back (300 to 452) and 368 wide at the front (192 to 560),
        // which gives the perspective. Its lower edge goes to kH + 10 so that the outline falls
        // outside the canvas. The lift of 0 leaves no shadow strip on something that lies flat.
        cairo_move_to(p, 300, kGroundY);
        cairo_line_to(p, 452, kGroundY);
        cairo_line_to(p, 560, kH + 10);
        cairo_line_to(p, 192, kH + 10);
        cairo_close_path(p);
      },
      Soft(Hex(0xF2B8CE), 0));
  Line(
      cr,
      [](cairo_t* p) {
        // The piping follows the runner's perspective: it is inset 18 at the back (318 against
        // 300) and 28 at the front (220 against 192). If the runner's corners move, these points
        // have to move with them.
        cairo_move_to(p, 318, kGroundY);
        cairo_line_to(p, 220, kH + 10);
        cairo_move_to(p, 434, kGroundY);
        cairo_line_to(p, 532, kH + 10);
      },
      Hex(0xF9E3A8), 5);
  // The scene uses one generator for its random parts, so an added, removed or moved draw changes
  // the result of the draws after it. In this scene the twinkles are the only user.
  Twinkles(cr, rng, 14, 20, 40, kW - 20, 700, pal::kWhite, Tint(pal::kGold, 0.5), 5, 11);
}

// bg1: the rose garden.
void RoseGarden(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xD3E8F6), Hex(0xF6EAF2));
  // Hedge wall with roses.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, -20, 560, kW + 40, 400, 60); }, Soft(Hex(0xB8DEC4), 12));
  // The hedge cycles through all four colours, while the arch below uses index % 3. That leaves
  // the white entry out of the roses on the nearly white arch, where it would hardly show, so
  // white has to stay last in the array.
  const Rgb roses[] = {Hex(0xF5B3C8), Hex(0xFBD1DD), Hex(0xF7C2A8), pal::kWhite};
  // The centres stay between 600 and 850 inside a hedge that starts at 560. With the largest
  // radius of 19 a rose reaches down to 869, so the grass painted later from 900 cuts none of
  // them.
  for (int i = 0; i < 22; ++i) {
    Rose(cr, rng.Uniform(10, kW - 10), rng.Uniform(600, 850), rng.Uniform(13, 19), roses[i % 4]);
  }
  // The rose arch.
  auto arch = [](cairo_t* p) {
    // One closed ring, 30 wide: over the outer curve (radius 190), down the right leg, back under
    // the inner curve (radius 160) and down the left leg. The inner half needs cairo_arc_negative,
    // because cairo_arc from 2 * kPi to kPi would add a full turn and sweep through the bottom
    // instead.
    cairo_new_sub_path(p);
    cairo_arc(p, 376, 470, 190, kPi, 2 * kPi);
    cairo_line_to(p, 566, kGroundY);
    cairo_line_to(p, 536, kGroundY);
    cairo_line_to(p, 536, 470);
    cairo_arc_negative(p, 376, 470, 160, 2 * kPi, kPi);
    cairo_line_to(p, 216, kGroundY);
    cairo_line_to(p, 186, kGroundY);
    cairo_close_path(p);
  };
  Shape(cr, arch, Soft(Hex(0xF3F0F5), 5));
  // Radius 175 is the middle of the ring, (190 + 160) / 2. Thirteen roses at steps of 15 degrees
  // run from (201, 470) over the top at (376, 295) to (551, 470), so the end roses line up with
  // the legs' centre lines at x 201 and 551.
  for (int i = 0; i <= 12; ++i) {
    const double a = kPi + i * kPi / 12;
    Rose(cr, 376 + std::cos(a) * 175, 470 + std::sin(a) * 175, 16, roses[i % 3]);
  }
  // The right leg starts 20 lower and takes its colours one step apart from the left, so the two
  // columns do not mirror each other. The last roses, at 840 and 860, still end above the ground
  // line.
  for (int i = 0; i < 5; ++i) {
    Rose(cr, 201, 520 + i * 80, 14, roses[(i + 1) % 3]);
    Rose(cr, 551, 540 + i * 80, 14, roses[i % 3]);
  }
  // This has to follow the hedge, which reaches down to 960: the grass covers its rounded lower
  // corners and leaves a straight foot at 900.
  Grass(cr, kGroundY, Hex(0xCDEBD6));
  Shape(
      cr,
      [](cairo_t* p) {
        // The right edge is mirrored about x 376 to make the left one: 480 becomes 752 - 480 = 272
        // and 520 becomes 232, with the control points in reverse order because the path is
        // travelled upwards. Starting 4 above the ground line overlaps the edge of the grass.
        cairo_move_to(p, 320, kGroundY - 4);
        cairo_line_to(p, 432, kGroundY - 4);
        cairo_curve_to(p, 480, 1100, 520, 1250, 540, kH + 10);
        cairo_line_to(p, 212, kH + 10);
        cairo_curve_to(p, 232, 1250, 272, 1100, 320, kGroundY - 4);
        cairo_close_path(p);
      },
      Soft(Hex(0xF5EDE4), 0));
  FlowerRow(cr, rng, 930, 14, 7, {Hex(0xF8C9DC), pal::kWhite, Hex(0xF9D9B8)}, 11);
}

// bg2: the beach.
void Beach(cairo_t* cr, Rng& rng) {
  // The sky runs on to 700 although the sea is painted from 640, so no gap can open at the
  // horizon. The visible horizon is therefore the top of the sea band.
  Gradient(cr, 0, 700, {{0, Richer(Hex(0xBFE2F5), 0.8)}, {0.7, Hex(0xE4EEF6)}, {1, Hex(0xFBE6DA)}});
  Glow(cr, 560, 520, 220, Hex(0xFFF3D6), 0.9);
  Cloud(cr, 140, 180, 56);
  Cloud(cr, 600, 260, 40);
  // Sea with soft stripes of light.
  Gradient(cr, 640, 820, {{0, Hex(0xA9DCEB)}, {1, Hex(0xC6EAF0)}});
  cairo_save(cr);
  cairo_new_path(cr);
  // The stripes are collected in one path and filled once after the loop. The largest x is 612 and
  // the largest width 130, so a stripe ends at 742 at most, inside the canvas. The radius of 2.5
  // is half the height, which rounds the ends fully.
  for (int i = 0; i < 10; ++i) {
    const double y = 660 + i * 16, x = rng.Uniform(20, kW - 140);
    RoundedRect(cr, x, y, rng.Uniform(50, 130), 5, 2.5);
  }
  SetColour(cr, WithAlpha(pal::kWhite, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  // A sailing boat far out.
  Shape(
      cr,
      [](cairo_t* p) {
        // The sail's foot ends at 640 and the hull, drawn next, starts at 636, so the hull hides
        // the lower edge of the sail. Swapping the two shapes would show the sail standing in
        // front of the boat.
        cairo_move_to(p, 150, 640);
        cairo_line_to(p, 150, 560);
        cairo_line_to(p, 196, 630);
        cairo_close_path(p);
      },
      Soft(pal::kWhite, 3, 2));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 124, 636, 84, 14, 7); }, Soft(Hex(0xF3B9B0), 2, 2));
  // The surf has to come before the sand, whose upper edge lies between about 820 and 850 and so
  // cuts off the lower part of this 800 to 860 band.
  Waves(cr, 800, 60, Hex(0xE6F6F8), 6);
  // Sand.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, 840);
        cairo_curve_to(p, 200, 820, 500, 850, kW + 20, 830);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xFAEBD2), 0));
  // Both stops have the same RGB value and differ only in opacity, so the sand pales towards the
  // front without a visible start at 960. Several other scenes end their ground with the same kind
  // of fade.
  Gradient(cr, 960, kH, {{0, WithAlpha(Hex(0xFBF1E2), 0)}, {1, Hex(0xFBF1E2)}});
  // A palm on the left.
  Line(
      cr,
      [](cairo_t* p) {
        // The trunk is stroked twice along the same curve, 34 wide in a darker shade and then 28
        // wide in the fill, which leaves an outline of 3 on each side. The two paths must stay
        // identical. Their upper end is the point the fronds grow from.
        cairo_move_to(p, 70, 900);
        cairo_curve_to(p, 80, 700, 120, 560, 170, 420);
      },
      Shade(Hex(0xE2C7A6), 0.3), 34);
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 70, 900);
        cairo_curve_to(p, 80, 700, 120, 560, 170, 420);
      },
      Hex(0xE2C7A6), 28);
  // Fronds droop from the crown, each a leaf with an arched spine.
  const Pt crown = {170, 420};
  // The angle goes from -kPi to 0 in steps of 30 degrees. The rise is flattened by 0.45 and 70 is
  // added so the tips droop. For i = 0 the length is 150 and the tip is at (170 - 150, 420 + 70) =
  // (20, 490), with the spine's middle raised to (95, 420).
  for (int i = 0; i < 7; ++i) {
    const double ang = -kPi + i * kPi / 6;  // from pointing left to pointing right
    const double len = 150 + (i % 2) * 30;
    const Pt tip = {crown.x + std::cos(ang) * len, crown.y + std::sin(ang) * len * 0.45 + 70};
    const Pt mid = {(crown.x + tip.x) / 2,
                    (crown.y + tip.y) / 2 - 45 + std::abs(std::cos(ang)) * 10};
    // This offset is at right angles to the line from crown to tip. The leaf goes out with the
    // control points moved by +n and comes back with -n, which gives it width in the middle and a
    // point at both ends. For i = 0 the offset is about (-7.5, -16).
    const double nx = -(tip.y - crown.y) / len * 16, ny = (tip.x - crown.x) / len * 16;
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, crown.x, crown.y);
          cairo_curve_to(p, mid.x + nx, mid.y + ny, mid.x + nx, mid.y + ny, tip.x, tip.y);
          cairo_curve_to(p, mid.x - nx, mid.y - ny, mid.x - nx, mid.y - ny, crown.x, crown.y);
          cairo_close_path(p);
        },
        Soft(i % 2 ? Hex(0xB5DFC0) : Hex(0xA9D8B6), 4));
  }
  // Painted after the fronds, this disc covers the spot where they all meet at the crown and the
  // top end of the trunk.
  Shape(
      cr, [](cairo_t* p) { Circle(p, 170, 422, 16); }, Soft(Hex(0xD9BE9E), 3, 2));
  // Shells and a starfish on the sand, kept small.
  StarDeco(cr, 640, 905, 40, Hex(0xF7C0A8));
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 110, 960, 22, 16); }, Soft(Hex(0xF9D6DE), 3, 2));
  Line(
      cr,
      [](cairo_t* p) {
        for (int i = -2; i <= 2; ++i) {
          cairo_move_to(p, 110, 972);
          cairo_line_to(p, 110 + i * 8, 948);
        }
      },
      Hex(0xE4A9B8), 2);
  Twinkles(cr, rng, 8, 0, 650, kW, 800, pal::kWhite, pal::kWhite, 4, 8);
}

// bg3: the starry night.
void StarryNight(cairo_t* cr, Rng& rng) {
  // The band ends 40 below the ground line, but the front hill painted later has its top at 840 to
  // 880 and fills down to the bottom, so the end of the gradient is never seen.
  Gradient(cr, 0, kGroundY + 40, {{0, Hex(0x9C9AD3)}, {0.55, Hex(0xC4B6E6)}, {1, Hex(0xF0D3E6)}});
  Dots(cr, rng, 60, 0, 0, kW, 700, pal::kWhite, 1, 2.4, 0.8);
  Twinkles(cr, rng, 26, 10, 20, kW - 10, 720, pal::kWhite, Hex(0xFBE7A8), 5, 13);
  Moon(cr, 590, 190, 62, Hex(0xFBF0C6));
  // A shooting star.
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 120, 120);
        cairo_line_to(p, 250, 200);
      },
      WithAlpha(pal::kWhite, 0.6), 4);
  Sparkle(cr, 252, 201, 14, pal::kWhite);
  // The far castle on its hill and the dark-lilac hills in front.
  Hill(cr, 760, 700, 740, Hex(0xB2A8D8));
  // The towers stand at 720 on the far hill, whose edge goes from 700 at the middle to 740 on the
  // right. They come after that hill and before the front one, which would otherwise lie behind
  // the castle.
  Tower(cr, 560, 720, 50, 150, Hex(0xC5BCE2), Hex(0xB5A7DC));
  Tower(cr, 620, 720, 40, 100, Hex(0xC5BCE2), Hex(0xB5A7DC));
  Tower(cr, 500, 720, 40, 90, Hex(0xC5BCE2), Hex(0xB5A7DC));
  Hill(cr, 860, 840, 880, Hex(0xC2B6E0));
  Gradient(cr, 960, kH, {{0, WithAlpha(Hex(0xD8CCEC), 0)}, {1, Hex(0xDDD2EE)}});
  // Fireflies.
  for (int i = 0; i < 12; ++i) {
    // Glows are added after the hills because their range of 780 to 940 straddles the front hill's
    // edge, so some hover against the hill and some against the distance behind it.
    const double x = rng.Uniform(20, kW - 20), y = rng.Uniform(780, 940);
    Glow(cr, x, y, 14, Hex(0xFFF3B8), 0.7);
  }
}

// bg4: the snow palace.
void SnowPalace(cairo_t* cr, Rng& rng) {
  // A deep winter-blue sky over far mountains gives the pale palace something to stand out on.
  Gradient(cr, 0, kGroundY, {{0, Hex(0x8FBCE6)}, {0.7, Hex(0xC9E0F4)}, {1, Hex(0xE6F0FA)}});
  Moon(cr, 620, 170, 46, Hex(0xFBF3DA));
  Hill(cr, 700, 520, 680, Hex(0xB7CBEA));
  Hill(cr, 760, 610, 740, Hex(0xCCDCF1));
  // The glow must come before the towers: it lightens the hills and sky behind the pale palace
  // without washing out the palace itself.
  Glow(cr, 376, 460, 320, pal::kWhite, 0.55);
  const Rgb ice = Hex(0xE8F3FC), roof = Hex(0x9FB4EC);
  // The outer, lower towers go first and the tallest last, so the middle one overlaps its
  // neighbours. They all end at 760, inside the 560 to 800 span of the wall drawn next, which
  // hides their feet. The middle tower's wall rises to 760 - 500 = 260.
  Tower(cr, 150, 760, 78, 320, ice, roof);
  Tower(cr, 602, 760, 78, 320, ice, roof);
  Tower(cr, 265, 760, 90, 420, ice, Hex(0xB9A4EC));
  Tower(cr, 487, 760, 90, 420, ice, Hex(0xB9A4EC));
  Tower(cr, 376, 760, 110, 500, ice, roof);
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 90, 560, 572, 240, 10); }, Soft(ice, 0));
  Shape(
      cr,
      [](cairo_t* p) {
        // The arc has no cairo_new_sub_path here because it continues the left jamb: it begins
        // exactly at (376 - 60, 680), where the line ended. The doorway's top is at 680 - 60 =
        // 620.
        cairo_move_to(p, 316, 800);
        cairo_line_to(p, 316, 680);
        cairo_arc(p, 376, 680, 60, kPi, 2 * kPi);
        cairo_line_to(p, 436, 800);
        cairo_close_path(p);
      },
      Soft(Hex(0xCADCF2), 0));
  // Icicles along the wall's top.
  Shape(
      cr,
      [](cairo_t* p) {
        // Each icicle is a closed triangle of its own, 20 wide on a pitch of 40, with lengths
        // repeating as 18, 26 and 34. The last one spans 620 to 640, so the row stays within the
        // wall, which ends at 662.
        for (int i = 0; i < 14; ++i) {
          const double x = 100 + i * 40;
          cairo_move_to(p, x, 560);
          cairo_line_to(p, x + 20, 560);
          cairo_line_to(p, x + 10, 560 + 18 + (i % 3) * 8);
          cairo_close_path(p);
        }
      },
      Soft(pal::kWhite, 0, 2));
  // The trunks end at 860 to 900, below the edge of the snow mound painted next (850 at the left,
  // 860 at the right), so the trees seem to stand in the snow.
  Pine(cr, 50, 860, 240, Hex(0x8FC8B8));
  Pine(cr, 700, 870, 260, Hex(0x8FC8B8));
  Pine(cr, 14, 900, 300, Hex(0x7DBBAA));
  // Snowy ground in soft mounds.
  Hill(cr, 850, 820, 860, Hex(0xF4F8FC));
  Gradient(cr, 960, kH, {{0, WithAlpha(Hex(0xF8FBFD), 0)}, {1, Hex(0xF8FBFD)}});
  // Flakes come last so they fall in front of the palace. They stop at 820, about where the
  // near-white ground begins and white flakes would no longer stand out.
  for (int i = 0; i < 34; ++i) {
    Snowflake(cr, rng.Uniform(0, kW), rng.Uniform(0, 820), rng.Uniform(5, 12), pal::kWhite);
  }
}

// A chandelier hanging from the top at x.
void Chandelier(cairo_t* cr, double x, double y, double s) {
  // The value s is half the width of the large arm, and y is where the chain from the top edge
  // ends. In the ballroom, with y 120 and s 80, the arm's ends are at (296, 136) and (456, 136)
  // and it sags to about 166. The glow is painted before the arms so that it stays behind them.
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, 0);
        cairo_line_to(p, x, y);
      },
      Shade(pal::kGold, 0.25), 4);
  Glow(cr, x, y + s * 0.4, s * 1.6, Hex(0xFFF1C8), 0.6);
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - s, y + s * 0.2);
        cairo_curve_to(p, x - s * 0.8, y + s * 0.7, x + s * 0.8, y + s * 0.7, x + s, y + s * 0.2);
        cairo_move_to(p, x - s * 0.6, y);
        cairo_curve_to(p, x - s * 0.5, y + s * 0.45, x + s * 0.5, y + s * 0.45, x + s * 0.6, y);
      },
      Tint(pal::kGold, 0.2), 6);
  // Five candles stand at steps of s / 2 across the arm, the outer ones slightly higher. With y
  // 120 and s 80, cy is 130 in the middle and 122 at the ends. Candle, flame and hanging drop are
  // all placed from cx and cy, so they move together.
  for (int i = -2; i <= 2; ++i) {
    const double cx = x + i * s * 0.5, cy = y + s * 0.2 - std::abs(i) * s * 0.05 - 6;
    Shape(
        cr, [=](cairo_t* p) { RoundedRect(p, cx - 6, cy - 28, 12, 30, 4); },
        Soft(Hex(0xFFF8EE), 0, 2));
    Shape(
        cr, [=](cairo_t* p) { Teardrop(p, cx, cy - 36, 5, 14, -kPi / 2); },
        Soft(Hex(0xFFE7A0), 0, 1.5));
    Shape(
        cr, [=](cairo_t* p) { Teardrop(p, cx, cy + s * 0.36, 6, 16, -kPi / 2); },
        Soft(Hex(0xE8F2FF), 0, 1.5));
  }
}

// bg5: the ballroom.
void Ballroom(cairo_t* cr, Rng& rng) {
  Wall(cr, Hex(0xF8EEE6), Hex(0xF6E4E4), Hex(0xF2DCDC));
  for (double x : {110.0, 376.0, 642.0})
    ArchWindow(cr, x, 240, 150, 460, Hex(0xF5E8E2), Hex(0xD9E4F7));
  for (double x : {243.0, 509.0}) Column(cr, x, 150, kGroundY - 150, 44, Hex(0xFBF3EE));
  // The curtains follow the windows because they overlap the two outer ones, and come before the
  // scalloped valance, which hides their upper ends.
  Curtain(cr, true, 0, 820, 150, Hex(0xF3C3D3));
  Curtain(cr, false, 0, 820, 150, Hex(0xF3C3D3));
  Shape(
      cr,
      [](cairo_t* p) {
        // The path runs right along the top and returns in scallops, each ending on a multiple of
        // kW / 6. The pass for i = 6 only covers the 10 units from kW + 10 back to kW, off the
        // canvas; i = 5 to 0 make the six visible scallops, which hang to about y 85.
        cairo_move_to(p, -10, -10);
        cairo_line_to(p, kW + 10, -10);
        cairo_line_to(p, kW + 10, 40);
        for (int i = 6; i >= 0; --i) {
          const double x = i * kW / 6.0;
          cairo_curve_to(p, x + kW / 12.0 + 20, 100, x + kW / 12.0 - 20, 100, x, 40);
        }
        cairo_close_path(p);
      },
      Soft(Hex(0xF1B7CA), 6));
  // Drawn after the valance so the chain passes in front of it. At x 376 two scallops meet, the
  // point where the valance is shortest.
  Chandelier(cr, 376, 120, 80);
  TileFloor(cr, kGroundY, Hex(0xFAF1EC), Hex(0xEBD8E6));
  Twinkles(cr, rng, 18, 20, 120, kW - 20, 760, pal::kWhite, Tint(pal::kGold, 0.4), 5, 11);
}

// bg6: the forest.
void Forest(cairo_t* cr, Rng& rng) {
  // Deep green high up under the leaves, lighter towards the clearing.
  Gradient(
      cr, 0, kGroundY + 40,
      {{0, Richer(Hex(0xDDF0E6), 1.6)}, {0.6, Richer(Hex(0xE6F3E7), 0.8)}, {1, Hex(0xEEF6E8)}});
  // Beams of light through the trees.
  cairo_save(cr);
  // The current path is not part of what cairo_save keeps, so cairo_new_path is needed to drop
  // leftovers before building a path by hand. Each beam widens from 60 at the top to 110 at the
  // ground and leans right; one fill gives all four the same faint white.
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = 140 + i * 170;
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + 60, -10);
    cairo_line_to(cr, x + 200, kGroundY);
    cairo_line_to(cr, x + 90, kGroundY);
    cairo_close_path(cr);
  }
  SetColour(cr, WithAlpha(pal::kWhite, 0.28));
  cairo_fill(cr);
  cairo_restore(cr);
  // The three greens get darker from far to near. The trees are painted in that same order, and
  // the bases step down from 760 through 860 and 870 to 880, so colour, overlap and position agree
  // about the distance.
  const Rgb far = Hex(0xCFE6D6), mid = Hex(0xBEE0C8), near = Hex(0xAED8BC);
  Hill(cr, 770, 730, 760, Hex(0xD9EDDC));
  for (int i = 0; i < 6; ++i) Pine(cr, 30 + i * 140, 760, 330, far, Hex(0xE2D3C6));
  RoundTree(cr, 90, 860, 520, mid);
  RoundTree(cr, 680, 870, 560, mid);
  Pine(cr, 250, 880, 380, near);
  Pine(cr, 520, 880, 360, near);
  Grass(cr, kGroundY - 20, Hex(0xD3ECD2));
  // Toadstools at the edges.
  for (auto [x, y, s] : {std::tuple{80.0, 950.0, 1.0}, std::tuple{680.0, 930.0, 0.8},
                         std::tuple{130.0, 970.0, 0.6}}) {
    // The init-captures copy the structured bindings into plain variables, since a C++17 lambda
    // cannot capture a binding directly. The same form is used in the other loops over tuples and
    // pairs.
    Shape(
        cr,
        [=, x = x, y = y, s = s](cairo_t* p) {
          RoundedRect(p, x - 12 * s, y - 40 * s, 24 * s, 42 * s, 10 * s);
        },
        Soft(Hex(0xFBF3E8), 3, 2));
    // The cap is a half disc whose flat side, made by closing the path, lies at y - 36 * s. The
    // stem reaches up to y - 40 * s, so the cap covers its top and must be drawn after it.
    Shape(
        cr,
        [=, s = s, x = x, y = y](cairo_t* p) {
          cairo_new_sub_path(p);
          cairo_arc(p, x, y - 36 * s, 40 * s, kPi, 2 * kPi);
          cairo_close_path(p);
        },
        Soft(Hex(0xF6B8C2), 4, 2));
    // The three spots are spaced to stay within the cap at any scale. The farthest reaches about
    // 34 * s from the cap's centre, against a radius of 40 * s.
    cairo_new_path(cr);
    Circle(cr, x - 16 * s, y - 52 * s, 6 * s);
    Circle(cr, x + 12 * s, y - 60 * s, 7 * s);
    Circle(cr, x + 26 * s, y - 44 * s, 4 * s);
    SetColour(cr, pal::kWhite);
    cairo_fill(cr);
  }
  Dots(cr, rng, 30, 0, 200, kW, 880, Hex(0xFFF6C8), 2, 4, 0.8);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0x95CDA0), {Hex(0xF5A3BE), pal::kWhite, Hex(0xFFE08A)});
}

// The height h is that of the stick alone; the sweet is centred on its top with radius 0.28 * h.
// For h = 300 on baseY 860 the centre is at 560, the radius is 84 and the whole lollipop reaches
// up to 476.
void Lollipop(cairo_t* cr, double x, double baseY, double h, Rgb a, Rgb b) {
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - 6, baseY - h, 12, h, 6); }, Soft(pal::kWhite, 2, 2));
  const double r = h * 0.28, cy = baseY - h;
  Shape(
      cr, [=](cairo_t* p) { Circle(p, x, cy, r); }, Soft(a, 6));
  cairo_save(cr);
  cairo_new_path(cr);
  // Four spiral arms start a quarter turn apart. Over almost one turn each arm's radius grows from
  // 0.1 to about 0.94 of r. The test t == 0 is exact because t starts at 0 and only grows; it
  // begins a new subpath, which keeps the end of one arm from being joined to the start of the
  // next.
  for (int i = 0; i < 4; ++i) {
    const double t0 = i * kPi / 2;
    for (double t = 0; t < 2 * kPi; t += 0.2) {
      const double rr = r * (0.1 + 0.85 * t / (2 * kPi));
      const double px = x + std::cos(t + t0) * rr, py = cy + std::sin(t + t0) * rr;
      if (t == 0) {
        cairo_move_to(cr, px, py);
      } else {
        cairo_line_to(cr, px, py);
      }
    }
  }
  SetColour(cr, b);
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  Gloss(cr, x - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.12, -0.7, 0.7);
}

// The stick stands at x and the hook opens to the right, ending at x + 80. The bend's top is at
// baseY - h and it has a radius of 40, so the straight part is h - 40 long and h must be larger
// than 40. For h = 220 it is 180.
void CandyCane(cairo_t* cr, double x, double baseY, double h, Rgb stripe) {
  auto path = [=](cairo_t* p) {
    cairo_move_to(p, x, baseY);
    cairo_line_to(p, x, baseY - h + 40);
    cairo_arc(p, x + 40, baseY - h + 40, 40, kPi, 2 * kPi);
    cairo_line_to(p, x + 80, baseY - h + 70);
  };
  // Three strokes share one path: a wide dark one for the outline, a white one, and a dashed one
  // that makes the stripes, 14 long with gaps of 18. The save and restore confine the dash to the
  // last stroke; without them later lines would come out dashed too. Cairo copies the dash array,
  // so a temporary is enough.
  Line(cr, path, Shade(pal::kWhite, 0.3), 32);
  Line(cr, path, pal::kWhite, 26);
  cairo_save(cr);
  cairo_set_dash(cr, std::array<double, 2>{14, 18}.data(), 2, 0);
  Line(cr, path, stripe, 26);
  cairo_restore(cr);
}

// bg7: candy land.
void CandyLand(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY, {{0, Richer(Hex(0xF9D8E8), 1.0)}, {1, Hex(0xFCEFF2)}});
  Cloud(cr, 150, 200, 70, Hex(0xFBE6F1));
  Cloud(cr, 610, 140, 56, Hex(0xEDE4FA));
  Cloud(cr, 520, 330, 40, Hex(0xFBE6F1));
  // Gumdrop hills.
  const Rgb drops[] = {Hex(0xCFE9F6), Hex(0xF8D8B8), Hex(0xDDD2F6), Hex(0xCDEFD9)};
  // Half-widths alternate between 130 and 170 on a pitch of 170, so neighbours overlap and each
  // later gumdrop covers part of the one before. The crest is near (2 * 820 + 6 * 600) / 8 = 655.
  // The sugar dots are drawn inside the loop, so the next gumdrop hides those it overlaps.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 170, w = 130 + (i % 2) * 40;
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x - w, 820);
          cairo_curve_to(p, x - w, 600, x + w, 600, x + w, 820);
          cairo_close_path(p);
        },
        Soft(drops[i % 4], 8));
    Dots(cr, rng, 8, x - w * 0.6, 680, x + w * 0.6, 800, pal::kWhite, 3, 5, 0.7);
  }
  Lollipop(cr, 110, 860, 300, Hex(0xF7B6CF), pal::kWhite);
  Lollipop(cr, 650, 870, 340, Hex(0xC7E2F8), Hex(0xF6F0FF));
  CandyCane(cr, 220, 880, 220, Hex(0xF4A8BF));
  CandyCane(cr, 470, 880, 200, Hex(0xB6DCC4));
  // Frosting ground with a dripping edge and a few sprinkles near its top.
  Shape(
      cr,
      [](cairo_t* p) {
        // Eight bumps of 100 run from -20 to 780, just past the right edge, so a different width
        // or count must still reach beyond kW. Their tops are at about 855. The frosting is
        // painted after the sweets and covers the lower ends of the sticks.
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, 870);
        for (int i = 0; i < 8; ++i) {
          const double x = -20 + i * 100;
          cairo_curve_to(p, x + 20, 850, x + 80, 850, x + 100, 870);
        }
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xFDF4F6), 0));
  const Rgb sprinkles[] = {Hex(0xF6B1C8), Hex(0xB7DCF4), Hex(0xF8DE9A), Hex(0xBEE6C8)};
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  for (int i = 0; i < 26; ++i) {
    // The direction is drawn from half a turn only, because a line looks the same when turned by
    // kPi. Each sprinkle is 12 long plus its round caps. They are stroked one by one since the
    // colour changes each time; x, y and a are drawn in that order.
    const double x = rng.Uniform(10, kW - 10), y = rng.Uniform(885, 960), a = rng.Uniform(0, kPi);
    cairo_new_path(cr);
    cairo_move_to(cr, x - std::cos(a) * 6, y - std::sin(a) * 6);
    cairo_line_to(cr, x + std::cos(a) * 6, y + std::sin(a) * 6);
    SetColour(cr, sprinkles[i % 4]);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Twinkles(cr, rng, 10, 10, 20, kW - 10, 560, pal::kWhite, Tint(pal::kGold, 0.5), 5, 10);
}

// bg8: under the sea.
void Underwater(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kH, {{0, Richer(Hex(0xC3EAF0), 0.4)}, {0.6, Hex(0xA9DCE6)}, {1, Hex(0xB6E0E4)}});
  cairo_save(cr);
  cairo_new_path(cr);
  // The shafts lean left and widen from 50 at the surface to 80 at y 900. On their pitch of 160
  // they do not touch, and they are painted before the plants and fish so that those stay unfaded.
  for (int i = 0; i < 5; ++i) {
    const double x = 60 + i * 160;
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + 50, -10);
    cairo_line_to(cr, x - 40, 900);
    cairo_line_to(cr, x - 120, 900);
    cairo_close_path(cr);
  }
  SetColour(cr, WithAlpha(pal::kWhite, 0.22));
  cairo_fill(cr);
  cairo_restore(cr);
  // Seaweed at the sides, swaying.
  for (auto [x, h, c] :
       {std::tuple{40.0, 520.0, Hex(0xAEDCBF)}, std::tuple{95.0, 380.0, Hex(0xC2E6C9)},
        std::tuple{660.0, 560.0, Hex(0xAEDCBF)}, std::tuple{715.0, 400.0, Hex(0xC2E6C9)}}) {
    Shape(
        cr,
        [=, h = h, x = x](cairo_t* p) {
          // The left edge climbs in four bends and the right edge comes back down through the same
          // bends. Both take the direction from the parity of the same k, so the two sides sway
          // together and the blade keeps its width. For h = 520 the tip is at 920 - 520 = 400.
          cairo_move_to(p, x - 16, 920);
          for (int k = 1; k <= 4; ++k) {
            const double y = 920 - h * k / 4, dx = (k % 2 ? 22 : -22);
            cairo_curve_to(p, x - 16 + dx, y + h / 8, x - 16 + dx, y + h / 8, x - 6 + dx * 0.3, y);
          }
          for (int k = 4; k >= 1; --k) {
            const double y = 920 - h * (k - 1) / 4, dx = (k % 2 ? 22 : -22);
            cairo_curve_to(p, x + 16 + dx, y - h / 8, x + 16 + dx, y - h / 8, x + 16, y);
          }
          cairo_close_path(p);
        },
        Soft(c, 5));
  }
  // Coral.
  for (auto [x, c] : {std::pair{170.0, Hex(0xF6BDC6)}, std::pair{590.0, Hex(0xF8CDB0)}}) {
    // The coral is stroked twice, 22 wide in a darker shade and then 17 in its colour, which
    // leaves an outline of 2.5 on each side. The branches have to be edited in both lambdas alike.
    Line(
        cr,
        [=, x = x](cairo_t* p) {
          cairo_move_to(p, x, 920);
          cairo_line_to(p, x, 800);
          cairo_move_to(p, x, 860);
          cairo_curve_to(p, x - 40, 850, x - 40, 820, x - 40, 780);
          cairo_move_to(p, x, 840);
          cairo_curve_to(p, x + 40, 830, x + 44, 800, x + 44, 770);
        },
        Shade(c, 0.3), 22);
    Line(
        cr,
        [=, x = x](cairo_t* p) {
          cairo_move_to(p, x, 920);
          cairo_line_to(p, x, 800);
          cairo_move_to(p, x, 860);
          cairo_curve_to(p, x - 40, 850, x - 40, 820, x - 40, 780);
          cairo_move_to(p, x, 840);
          cairo_curve_to(p, x + 40, 830, x + 44, 800, x + 44, 770);
        },
        c, 17);
  }
  // Little fish.
  for (auto [x, y, c, flip] :
       {std::tuple{560.0, 300.0, Hex(0xF9C6A8), 1.0}, std::tuple{200.0, 420.0, Hex(0xF7BBD0), -1.0},
        std::tuple{620.0, 520.0, Hex(0xD6CCF6), 1.0}}) {
    // With flip 1 the tail points left and the fish faces right; -1 mirrors it. The tail's tip at
    // 24 from the centre lies inside the body's half-width of 30, so the two join. The eye uses
    // the same flip and stays at the head end.
    Shape(
        cr,
        [=, flip = flip, x = x, y = y](cairo_t* p) {
          Ellipse(p, x, y, 30, 19);
          cairo_move_to(p, x - flip * 24, y);
          cairo_line_to(p, x - flip * 50, y - 18);
          cairo_line_to(p, x - flip * 50, y + 18);
          cairo_close_path(p);
        },
        Soft(c, 4));
    cairo_new_path(cr);
    Circle(cr, x + flip * 14, y - 4, 4);
    SetColour(cr, Shade(c, 0.55));
    cairo_fill(cr);
  }
  // Bubbles may pass in front of plants and fish, but their centres stop at 860, so even the
  // largest, with radius 18, ends at 878.
  for (int i = 0; i < 16; ++i) {
    Bubble(cr, rng.Uniform(20, kW - 20), rng.Uniform(60, 860), rng.Uniform(6, 18));
  }
  // Sand floor.
  Shape(
      cr,
      [](cairo_t* p) {
        // The weeds and coral are rooted at 920, below the sand's edge near them, so the sand must
        // follow them to bury their feet.
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, 900);
        cairo_curve_to(p, 250, 870, 500, 920, kW + 20, 890);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      Soft(Hex(0xF6EBD6), 0));
  Gradient(cr, 980, kH, {{0, WithAlpha(Hex(0xF8F0E0), 0)}, {1, Hex(0xF8F0E0)}});
  StarDeco(cr, 110, 940, 36, Hex(0xF7B9A8));
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 660, 935, 20, 14); }, Soft(Hex(0xF8D7E0), 3, 2));
}

// bg9: the rainbow meadow.
void RainbowMeadow(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY, {{0, Hex(0xCBE6F7)}, {1, Hex(0xF2F0F6)}});
  // The arch peaks at 820 - 520 = 300. Its radius is larger than the 376 from the centre to a
  // side, so the outer edge runs off the canvas at about y 461. The hills and the two low clouds
  // come later and cover its lower part.
  Rainbow(cr, 376, 820, 520, 34, 0.85);
  Cloud(cr, 110, 790, 80);
  Cloud(cr, 650, 790, 80);
  Cloud(cr, 376, 160, 46);
  Hill(cr, 820, 760, 800, Hex(0xC9EAD0));
  Hill(cr, 880, 870, 860, Hex(0xD4EFD6));
  Gradient(cr, 960, kH, {{0, WithAlpha(Hex(0xE0F4E0), 0)}, {1, Hex(0xE4F5E3)}});
  FlowerRow(cr, rng, 860, 20, 9, {Hex(0xF8C3DA), pal::kWhite, Hex(0xDCCBF7), Hex(0xFBD9B8)}, 13);
  FlowerRow(cr, rng, 800, 10, 6, {pal::kWhite, Hex(0xF8C3DA)}, 9);
  // Butterflies.
  for (auto [x, y, c] :
       {std::tuple{150.0, 560.0, Hex(0xF6B9D2)}, std::tuple{600.0, 470.0, Hex(0xC9C0F5)}}) {
    // The four wings overlap near the body, so this needs UnionShape; separate outlines would draw
    // lines across the wings. The left and right ellipses have opposite tilts, which makes the
    // butterfly symmetrical about x.
    UnionShape(
        cr,
        [=, x = x, y = y](cairo_t* p) {
          Ellipse(p, x - 14, y - 8, 14, 18, -0.5);
          Ellipse(p, x + 14, y - 8, 14, 18, 0.5);
          Ellipse(p, x - 10, y + 12, 9, 11, 0.4);
          Ellipse(p, x + 10, y + 12, 9, 11, -0.4);
        },
        Soft(c, 3, 2));
    Shape(
        cr, [=, x = x, y = y](cairo_t* p) { Ellipse(p, x, y + 2, 4, 16); },
        Soft(Hex(0x9C7E92), 0, 1.5));
  }
  Twinkles(cr, rng, 10, 20, 40, kW - 20, 600, pal::kWhite, Tint(pal::kGold, 0.5), 5, 10);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0xA3D6B0), {Hex(0xF7B2CC), Hex(0xD9B8F2), Hex(0xFFE08A)});
}

// A bookcase of coloured spines from y0 to y1.
void Bookcase(cairo_t* cr, Rng& rng, double x, double y0, double w, double y1) {
  const Rgb wood = Hex(0xE9D2C0);
  Shape(
      cr, [=](cairo_t* p) { RoundedRect(p, x, y0, w, y1 - y0, 10); }, Soft(wood, 0));
  const Rgb spines[] = {Hex(0xF4BCCD), Hex(0xBCD9F2), Hex(0xCDE8C9),
                        Hex(0xF7DDA6), Hex(0xD9C9F2), Hex(0xF6CBB2)};
  const double shelf = 118;
  // A shelf is added only if it fits whole. In the library, with y0 120 and y1 880, sy takes 140,
  // 258 and so on up to 730, which is six shelves; the next would need 848 + 118 = 966. The wood
  // left over at the bottom forms the plinth.
  for (double sy = y0 + 20; sy + shelf <= y1 - 10; sy += shelf) {
    Shape(
        cr, [=](cairo_t* p) { cairo_rectangle(p, x + 14, sy, w - 28, shelf - 14); },
        Soft(Shade(wood, 0.12), 0, 2));
    double bx = x + 18;
    // The opening ends at x + w - 14. A book starts before x + w - 40 and is at most 26 wide, so
    // the last one cannot stick out. The greatest height of 92 fits the opening of 104. Wider or
    // taller books need these limits changed as well.
    while (bx < x + w - 40) {
      const double bw = rng.Uniform(16, 26), bh = rng.Uniform(64, 92);
      // The bounds passed to Int are tied to the six entries of spines and must be changed
      // together with the array.
      const Rgb c = spines[rng.Int(0, 5)];
      Shape(
          cr, [=](cairo_t* p) { RoundedRect(p, bx, sy + shelf - 14 - bh, bw, bh, 3); },
          Soft(c, 3, 2));
      bx += bw + 2;
    }
  }
}

// bg10: the library.
void Library(cairo_t* cr, Rng& rng) {
  Wall(cr, Hex(0xF1E8F4), Hex(0xF0E2EC), Hex(0xE9D8E4));
  // The cases span -20 to 210 and 542 to 772, so their outer sides run off the canvas and the
  // middle stays free for the window. Both take their books from the same generator, so a change
  // to the left case also rearranges the right one.
  Bookcase(cr, rng, -20, 120, 230, kGroundY - 20);
  Bookcase(cr, rng, 542, 120, 230, kGroundY - 20);
  // A round window with the sky.
  Shape(
      cr, [](cairo_t* p) { Circle(p, 376, 300, 120); }, Soft(Hex(0xEAD8CC), 5));
  // The pane has radius 100 inside a disc of radius 120, which leaves a frame of 20. The cloud
  // goes on top of the pane and the glazing bars follow, so the cloud appears to be outside.
  cairo_save(cr);
  cairo_new_path(cr);
  Circle(cr, 376, 300, 100);
  SetColour(cr, Hex(0xD3E8F7));
  cairo_fill(cr);
  cairo_restore(cr);
  Cloud(cr, 350, 330, 40);
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 276, 300);
        cairo_line_to(p, 476, 300);
        cairo_move_to(p, 376, 200);
        cairo_line_to(p, 376, 400);
      },
      Hex(0xEAD8CC), 8);
  // A ladder on the right case.
  Line(
      cr,
      [](cairo_t* p) {
        // Both rails lean 50 to the right over a height of 620. A rung at fraction t uses the same
        // slope, so its ends sit on the rails: t = 0.5 gives (595, 570) to (655, 570). The loop
        // omits 0 and 1, which leaves the rail ends free.
        cairo_move_to(p, 570, 880);
        cairo_line_to(p, 620, 260);
        cairo_move_to(p, 630, 880);
        cairo_line_to(p, 680, 260);
        for (int i = 1; i < 10; ++i) {
          const double t = i / 10.0;
          cairo_move_to(p, 570 + 50 * t, 880 - 620 * t);
          cairo_line_to(p, 630 + 50 * t, 880 - 620 * t);
        }
      },
      Hex(0xD7B89E), 8);
  // A reading lamp glow.
  Glow(cr, 376, 560, 200, Hex(0xFFF1D0), 0.5);
  BoardFloor(cr, kGroundY, Hex(0xF1E0D4), 12);
  Rug(cr, 376, 1010, 300, 80, Hex(0xDCD0F0), Hex(0xC7B8E8));
  Twinkles(cr, rng, 8, 260, 460, 500, 800, pal::kWhite, Tint(pal::kGold, 0.5), 4, 8);
}

// The handle is a half circle around the body's right edge, from -kPi / 2 through 0 to kPi / 2 and
// so bulging right. It is drawn first so the body covers its inner ends. The sizes scale with s,
// and (x, y) is the centre of the body, not its foot.
void Teapot(cairo_t* cr, double x, double y, double s, Rgb c) {
  Line(
      cr,
      [=](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, x + s * 0.75, y, s * 0.3, -kPi / 2, kPi / 2);
      },
      Shade(c, 0.3), s * 0.14);
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - s * 0.6, y - s * 0.1);
        cairo_curve_to(p, x - s * 0.9, y - s * 0.3, x - s * 1.1, y - s * 0.5, x - s * 1.1,
                       y - s * 0.6);
        cairo_line_to(p, x - s * 0.95, y - s * 0.6);
        cairo_curve_to(p, x - s * 0.9, y - s * 0.3, x - s * 0.7, y - s * 0.3, x - s * 0.5,
                       y - s * 0.3);
        cairo_close_path(p);
        Ellipse(p, x, y, s * 0.75, s * 0.6);
      },
      Soft(c, s * 0.1, 2.5));
  Shape(
      cr, [=](cairo_t* p) { Ellipse(p, x, y - s * 0.6, s * 0.4, s * 0.12); },
      Soft(Tint(c, 0.3), 0, 2));
  Shape(
      cr, [=](cairo_t* p) { Circle(p, x, y - s * 0.78, s * 0.1); }, Soft(pal::kGold, 0, 2));
  HeartDeco(cr, x, y + s * 0.05, s * 0.4, Tint(pal::kPink, 0.45));
}

// bg11: the tea party.
void TeaParty(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xD6EBF7), Hex(0xF7EEF0));
  FarHills(cr, 640, Hex(0xAFD3E3));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, -20, 620, kW + 40, 340, 70); }, Soft(Hex(0xC4E4CC), 10));
  for (int i = 0; i < 10; ++i) {
    Flower(cr, 30 + i * 78, 650 + (i % 2) * 30, 12, i % 2 ? pal::kWhite : Hex(0xF8C9DC));
  }
  // The two strings meet at y 130 and overlap between x 372 and 380, so they read as one. Their
  // outer ends are 10 outside the canvas.
  Bunting(cr, -10, 80, 380, 130, 90, {Hex(0xF6BCD3), Hex(0xBFE0F5), Hex(0xF9E2A6), Hex(0xCFEAD2)});
  Bunting(cr, 372, 130, 762, 80, 90, {Hex(0xD9CBF5), Hex(0xF6BCD3), Hex(0xBFE0F5), Hex(0xF9E2A6)});
  // Two little tables at the sides, dressed with a cloth, each with tea and cake.
  for (double x : {115.0, 637.0}) {
    // The leg comes first so the cloth hides its top. Its foot at 910 is covered by the grass
    // painted later from 900. The trim inside the cloth's hem follows the same curve 8 higher, so
    // the two need to change together.
    Shape(
        cr, [=](cairo_t* p) { cairo_rectangle(p, x - 8, 800, 16, 110); }, Soft(Hex(0xEBD3C3), 2));
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x - 120, 760);
          cairo_line_to(p, x + 120, 760);
          cairo_line_to(p, x + 130, 830);
          cairo_curve_to(p, x + 60, 846, x - 60, 846, x - 130, 830);
          cairo_close_path(p);
        },
        Soft(pal::kWhite, 5));
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x - 128, 822);
          cairo_curve_to(p, x - 60, 838, x + 60, 838, x + 128, 822);
        },
        Hex(0xF4B4C9), 6);
  }
  Teapot(cr, 90, 715, 50, Hex(0xF9E3EC));
  Cake(cr, 170, 760, 32, Hex(0xFDF3F6), Hex(0xF8D7B6));
  Cake(cr, 612, 760, 42, Hex(0xF4C6D6), Hex(0xFBE9D4));
  Teapot(cr, 690, 718, 42, Hex(0xDDEFF8));
  Grass(cr, kGroundY, Hex(0xCFEBD5));
  FlowerRow(cr, rng, 928, 12, 6, {pal::kWhite, Hex(0xF8C9DC)}, 10);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0xA3D6B0), {Hex(0xF7B2CC), Hex(0xFFE08A), pal::kWhite});
}

// A carousel horse of body length s, seen from the side.
void Horse(cairo_t* cr, double x, double y, double s, Rgb body, Rgb mane, bool faceLeft) {
  // Horizontal offsets are multiplied by f, which mirrors the horse about x; the tilts of neck and
  // head take f too. The saddle is the exception: it spans -0.16 * s to 0.14 * s, almost centred,
  // and is drawn the same both ways.
  const double f = faceLeft ? -1 : 1;
  // Tail behind the body.
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - f * s * 0.45, y - s * 0.08);
        cairo_curve_to(p, x - f * s * 0.8, y - s * 0.1, x - f * s * 0.8, y + s * 0.3,
                       x - f * s * 0.68, y + s * 0.42);
        cairo_curve_to(p, x - f * s * 0.6, y + s * 0.2, x - f * s * 0.55, y + s * 0.1,
                       x - f * s * 0.42, y + s * 0.08);
        cairo_close_path(p);
      },
      Soft(mane, 3, 2));
  // Legs: front pair lifted in a prance, back pair down.
  for (auto [lx, lift] :
       {std::pair{-0.32, 0.0}, std::pair{-0.18, 0.0}, std::pair{0.22, 1.0}, std::pair{0.34, 1.0}}) {
    // Each leg is stroked wide and dark, then narrower in the body colour, for an outline of 2.5
    // per side. The hips at y + 0.12 * s lie inside the body, which is drawn later and hides the
    // joints. With s = 120 a standing hoof is at y + 60 and a lifted one at about y + 46.
    Line(
        cr,
        [=, lift = lift, lx = lx](cairo_t* p) {
          const double hx = x + f * lx * s, hy = y + s * 0.12;
          cairo_move_to(p, hx, hy);
          if (lift > 0) {
            cairo_line_to(p, hx + f * s * 0.12, hy + s * 0.14);
            cairo_line_to(p, hx + f * s * 0.02, hy + s * 0.26);
          } else {
            cairo_line_to(p, hx - f * s * 0.02, hy + s * 0.38);
          }
        },
        Shade(body, 0.3), s * 0.1 + 5);
    Line(
        cr,
        [=, lift = lift, lx = lx](cairo_t* p) {
          const double hx = x + f * lx * s, hy = y + s * 0.12;
          cairo_move_to(p, hx, hy);
          if (lift > 0) {
            cairo_line_to(p, hx + f * s * 0.12, hy + s * 0.14);
            cairo_line_to(p, hx + f * s * 0.02, hy + s * 0.26);
          } else {
            cairo_line_to(p, hx - f * s * 0.02, hy + s * 0.38);
          }
        },
        body, s * 0.1);
  }
  // Body, neck and head in one outline.
  UnionShape(
      cr,
      [=](cairo_t* p) {
        // Body, neck and head are overlapping ellipses, so the union keeps the outline on the
        // outside only. The head's centre at 0.56 * s on the f side is what makes f = 1 face
        // right.
        Ellipse(p, x, y, s * 0.5, s * 0.22);
        Ellipse(p, x + f * s * 0.4, y - s * 0.22, s * 0.12, s * 0.28, f * 0.5);
        Ellipse(p, x + f * s * 0.56, y - s * 0.42, s * 0.2, s * 0.11, f * 0.45);
      },
      Soft(body, 4, 2.5));
  // Mane along the neck, the saddle, the eye.
  Shape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x + f * s * 0.5, y - s * 0.52);
        cairo_curve_to(p, x + f * s * 0.34, y - s * 0.5, x + f * s * 0.24, y - s * 0.3,
                       x + f * s * 0.22, y - s * 0.12);
        cairo_curve_to(p, x + f * s * 0.32, y - s * 0.22, x + f * s * 0.4, y - s * 0.36,
                       x + f * s * 0.5, y - s * 0.44);
        cairo_close_path(p);
      },
      Soft(mane, 3, 2));
  Shape(
      cr,
      [=](cairo_t* p) { RoundedRect(p, x - s * 0.16, y - s * 0.24, s * 0.3, s * 0.16, s * 0.06); },
      Soft(Tint(pal::kPink, 0.45), 2, 2));
  cairo_new_path(cr);
  Circle(cr, x + f * s * 0.58, y - s * 0.46, s * 0.028);
  SetColour(cr, Hex(0x6E5566));
  cairo_fill(cr);
}

// bg12: the carousel.
void Carousel(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, kGroundY,
           {{0, Richer(Hex(0xE1D6F4), 1.0)}, {0.7, Hex(0xF9DDE8)}, {1, Hex(0xFCEAE6)}});
  Twinkles(cr, rng, 16, 10, 10, kW - 10, 300, pal::kWhite, Tint(pal::kGold, 0.5), 5, 10);
  // Canopy: a striped cone with a scalloped rim.
  const Rgb a = Hex(0xF7C2D4), b = pal::kWhite;
  // Eight panels of 84 run from x 40 to 712 and share the apex at (376, 150). Their lower edges at
  // 360 are covered by the rim, which starts at 350 and is therefore drawn afterwards.
  for (int i = 0; i < 8; ++i) {
    const double x0 = 40 + i * 84, x1 = x0 + 84;
    Shape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, 376, 150);
          cairo_line_to(p, x0, 360);
          cairo_line_to(p, x1, 360);
          cairo_close_path(p);
        },
        Soft(i % 2 ? b : a, 0, 2));
  }
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 30, 350);
        cairo_line_to(p, 722, 350);
        cairo_line_to(p, 722, 380);
        // The scallops are laid from right to left because the path arrives at the right end. Each
        // is 692 / 8 = 86.5 wide, so a new count needs a new width. They hang to about y 417, and
        // the last one ends at x 30, straight below the starting point.
        for (int i = 8; i > 0; --i) {
          const double x0 = 30 + i * 86.5, x1 = x0 - 86.5;
          cairo_curve_to(p, x0, 430, x1, 430, x1, 380);
        }
        cairo_close_path(p);
      },
      Soft(Hex(0xF4AFC6), 4));
  Shape(
      cr, [](cairo_t* p) { Circle(p, 376, 146, 18); }, Soft(pal::kGold, 3));
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 376, 128);
        cairo_line_to(p, 376, 90);
      },
      Shade(pal::kGold, 0.3), 4);
  HeartDeco(cr, 394, 84, 30, Hex(0xF4A9C7));
  // Light bulbs along the rim.
  for (int i = 0; i < 16; ++i) {
    const double x = 50 + i * 43.5;
    Glow(cr, x, 368, 16, Hex(0xFFF3C0), 0.9);
    cairo_new_path(cr);
    Circle(cr, x, 368, 5);
    SetColour(cr, Hex(0xFFF8DE));
    cairo_fill(cr);
  }
  // Poles and horses, the middle pole hidden behind the princess.
  const Rgb horses[] = {pal::kWhite, Hex(0xF1E6FA), Hex(0xFBE5EF)};
  const Rgb manes[] = {Hex(0xF4B0C8), Hex(0xBFDDF5), Hex(0xD5C6F4)};
  int k = 0;
  // The counter k gives two things: every second horse hangs 70 lower, and the colours repeat
  // after three, so the fourth horse looks like the first. Horses right of 376 face left, which
  // turns both pairs towards the middle. Each pole is drawn before its horse, so the body hides
  // part of it.
  for (double x : {90.0, 230.0, 522.0, 662.0}) {
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, 420);
          cairo_line_to(p, x, 830);
        },
        Shade(pal::kGold, 0.2), 10);
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, 420);
          cairo_line_to(p, x, 830);
        },
        Tint(pal::kGold, 0.4), 5);
    Horse(cr, x, 600 + (k % 2) * 70, 120, horses[k % 3], manes[k % 3], x > 376);
    ++k;
  }
  // The platform starts at 820 and the poles end at 830, so painting it after them hides their
  // lower ends.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 20, 820, 712, 60, 26); }, Soft(Hex(0xF4C8D6), 6));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 40, 850, 672, 26, 13); }, Soft(Hex(0xFBE6EC), 0, 2));
  // Cobbled ground, pale and even.
  Gradient(cr, 880, kH, {{0, Hex(0xEFE6EE)}, {1, Hex(0xF6F0F4)}});
  cairo_save(cr);
  cairo_new_path(cr);
  // Stones are 64 wide on a pitch of 76, leaving joints of 12, and the middle row is shifted by
  // half a pitch. The shifted row's last stone ends at 786, off the canvas.
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 10; ++i) {
      RoundedRect(cr, (row % 2) * 38 + i * 76, 900 + row * 30, 64, 22, 10);
    }
  }
  SetColour(cr, WithAlpha(Hex(0xE2D5E2), 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
}

// bg13: the princess's bedroom.
void Bedroom(cairo_t* cr, Rng& rng) {
  Wall(cr, Hex(0xF8EAF2), Hex(0xF6E2EE), Hex(0xF0D6E6));
  // Wallpaper: small faint hearts.
  cairo_save(cr);
  cairo_new_path(cr);
  // Odd rows are shifted by 45, half the spacing of 90, for a staggered pattern. The hearts cover
  // the whole wall and must come before the furniture, which then hides those behind it.
  for (int row = 0; row < 8; ++row) {
    for (int i = 0; i < 9; ++i) Heart(cr, 20 + i * 90 + (row % 2) * 45, 60 + row * 88, 18);
  }
  SetColour(cr, WithAlpha(Hex(0xF3D3E2), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  // Window with a night sky and a moon.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 250, 140, 252, 320, 120); }, Soft(Hex(0xF3E4EC), 5));
  cairo_save(cr);
  // The pane is filled with its path preserved, and that same path becomes the clip, so the stars
  // and the moon with its glow cannot spill onto the frame. The restore removes the clip; without
  // it the rest of the room would be drawn only inside the window. The frame shows 18 wide around
  // the pane.
  cairo_new_path(cr);
  RoundedRect(cr, 268, 158, 216, 284, 104);
  SetColour(cr, Hex(0xB8B6E4));
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  Dots(cr, rng, 18, 270, 160, 480, 440, pal::kWhite, 1, 2.5, 0.9);
  Moon(cr, 420, 240, 30, Hex(0xFBF0C6));
  cairo_restore(cr);
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 376, 158);
        cairo_line_to(p, 376, 442);
        cairo_move_to(p, 268, 300);
        cairo_line_to(p, 484, 300);
      },
      Hex(0xF3E4EC), 8);
  Curtain(cr, true, 110, 520, 120, Hex(0xD9CCF3));
  // The canopy bed on the right: posts, drape, pillows, quilt.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 560, 330, 16, 560, 8); }, Soft(Hex(0xF2E2D4), 2));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 740, 330, 16, 560, 8); }, Soft(Hex(0xF2E2D4), 2));
  // The drape follows the posts so it covers their tops, which start at 330. After it the pillow
  // ends at 710 and the quilt starts at 690, so the quilt has to come later to look pulled up over
  // the pillow.
  Shape(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 540, 330);
        cairo_curve_to(p, 600, 300, 700, 300, 770, 320);
        cairo_line_to(p, 770, 400);
        cairo_curve_to(p, 700, 440, 620, 380, 540, 420);
        cairo_close_path(p);
      },
      Soft(Hex(0xF7C9DA), 6));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 590, 640, 140, 70, 30); }, Soft(pal::kWhite, 4));
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 540, 690, 240, 190, 30); }, Soft(Hex(0xF4BBD0), 8));
  Line(
      cr,
      [](cairo_t* p) {
        // The stitching lines lie at 740, 784 and 828 and run to x 780, like the quilt itself, so
        // they leave the canvas with it.
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(p, 560, 740 + i * 44);
          cairo_line_to(p, 780, 740 + i * 44);
        }
      },
      Hex(0xF8D7E3), 4);
  // A small dresser on the left with a vase.
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 20, 700, 170, 190, 16); }, Soft(Hex(0xF7EDE6), 6));
  Line(
      cr,
      [](cairo_t* p) {
        cairo_move_to(p, 30, 790);
        cairo_line_to(p, 180, 790);
      },
      Hex(0xE6D3C8), 3);
  // One knob for each half of the dresser, which the line at 790 divides. Their x of 105 is the
  // middle of its span from 20 to 190.
  for (double y : {745.0, 835.0}) {
    Shape(
        cr, [=](cairo_t* p) { Circle(p, 105, y, 7); }, Soft(pal::kGold, 0, 2));
  }
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 85, 640, 40, 60, 16); }, Soft(Hex(0xCFE6F6), 3));
  Flower(cr, 95, 620, 16, Hex(0xF8C3DA));
  Flower(cr, 120, 632, 13, pal::kWhite);
  BoardFloor(cr, kGroundY, Hex(0xF4E4DA), 12);
  Rug(cr, 376, 1010, 290, 80, Hex(0xFBE1EA), Hex(0xF4BFD2));
}

// bg14: the cherry blossom park.
void BlossomPark(cairo_t* cr, Rng& rng) {
  DaySky(cr, rng, Hex(0xDCEBF8), Hex(0xFBEFF3));
  FarHills(cr, 640, Hex(0xB9D7EA));
  Hill(cr, 760, 720, 750, Hex(0xD7ECDA));
  // The small pale tree is painted first and stands at 760; the large ones stand at 900 and 910
  // and overlap what is behind them. Size, colour and base line together give the distance.
  const Rgb blossom = Hex(0xF8D2DF), blossom2 = Hex(0xFBE3EA);
  RoundTree(cr, 560, 760, 300, blossom2, Hex(0xDCC1B2));
  RoundTree(cr, 90, 900, 620, blossom, Hex(0xD9B9A8));
  RoundTree(cr, 690, 910, 560, blossom, Hex(0xD9B9A8));
  // A pond with lily pads beyond the trees.
  Shape(
      cr, [](cairo_t* p) { Ellipse(p, 376, 800, 200, 40); }, Soft(Hex(0xCFE7F3), 0));
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, 290, 792, 90, 6, 3);
  RoundedRect(cr, 400, 806, 70, 6, 3);
  SetColour(cr, WithAlpha(pal::kWhite, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
  // The pads lie on the pond, which spans 176 to 576 and 760 to 840, so they come after it and its
  // glints. Each flower is placed relative to its pad and moves with it.
  for (auto [x, y] : {std::pair{250.0, 812.0}, std::pair{480.0, 790.0}}) {
    Shape(
        cr, [=, x = x, y = y](cairo_t* p) { Ellipse(p, x, y, 18, 7); }, Soft(Hex(0xBFE3C6), 0, 2));
    Flower(cr, x + 6, y - 4, 7, Hex(0xF8D2DF));
  }
  // The bushes stand at the two ends of the pond and cover its tips, so they must be drawn after
  // it.
  Bush(cr, 200, 830, 60, Hex(0xC9E6CF));
  Bush(cr, 560, 830, 56, Hex(0xC9E6CF));
  Grass(cr, kGroundY, Hex(0xD6EED8));
  // Falling petals.
  cairo_save(cr);
  // Petals fall as low as 980, in front of the grass, so the grass has to be painted before them.
  // Half a turn of rotation covers the possible looks of an ellipse. Each petal is filled
  // separately because the colours alternate.
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(0, 980), a = rng.Uniform(0, kPi);
    cairo_new_path(cr);
    Ellipse(cr, x, y, 7, 4.5, a);
    SetColour(cr, WithAlpha(i % 2 ? blossom : Hex(0xF5BCCD), 0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0xA6D8B2), {Hex(0xF6A8C6), pal::kWhite, Hex(0xD9B8F2)});
}

// bg15: the sunset lake.
void SunsetLake(cairo_t* cr, Rng& rng) {
  Gradient(cr, 0, 640, {{0, Hex(0xD8C9EE)}, {0.55, Hex(0xF8D0DA)}, {1, Hex(0xFCE2CC)}});
  Glow(cr, 376, 620, 300, Hex(0xFFF0D0), 0.9);
  Shape(
      cr,
      [](cairo_t* p) {
        // The sun is a half disc whose flat side lies at 640, exactly where the lake begins. The
        // new subpath keeps the arc from being joined by a line to an earlier point.
        cairo_new_sub_path(p);
        cairo_arc(p, 376, 640, 90, kPi, 2 * kPi);
        cairo_close_path(p);
      },
      Soft(Hex(0xFCD9B6), 0, 0));
  Cloud(cr, 150, 300, 60, Hex(0xFBE9EE));
  Cloud(cr, 620, 220, 50, Hex(0xF4E4F6));
  // Far hills on the water line.
  Shape(
      cr,
      [](cairo_t* p) {
        // Between the two hills the outline drops to 640 from x 260 to 490, which leaves the sun,
        // spanning 286 to 466, uncovered. The strip down to 650 lies under the lake painted next,
        // so the hills end cleanly on the water line.
        cairo_move_to(p, -20, 650);
        cairo_curve_to(p, 100, 560, 200, 580, 260, 640);
        cairo_line_to(p, 490, 640);
        cairo_curve_to(p, 560, 570, 680, 560, kW + 20, 630);
        cairo_line_to(p, kW + 20, 650);
        cairo_close_path(p);
      },
      Soft(Hex(0xD6C6E6), 6));
  // The lake and the sun's path on it.
  Gradient(cr, 640, 880, {{0, Hex(0xE8D4EA)}, {1, Hex(0xD3E2F2)}});
  cairo_save(cr);
  cairo_new_path(cr);
  // The streaks get narrower towards the viewer, from 160 to 64 wide before the random change of
  // up to 10. Subtracting w / 2 centres each below the sun, and the second draw moves it up to 20
  // sideways. The width is drawn first because the position depends on it.
  for (int i = 0; i < 9; ++i) {
    const double w = 160 - i * 12 + rng.Uniform(-10, 10);
    RoundedRect(cr, 376 - w / 2 + rng.Uniform(-20, 20), 660 + i * 24, w, 7, 3.5);
  }
  SetColour(cr, WithAlpha(Hex(0xFFF0D8), 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
  // A pair of swans.
  for (auto [x, f] : {std::pair{180.0, 1.0}, std::pair{560.0, -1.0}}) {
    // The factor f mirrors the outline: the left swan has its head at x + 44 and faces right, the
    // right one faces left, so they look at each other. The path goes from the tail over back,
    // neck and head, down the breast and along the belly to its start.
    Shape(
        cr,
        [=, f = f, x = x](cairo_t* p) {
          cairo_move_to(p, x - f * 50, 790);
          cairo_curve_to(p, x - f * 40, 740, x + f * 20, 750, x + f * 30, 770);
          cairo_curve_to(p, x + f * 28, 730, x + f * 10, 720, x + f * 14, 700);
          cairo_curve_to(p, x + f * 18, 684, x + f * 40, 684, x + f * 44, 698);
          cairo_line_to(p, x + f * 30, 704);
          cairo_curve_to(p, x + f * 30, 730, x + f * 50, 750, x + f * 50, 775);
          cairo_curve_to(p, x + f * 50, 800, x - f * 20, 806, x - f * 50, 790);
          cairo_close_path(p);
        },
        Soft(pal::kWhite, 4));
    cairo_new_path(cr);
    Circle(cr, x + f * 30, 694, 3);
    SetColour(cr, Hex(0x6E5566));
    cairo_fill(cr);
  }
  // Reeds at the sides, grass shore in front.
  for (double x : {30.0, 60.0, 690.0, 722.0}) {
    // The head of each reed spans 690 to 736 and covers the end of the stem at 700. The stems
    // start at 900, below the grass edge at 890, so the grass drawn afterwards hides where they
    // begin.
    Line(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, x, 900);
          cairo_curve_to(p, x + 4, 820, x - 6, 760, x + 2, 700);
        },
        Hex(0xBFD9B9), 6);
    Shape(
        cr, [=](cairo_t* p) { RoundedRect(p, x - 7, 690, 14, 46, 7); }, Soft(Hex(0xD9BFA8), 2, 2));
  }
  Grass(cr, kGroundY - 10, Hex(0xD7ECD6));
  Twinkles(cr, rng, 10, 20, 20, kW - 20, 400, pal::kWhite, Tint(pal::kGold, 0.5), 4, 9);
  // Near bushes in the bottom corners: the place has a front, a middle and a back.
  FrontBushes(cr, rng, Hex(0x9DCFA8), {Hex(0xF5A3BE), Hex(0xFFD29A), pal::kWhite});
}

}  // namespace

// The position in this list is the background number, and Scenes() appends the far-away half
// directly behind it. Inserting, removing or reordering an entry therefore renumbers the images,
// and the second half begins at bg16 only while there are sixteen entries here. The job also seeds
// the generator from the numbered path, so a moved scene gets a different random layout.
std::vector<Scene> IndoorAndGardenScenes() {
  return {{"castle hall", &CastleHall},
          {"rose garden", &RoseGarden},
          {"beach", &Beach},
          {"starry night", &StarryNight},
          {"snow palace", &SnowPalace},
          {"ballroom", &Ballroom},
          {"forest", &Forest},
          {"candy land", &CandyLand},
          {"under the sea", &Underwater},
          {"rainbow meadow", &RainbowMeadow},
          {"library", &Library},
          {"tea party", &TeaParty},
          {"carousel", &Carousel},
          {"bedroom", &Bedroom},
          {"blossom park", &BlossomPark},
          {"sunset lake", &SunsetLake}};
}

}  // namespace artgen::bg
