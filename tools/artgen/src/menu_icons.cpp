// The menu's entry icons (princess, fairy, crown, necklace, earrings, pony) and the privacy
// shield: big single subjects on a transparent ground, readable before a child can read.
#include <cmath>
#include <numbers>
#include <utility>

#include "menu_draw.hpp"

namespace artgen::menu {

namespace {

using namespace ui;
// Paints seven menu pictures as cairo vector art and returns them as image jobs. IconJobs at the
// end is the way in: it pairs each draw function with a label, a path and a square size, and
// passes the function on as a pointer. The draw functions paint back to front, so the order of
// their calls is part of the picture. Tiara, Wings, StarTiara, Pearl and Earring draw pieces
// around a point handed in, while the draw functions use fixed coordinates laid out for their own
// icon's size.
constexpr double kPi = std::numbers::pi;
// Side of the six subject icons. The coordinates below are literals centred on x = 110 and are not
// derived from this value, so changing it alone does not rescale the art.
constexpr int kIcon = 220;

// Skin tones as the game shows them: the near-white skin times a run-time tint.
constexpr Rgb kPeach = pal::kToneTint[2];
constexpr Rgb kTan = pal::kToneTint[3];

// A low tiara hugging the head: three rounded points, a heart gem and two small gems.
void Tiara(cairo_t* cr, double cx, double baseY, double w) {
  // The height follows from the width: w = 104 gives 43.68. X takes -1..1 across the full width,
  // and Y takes 0..1 upwards from baseY, subtracting because cairo's y axis points down.
  const double h = 0.42 * w;
  auto X = [&](double f) { return cx + f * w / 2; };
  auto Y = [&](double f) { return baseY - f * h; };
  auto shape = [&](cairo_t* p) {
    cairo_move_to(p, X(-1), Y(0.05));
    cairo_curve_to(p, X(-0.9), Y(0.35), X(-0.75), Y(0.5), X(-0.58), Y(0.62));
    cairo_curve_to(p, X(-0.5), Y(0.45), X(-0.34), Y(0.42), X(-0.24), Y(0.52));
    cairo_curve_to(p, X(-0.18), Y(0.8), X(-0.08), Y(0.98), X(0), Y(1.0));
    cairo_curve_to(p, X(0.08), Y(0.98), X(0.18), Y(0.8), X(0.24), Y(0.52));
    cairo_curve_to(p, X(0.34), Y(0.42), X(0.5), Y(0.45), X(0.58), Y(0.62));
    cairo_curve_to(p, X(0.75), Y(0.5), X(0.9), Y(0.35), X(1), Y(0.05));
    // The way back from the right end to the left is arched, not straight: with end heights of
    // 0.05 and control heights of 0.28 its middle sits at 0.2225 h, nearly 10 px above baseY for w
    // = 104. That arch makes the band follow the head.
    cairo_curve_to(p, X(0.5), Y(0.28), X(-0.5), Y(0.28), X(-1), Y(0.05));
    cairo_close_path(p);
  };
  DrawShape(cr, shape, Bold(pal::kGold, 0.12 * h));
  DrawShape(
      cr, [&](cairo_t* p) { Heart(p, X(0), Y(0.5), 0.3 * w); }, Bold(pal::kPink, 0.04 * w, 3));
  Highlight(cr, X(-0.1), Y(0.62), 0.05 * w, 0.035 * w, -0.6, 0.9);
  for (double side : {-1.0, 1.0}) {
    // The small gems share the x of the outer points (0.58) and sit 0.03 w above them, about 3 px
    // for w = 104.
    Gem(cr, X(side * 0.58), Y(0.62) - 0.03 * w, 0.065 * w, pal::kSky, 3);
  }
  Highlight(cr, X(-0.72), Y(0.32), 0.12 * w, 0.03 * w, -0.9, 0.7);
}

// Hair at the back goes first, the face over it and the tiara last, so the tiara lies on top of
// the hairline. Its base is at 124 - 0.9 * 60 = 70 and its tip near y = 26, which leaves room
// below the top edge.
void DrawPrincess(Canvas& c) {
  cairo_t* cr = c.cr();
  const FaceStyle s{
      .skin = Multiply(pal::kSkin, kPeach), .hair = Hex(0xA86B4C), .iris = Hex(0x7A4FB0)};
  const double cx = 110, cy = 124, r = 60;
  BackHair(cr, cx, cy, r, s);
  Face(cr, cx, cy, r, s);
  Tiara(cr, cx, cy - 0.9 * r, 104);
}

// A pair of wings: round upper wings and smaller lower ones, pale with a lighter inner panel.
void Wings(cairo_t* cr, double cx, double cy) {
  // One set of control points serves both wings: side flips the x offsets about cx. The lower wing
  // is painted before the upper one, so the upper wing overlaps it at the joint.
  for (double side : {-1.0, 1.0}) {
    auto upper = [=](cairo_t* p) {
      cairo_move_to(p, cx + side * 10, cy);
      cairo_curve_to(p, cx + side * 30, cy - 70, cx + side * 80, cy - 112, cx + side * 100,
                     cy - 92);
      // The control point at 118 lies outside a 220 px icon centred on 110, but it just pulls the
      // curve, which turns back at an offset of about 106.5 (x = 216.5). Widening the wing would
      // soon push its outline off the canvas.
      cairo_curve_to(p, cx + side * 118, cy - 74, cx + side * 102, cy - 18, cx + side * 10, cy + 6);
      cairo_close_path(p);
    };
    auto lower = [=](cairo_t* p) {
      cairo_move_to(p, cx + side * 10, cy + 4);
      cairo_curve_to(p, cx + side * 70, cy + 6, cx + side * 104, cy + 30, cx + side * 94, cy + 60);
      cairo_curve_to(p, cx + side * 84, cy + 86, cx + side * 40, cy + 60, cx + side * 10, cy + 10);
      cairo_close_path(p);
    };
    const Rgb up = Tint(pal::kSky, 0.35), low = Tint(pal::kLilac, 0.3);
    DrawShape(cr, lower, Bold(low, 6));
    DrawShape(cr, upper, Bold(up, 8));
    // Inner panels and shine.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 30, cy - 10);
    cairo_curve_to(cr, cx + side * 46, cy - 60, cx + side * 80, cy - 88, cx + side * 94, cy - 76);
    cairo_curve_to(cr, cx + side * 104, cy - 62, cx + side * 88, cy - 26, cx + side * 30, cy - 10);
    cairo_close_path(cr);
    // The panel is tinted from a colour that was already tinted by 0.35, so it ends up 1 - 0.65 *
    // 0.45, about 71 %, of the way from sky blue to white.
    SetColor(cr, Tint(up, 0.55));
    cairo_fill(cr);
    cairo_restore(cr);
    // The angle is multiplied by side as well, otherwise both shines would lean the same way and
    // the wings would not mirror.
    Highlight(cr, cx + side * 82, cy - 80, 14, 6, side * -0.7, 0.9);
    Highlight(cr, cx + side * 80, cy + 44, 10, 5, side * 0.5, 0.8);
  }
}

// A five-point gold star on a short band: the fairy's own tiara.
void StarTiara(cairo_t* cr, double cx, double cy, double r) {
  // The inner radius is half the outer one, which gives plump points that stay readable at the
  // radius of 17 used for the fairy.
  DrawShape(
      cr, [=](cairo_t* p) { Star(p, cx, cy, r, r * 0.5, 5); }, Bold(pal::kGold, r * 0.2, 3.5));
  Highlight(cr, cx - r * 0.25, cy - r * 0.2, r * 0.2, r * 0.14, -0.7, 0.9);
}

// The head is smaller than the princess's (radius 50, not 60) because the wings need nearly the
// full width of the icon.
void DrawFairy(Canvas& c) {
  cairo_t* cr = c.cr();
  const FaceStyle s{.skin = Multiply(pal::kSkin, kTan),
                    .hair = Hex(0xF48FB8),
                    .iris = Hex(0x3F8C74),
                    .buns = true};
  const double cx = 110, cy = 130, r = 50;
  // Wings come first so that the hair, face and bodice cover their roots, which start 10 px either
  // side of the centre line.
  Wings(cr, cx, cy + 12);
  BackHair(cr, cx, cy, r, s);
  Face(cr, cx, cy, r, s);
  // Shoulders in a mint bodice, so the head does not float.
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, cx - 42, 184, 84, 28, 14); }, Bold(pal::kMint, 6));
  DrawShape(
      cr, [=](cairo_t* p) { Heart(p, cx, 196, 16); }, Bold(pal::kPink, 2, 2.5));
  // Centred one head radius above the face's centre, at y = 80, so the star straddles the top of
  // the head.
  StarTiara(cr, cx, cy - 1.0 * r, 17);
  Sparkle(cr, 30, 200, 9, pal::kWhite, 2.5);
  Sparkle(cr, 196, 196, 7, pal::kGold, 2.5);
}

void DrawCrown(Canvas& c) {
  cairo_t* cr = c.cr();
  // A soft cushion-coloured glow under the crown keeps it from floating.
  cairo_new_path(cr);
  // Painted before the crown, so the crown lies over it. The ellipse spans y 171 to 193, and the
  // outline colour at 12 % opacity keeps it a faint tint on the transparent ground.
  Ellipse(cr, 110, 182, 84, 11);
  SetColor(cr, pal::kOutline, 0.12);
  cairo_fill(cr);
  Crown(cr, 110, 176, 184);
  Sparkle(cr, 26, 50, 13, pal::kWhite, 3);
  Sparkle(cr, 196, 34, 10, pal::kGold, 3);
}

// Lift and shine scale with the radius, while the outline stays at 3 so that large and small
// pearls match. The shadow is derived from the base colour, which lets white and pink pearls share
// this code.
void Pearl(cairo_t* cr, double x, double y, double r, Rgb base) {
  DrawShape(cr, [=](cairo_t* p) { Circle(p, x, y, r); },
            {.base = base,
             .lift = 0.3 * r,
             .outline = 3,
             .ownShadow = true,
             .shadow = Shade(base, 0.14)});
  Highlight(cr, x - 0.3 * r, y - 0.32 * r, 0.2 * r, 0.3 * r, -0.8, 0.95);
}

void DrawNecklace(Canvas& c) {
  cairo_t* cr = c.cr();
  // Pearls strung on the lower half of an ellipse, a heart pendant where they meet.
  const double cx = 110, cy = 20, rx = 88, ry = 94;
  // Takes a fraction of the half turn to a point on the ellipse: 0 is the right end (198, 20), 0.5
  // the bottom (110, 114) and 1 the left end (22, 20). The sine is positive in between and y
  // points down, so the string hangs.
  auto along = [=](double f) {
    const double a = kPi * f;
    return std::pair{cx + rx * std::cos(a), cy + ry * std::sin(a)};
  };
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    // Runs from 0.03 to 0.97, trimming both ends so the string starts slightly below the ellipse's
    // centre line. The pearls below use the same range and so sit exactly on the cord.
    const auto [x, y] = along(0.03 + 0.94 * i / 40.0);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 6);
  // The path is kept for a second stroke: gold 2.5 wide over dark 6 wide leaves a 1.75 px outline
  // on both sides.
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  const int n = 15;
  for (int i = 0; i < n; ++i) {
    // With n = 15 the skipped index is 7, and 0.03 + 0.94 * 7 / 14 = 0.5 is the lowest point. Keep
    // n odd, or no pearl falls on the middle and the gap is off centre.
    if (i == (n - 1) / 2) continue;  // the bail hangs here
    const auto [x, y] = along(0.03 + 0.94 * i / (n - 1));
    // Even indices are large and white, odd ones small and pink. As 0 and 14 are both even, the
    // pattern mirrors about the pendant.
    Pearl(cr, x, y, i % 2 == 0 ? 10 : 8, i % 2 == 0 ? pal::kWhite : Tint(pal::kPink, 0.55));
  }
  // The pendant hangs from the ellipse's lowest point, y = 114. The pink heart goes over a larger
  // gold one, which is left showing as a rim.
  const double py = cy + ry;
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, cx - 9, py - 12, 18, 28, 8); },
      Bold(pal::kGold, 5, 3.5));
  DrawShape(
      cr, [=](cairo_t* p) { Heart(p, cx, py + 50, 92); }, Bold(pal::kGold, 8));
  DrawShape(
      cr, [=](cairo_t* p) { Heart(p, cx, py + 49, 68); }, Bold(pal::kPink, 7, 3));
  Highlight(cr, cx - 17, py + 36, 12, 8, -0.7, 0.9);
  Highlight(cr, cx - 25, py + 48, 2, 6, 0, 0.85);
  Sparkle(cr, cx + 50, py + 14, 11, pal::kWhite, 3);
}

// One drop earring: a gold stud, a little ring and a faceted drop, hanging from (x, top).
void Earring(cairo_t* cr, double x, double top, double tilt, Rgb gem) {
  // Drawn in local coordinates with the hanging point at the origin, so the tilt swings the whole
  // earring about that point. The restore at the end undoes both move and rotation for the next
  // earring.
  cairo_save(cr);
  cairo_translate(cr, x, top);
  cairo_rotate(cr, tilt);
  cairo_new_path(cr);
  Circle(cr, 0, 32, 10);
  // The ring is stroked twice on the same circle, 12 wide in dark and then 5 wide in gold, which
  // leaves 3.5 px of outline inside and outside.
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Circle(cr, 0, 32, 10);
  SetColor(cr, Shade(pal::kGold, 0.08));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Gem(cr, 0, 12, 15, pal::kGold, 4);
  auto drop = [](double s) {
    // The returned path keeps its own copy of s, because the outer parameter no longer exists when
    // the path is called.
    return [s](cairo_t* p) {
      cairo_move_to(p, 0, 44 - 8 * s);
      cairo_curve_to(p, 18 * s, 66, 42 * s, 96, 42 * s, 120);
      // With y pointing down, 0 to pi runs from the right side through the bottom to the left,
      // giving the round belly. At s = 1 it reaches y = 162.
      cairo_arc(p, 0, 120, 42 * s, 0, kPi);
      cairo_curve_to(p, -42 * s, 96, -18 * s, 66, 0, 44 - 8 * s);
      cairo_close_path(p);
    };
  };
  DrawShape(cr, drop(1.0), Bold(pal::kGold, 8));
  DrawShape(
      cr,
      [](cairo_t* p) {
        // The same drop drawn smaller: radius 33 inside 42 leaves a 9 px gold rim round the belly,
        // and the tip starts at 52 instead of 36.
        cairo_move_to(p, 0, 52);
        cairo_curve_to(p, 14, 70, 33, 98, 33, 120);
        cairo_arc(p, 0, 120, 33, 0, kPi);
        cairo_curve_to(p, -33, 98, -14, 70, 0, 52);
        cairo_close_path(p);
      },
      Bold(gem, 9, 3));
  // A third, paler drop with no outline reads as the stone's inner facet.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 70);
  cairo_curve_to(cr, 10, 84, 20, 104, 20, 118);
  cairo_arc(cr, 0, 118, 20, 0, kPi);
  cairo_curve_to(cr, -20, 104, -10, 84, 0, 70);
  SetColor(cr, Tint(gem, 0.35));
  cairo_fill(cr);
  Highlight(cr, -14, 104, 16, 8, -1.1, 0.95);
  Highlight(cr, -20, 124, 2, 6, 0, 0.85);
  cairo_restore(cr);
}

void DrawEarrings(Canvas& c) {
  cairo_t* cr = c.cr();
  // The anchors mirror about x = 110, with one 10 px lower for a looser look. The tilts swing the
  // drops outwards: at belly height the centres are about 120 px apart, not 96, which widens the
  // gap between them.
  Earring(cr, 62, 14, 0.1, pal::kLilac);
  Earring(cr, 158, 24, -0.1, pal::kLilac);
  Sparkle(cr, 110, 40, 11, pal::kWhite, 3);
}

// A pony head in profile, looking left, with a two-tone curly mane.
void DrawPony(Canvas& c) {
  cairo_t* cr = c.cr();
  // The layers go on as back mane, ear, head, face details, then front mane. Moving the head's
  // outline means moving its neighbours too, since their coordinates are independent literals.
  const Rgb coat = Hex(0xF1E6FD), mane = Hex(0xF48FB8), mane2 = pal::kLilac;
  // Back layer of the mane down the neck.
  auto maneBack = [](cairo_t* p) {
    cairo_move_to(p, 128, 30);
    cairo_curve_to(p, 170, 22, 200, 48, 196, 84);
    cairo_curve_to(p, 214, 104, 214, 140, 198, 156);
    cairo_curve_to(p, 214, 176, 210, 206, 190, 214);
    cairo_line_to(p, 160, 214);
    cairo_curve_to(p, 160, 160, 150, 100, 128, 30);
    cairo_close_path(p);
  };
  DrawShape(cr, maneBack, Bold(mane2, 8));
  // Ear behind the forelock.
  auto ear = [](cairo_t* p) {
    cairo_move_to(p, 112, 52);
    cairo_curve_to(p, 112, 30, 122, 12, 134, 6);
    cairo_curve_to(p, 146, 18, 150, 40, 144, 58);
    cairo_close_path(p);
  };
  // The ear's base reaches y 52 to 58, while the top of the head is near y = 42 there, so the head
  // painted next hides the base.
  DrawShape(cr, ear, Bold(coat, 5));
  cairo_new_path(cr);
  cairo_move_to(cr, 122, 48);
  cairo_curve_to(cr, 122, 34, 128, 22, 134, 18);
  cairo_curve_to(cr, 140, 28, 141, 42, 137, 52);
  cairo_close_path(cr);
  SetColor(cr, Tint(pal::kPink, 0.45));
  cairo_fill(cr);
  // Head and neck.
  auto head = [](cairo_t* p) {
    cairo_move_to(p, 104, 216);
    cairo_curve_to(p, 102, 190, 96, 176, 82, 168);
    cairo_curve_to(p, 64, 174, 40, 176, 26, 160);
    cairo_curve_to(p, 8, 142, 10, 110, 34, 100);
    cairo_curve_to(p, 52, 92, 58, 70, 76, 56);
    cairo_curve_to(p, 100, 38, 140, 36, 160, 58);
    cairo_curve_to(p, 178, 80, 180, 130, 182, 216);
    cairo_close_path(p);
  };
  DrawShape(cr, head, Bold(coat, 10));
  // Muzzle: a softer pink patch with a nostril and a smile.
  cairo_save(cr);
  cairo_new_path(cr);
  // The head's path is reused as a clip. The muzzle ellipse starts at x = 4 but the profile's edge
  // is near x = 14, so without the clip the pink would spill into the transparent ground. The
  // restore lifts the clip before the remaining features.
  head(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  Ellipse(cr, 38, 138, 34, 30);
  SetColor(cr, Hex(0xFBDDEB));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  Ellipse(cr, 26, 128, 4.5, 6);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 154);
  cairo_curve_to(cr, 38, 162, 50, 162, 58, 154);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Ellipse(cr, 86, 138, 13, 8);
  SetColor(cr, pal::kCheek, 0.7);
  cairo_fill(cr);
  // Big eye, lashes towards the back of the head.
  const double ex = 96, ey = 102;
  cairo_new_path(cr);
  Ellipse(cr, ex, ey, 15, 19);
  SetColor(cr, pal::kOutline);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The iris is smaller than the dark ellipse and shifted down 3, so the rim is 8 px at the top
  // and 2 px at the bottom, which reads as a heavy upper lid.
  Ellipse(cr, ex, ey + 3, 11.5, 14);
  SetColor(cr, Hex(0x7A4FB0));
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, ex, ey + 7, 8, 7);
  SetColor(cr, Tint(Hex(0x7A4FB0), 0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, ex - 5, ey - 7, 5.5);
  Circle(cr, ex + 6, ey + 8, 2.6);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, ex + 10, ey - 12);
  cairo_line_to(cr, ex + 20, ey - 20);
  cairo_move_to(cr, ex + 14, ey - 4);
  cairo_line_to(cr, ex + 24, ey - 8);
  SetColor(cr, pal::kOutline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Front layer of the mane: curls down the crest of the neck and a forelock on the brow.
  auto maneFront = [](cairo_t* p) {
    cairo_move_to(p, 100, 46);
    cairo_curve_to(p, 120, 26, 164, 24, 178, 54);
    cairo_curve_to(p, 194, 70, 192, 96, 178, 108);
    cairo_curve_to(p, 196, 124, 192, 154, 176, 162);
    cairo_curve_to(p, 190, 180, 186, 204, 172, 214);
    cairo_line_to(p, 164, 214);
    cairo_curve_to(p, 164, 170, 160, 110, 140, 70);
    // The lower edge of the forelock ends at (102, 80), just above the top of the eye at y = 83.
    // The mane is painted over the face, so a lower edge would cover the eye.
    cairo_curve_to(p, 128, 78, 118, 82, 102, 80);
    cairo_curve_to(p, 108, 72, 110, 64, 106, 58);
    cairo_curve_to(p, 94, 70, 80, 74, 68, 72);
    cairo_curve_to(p, 80, 62, 88, 52, 100, 46);
    cairo_close_path(p);
  };
  DrawShape(cr, maneFront, Bold(mane, 8));
  Highlight(cr, 150, 44, 26, 7, 0.3, 0.8);
  Highlight(cr, 184, 120, 12, 6, 1.3, 0.7);
  Sparkle(cr, 36, 40, 12, pal::kGold, 3);
}

// A shield for the privacy page, with a small padlock on it.
void DrawPrivacy(Canvas& c) {
  cairo_t* cr = c.cr();
  auto shield = [](double inset) {
    return [inset](cairo_t* p) {
      // The bottom moves up 1.4 times the inset because a pointed tip needs a larger shift to keep
      // an even margin. For inset 9 the sides are 23 and 97 and the bottom 99.4. Left and right
      // always add up to 120, so the shield stays centred on x = 60.
      const double l = 14 + inset, r = 106 - inset, t = 12 + inset, b = 112 - inset * 1.4;
      cairo_move_to(p, 60, t);
      cairo_curve_to(p, 74, t + 8, 90, t + 10, r, t + 6);
      cairo_curve_to(p, r + 2, t + 40, r - 4, b - 34, 60, b);
      cairo_curve_to(p, l + 4, b - 34, l - 2, t + 40, l, t + 6);
      cairo_curve_to(p, 30, t + 10, 46, t + 8, 60, t);
      cairo_close_path(p);
    };
  };
  DrawShape(cr, shield(0), Bold(pal::kSky, 8));
  cairo_new_path(cr);
  // Calls the returned path at once to lay it on the canvas, then strokes it as a white line
  // inside the shield's edge.
  shield(9)(cr);
  SetColor(cr, pal::kWhite, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Highlight(cr, 32, 40, 14, 6, -1.2, 0.8);
  Padlock(cr, 60, 58, 50, pal::kGold, false);
}

}  // namespace

// Adding an icon takes a draw function and a row in this table; the jobs keep the table's order.
std::vector<Job> IconJobs() {
  std::vector<Job> jobs;
  struct Icon {
    const char* label;
    const char* path;
    void (*draw)(Canvas&);
    // Used for both width and height, and it must match the coordinates in the draw function:
    // DrawPrivacy is laid out for 120, the others for kIcon.
    int size;
  };
  for (const Icon& i : {Icon{"princess", "Menu/iconPrincess", DrawPrincess, kIcon},
                        Icon{"fairy", "Menu/iconFairy", DrawFairy, kIcon},
                        Icon{"crown", "Menu/iconCrown", DrawCrown, kIcon},
                        Icon{"necklace", "Menu/iconNecklace", DrawNecklace, kIcon},
                        Icon{"earrings", "Menu/iconEarrings", DrawEarrings, kIcon},
                        Icon{"pony", "Menu/iconPony", DrawPony, kIcon},
                        Icon{"privacy", "Menu/iconPrivacy", DrawPrivacy, 120}}) {
    jobs.push_back(ImageJob(kFamily, i.label, i.path, i.size, i.size, i.draw));
  }
  return jobs;
}

}  // namespace artgen::menu
