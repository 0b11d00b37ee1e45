// The two full-canvas backgrounds: the menu's castle garden under a day sky and the loading
// screen's starry dusk. Both stay pale and quiet in the middle, where the game puts its cards,
// the logo and the loading animation.
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "menu_draw.hpp"

namespace artgen::menu {

namespace {

using namespace ui;
constexpr double kPi = std::numbers::pi;
// Both jobs are registered at this size, and Gradient and Hill take their extent from it. Clouds,
// bushes and the moon sit at fixed pixel positions, so they would stay where they are if the
// canvas grew.
constexpr int kW = 752, kH = 1336;

// Stop offsets are fractions of the canvas height: 0.42 puts a colour at about y = 561. The paint
// covers the whole canvas, so this has to come before the rest of the picture.
void Gradient(cairo_t* cr, std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
  for (auto [at, c] : stops) cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context holds its own reference to a pattern set as source, so this releases just the one
  // taken at creation.
  cairo_pattern_destroy(p);
}

// The colour fades from `alpha` at the centre to fully transparent at radius r, so the edge of the
// filled circle leaves no visible rim.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A rolling hill whose top runs through (0, y0), (w/2, ym) and (w, y1), filled to the bottom.
void Hill(cairo_t* cr, double y0, double ym, double y1, const Look& look) {
  // The side and bottom edges run 20 px outside the canvas, which keeps their outlines out of the
  // picture. Since the fill reaches the bottom, a later hill covers the foot of whatever was drawn
  // before it.
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, -20, kH + 20);
        cairo_line_to(p, -20, y0);
        // The control points next to the midpoint, here and in the following curve, lie at height
        // ym, so both halves meet with a level tangent and the crest has no kink. The first
        // control point goes 20% beyond ym: for y0 = 1060 and ym = 1020 it is at 1012.
        cairo_curve_to(p, kW * 0.2, y0 - (y0 - ym) * 1.2, kW * 0.35, ym, kW * 0.5, ym);
        cairo_curve_to(p, kW * 0.7, ym, kW * 0.8, y1 + (ym - y1) * 0.3, kW + 20, y1);
        cairo_line_to(p, kW + 20, kH + 20);
        cairo_close_path(p);
      },
      look);
}

// ---- the menu: castle garden ----

// A tower of the distant castle: a wall with a cone roof and a pennant, in one pale tone.
void SilhouetteTower(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof,
                     Rgb window) {
  // The roof height follows the width, not the wall height. For w = 104, h = 380 and baseY = 1110
  // the wall starts at y = 730, the roof tip is near 616 and the pole ends near 582.
  const double top = baseY - h, rh = w * 1.1;
  // The wall goes 30 px below baseY so that the ground in front can cover its foot.
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2, top, w, h + 30, 8); }, Soft(wall, 0, 2.5));
  // The pole starts 4 px inside the roof and is drawn before it, so the roof hides the joint.
  cairo_new_path(cr);
  cairo_move_to(cr, x, top - rh + 4);
  cairo_line_to(cr, x, top - rh - 34);
  SetColor(cr, Shade(roof, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, top - rh - 34);
        cairo_curve_to(p, x + 14, top - rh - 30, x + 20, top - rh - 26, x + 30, top - rh - 26);
        cairo_curve_to(p, x + 20, top - rh - 20, x + 14, top - rh - 18, x, top - rh - 16);
        cairo_close_path(p);
      },
      Soft(roof, 3, 2));
  // The eaves stick out 10 px on each side and dip below the top of the wall, so the roof has to
  // be drawn after the wall to cover its upper edge.
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x - w / 2 - 10, top + 6);
        cairo_curve_to(p, x - w * 0.3, top - rh * 0.4, x - 5, top - rh * 0.8, x, top - rh);
        cairo_curve_to(p, x + 5, top - rh * 0.8, x + w * 0.3, top - rh * 0.4, x + w / 2 + 10,
                       top + 6);
        cairo_curve_to(p, x + w * 0.2, top + 14, x - w * 0.2, top + 14, x - w / 2 - 10, top + 6);
        cairo_close_path(p);
      },
      Soft(roof, 8, 2.5));
  cairo_new_path(cr);
  // The corner radius is half the window's width, which turns the top and bottom into half
  // circles.
  RoundedRect(cr, x - w * 0.13, top + h * 0.16, w * 0.26, w * 0.42, w * 0.13);
  SetColor(cr, window);
  cairo_fill(cr);
}

// Painted from back to front: outer towers, inner towers, the middle one, then the wall across
// their lower parts, and last the gate with its heart. Changing the order would let tower outlines
// cross the wall.
void DistantCastle(cairo_t* cr, double cx, double baseY) {
  const Rgb wall = Hex(0xF1E4F1), roof = Hex(0xE3D2EE), roof2 = Hex(0xF2D6E6);
  const Rgb window = Hex(0xF9F1F8);
  SilhouetteTower(cr, cx - 196, baseY, 70, 220, wall, roof2, window);
  SilhouetteTower(cr, cx + 196, baseY, 70, 220, wall, roof2, window);
  SilhouetteTower(cr, cx - 92, baseY, 84, 310, wall, roof, window);
  SilhouetteTower(cr, cx + 92, baseY, 84, 310, wall, roof, window);
  SilhouetteTower(cr, cx, baseY, 104, 380, wall, roof2, window);
  DrawShape(
      cr,
      [=](cairo_t* p) {
        const double top = baseY - 150;
        cairo_move_to(p, cx - 236, baseY + 40);
        cairo_line_to(p, cx - 236, top);
        // Ten battlements share the 472 px wall, hence the step of 47.2. Each rises 22 px and is
        // 22 px wide, starting 6 px into its step; another count needs another step to end at cx +
        // 236.
        for (int i = 0; i < 10; ++i) {
          const double x0 = cx - 236 + i * 47.2;
          cairo_line_to(p, x0 + 6, top);
          cairo_line_to(p, x0 + 6, top - 22);
          cairo_line_to(p, x0 + 28, top - 22);
          cairo_line_to(p, x0 + 28, top);
        }
        cairo_line_to(p, cx + 236, top);
        cairo_line_to(p, cx + 236, baseY + 40);
        cairo_close_path(p);
      },
      Soft(wall, 0, 2.5));
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, cx - 50, baseY + 40);
        cairo_line_to(p, cx - 50, baseY - 60);
        // With y pointing down, the sweep from pi to 2 pi passes over the top. It starts at (cx -
        // 50, baseY - 60), exactly where the left side ends, so the arch joins without a step.
        cairo_arc(p, cx, baseY - 60, 50, kPi, 2 * kPi);
        cairo_line_to(p, cx + 50, baseY + 40);
        cairo_close_path(p);
      },
      Soft(Hex(0xE9D3E6), 0, 2.5));
  cairo_new_path(cr);
  Heart(cr, cx, baseY - 78, 30);
  SetColor(cr, Hex(0xF4C6DA));
  cairo_fill(cr);
}

// A round garden bush: a few overlapping balls in one soft green, dotted with blossoms.
void Bush(cairo_t* cr, std::mt19937& rng, double x, double y, double s, Rgb leaf, Rgb blossom) {
  // The generator comes in by reference and moves on by eight values per bush, two for each
  // blossom. Adding or removing a bush therefore shifts the random details drawn after it.
  std::uniform_real_distribution<double> u(0, 1);
  auto shape = [=](cairo_t* p) {
    Circle(p, x - 0.55 * s, y + 0.1 * s, 0.5 * s);
    Circle(p, x + 0.5 * s, y + 0.12 * s, 0.48 * s);
    Circle(p, x, y - 0.2 * s, 0.62 * s);
  };
  // The balls overlap, so an ordinary outline would also draw their edges inside the bush.
  UnionShape(cr, shape, Soft(leaf, 0.18 * s));
  // Blossoms spread over the front of the bush, a little jitter each.
  const double spots[][2] = {{-0.62, 0.05}, {-0.1, -0.42}, {0.34, -0.05}, {0.66, 0.28}};
  for (const auto& spot : spots) {
    // The jitter is at most 0.05 s either way, or 3.5 px for a bush of size 70, so the blossoms
    // keep their spacing.
    const double fx = x + s * (spot[0] + 0.1 * (u(rng) - 0.5));
    const double fy = y + s * (spot[1] + 0.1 * (u(rng) - 0.5));
    Flower(cr, fx, fy, 0.15 * s, blossom);
  }
}

void DrawMain(Canvas& c) {
  cairo_t* cr = c.cr();
  // One generator feeds the whole picture in drawing order, so an extra random call early on
  // changes the placing of everything random that follows.
  std::mt19937 rng = JobRng("Menu/bgMain");
  std::uniform_real_distribution<double> u(0, 1);
  Gradient(
      cr,
      {{0.0, Hex(0xD6E9F6)}, {0.42, Hex(0xEDE6F7)}, {0.72, Hex(0xFAE8F0)}, {1.0, Hex(0xFBEAF0)}});
  Glow(cr, 620, 150, 260, pal::kWhite, 0.55);
  // Large, faint discs give the sky a soft mottling. Where two overlap the white adds up to about
  // 0.23 opacity instead of 0.12.
  for (int i = 0; i < 7; ++i) {
    cairo_new_path(cr);
    Circle(cr, kW * u(rng), 120 + 700 * u(rng), 50 + 70 * u(rng));
    SetColor(cr, pal::kWhite, 0.12);
    cairo_fill(cr);
  }
  for (int i = 0; i < 22; ++i) {
    const double x = 20 + (kW - 40) * u(rng), y = 30 + 760 * u(rng), r = 5 + 7 * u(rng);
    Sparkle(cr, x, y, r, u(rng) < 0.35 ? Tint(pal::kGold, 0.45) : pal::kWhite, 0, 0.85);
  }
  // Clouds round the edges, where the cards do not reach.
  const Rgb cloud = pal::kWhite, cloudShade = Hex(0xF1E9F8), cloudLine = Hex(0xDCCDE8);
  struct Puff {
    double x, y, s;
  };
  // Each cloud moves by up to 8 px sideways and 5 px up or down. Several centres are so near the
  // border that the canvas crops the cloud.
  for (const Puff& p : {Puff{110, 120, 62}, Puff{650, 84, 52}, Puff{390, 40, 40}, Puff{40, 470, 58},
                        Puff{722, 610, 64}, Puff{18, 860, 50}, Puff{740, 960, 46}}) {
    Cloud(cr, p.x + 16 * (u(rng) - 0.5), p.y + 10 * (u(rng) - 0.5), p.s, cloud, cloudShade,
          cloudLine);
  }
  // The castle far away on the hill, pale as a silhouette, then the garden in front.
  Hill(cr, 1060, 1020, 1050, Soft(Hex(0xDDEFE6), 10));
  // The castle has to come between these two hills. Its wall ends at 1110 + 40 = 1150, while the
  // next hill crests at 1120 and hides that lower edge.
  DistantCastle(cr, kW / 2.0, 1110);
  Hill(cr, 1150, 1120, 1140, Soft(Hex(0xCDEBDD), 12));
  Bush(cr, rng, 60, 1150, 70, Hex(0xBFE4CF), Hex(0xF8C9DC));
  Bush(cr, rng, 700, 1140, 76, Hex(0xBFE4CF), Hex(0xE2D3F8));
  Bush(cr, rng, 200, 1175, 48, Hex(0xC8E9D6), pal::kWhite);
  Bush(cr, rng, 560, 1178, 50, Hex(0xC8E9D6), Hex(0xF8C9DC));
  Hill(cr, 1250, 1236, 1244, Soft(Hex(0xC2E6D4), 12));
  // Flowers along the bottom, a back row a little smaller.
  const Rgb petals[] = {Hex(0xF8C3DA), pal::kWhite, Hex(0xDCCBF7), Hex(0xFBD9B8), Hex(0xBFE0F7)};
  // The back row goes first so that the larger front flowers can overlap it. Before jitter the
  // rows span x = 40 to 712 and 70 to 686, which staggers them.
  for (int row = 0; row < 2; ++row) {
    const int n = row == 0 ? 9 : 8;
    const double y0 = row == 0 ? 1262 : 1306, r = row == 0 ? 13 : 17;
    for (int i = 0; i < n; ++i) {
      const double x = (row == 0 ? 40 : 70) + i * (row == 0 ? 84 : 88) + 18 * (u(rng) - 0.5);
      const double y = y0 + 14 * (u(rng) - 0.5);
      // The two leaves are drawn before their flower, so the petals cover their inner ends.
      for (double side : {-1.0, 1.0}) {
        DrawShape(
            cr,
            [=](cairo_t* p) { Ellipse(p, x + side * r * 0.9, y + r * 1.0, r * 0.55, r * 0.28); },
            Soft(Hex(0x9FD8BB), 2, 2));
      }
      // Stepping by 2 through five colours visits them all before repeating: the back row goes 0,
      // 2, 4, 1, 3 and the front row starts at 1. Neighbours in a row thus differ in colour.
      Flower(cr, x, y, r, petals[(i * 2 + row) % 5]);
    }
  }
}

// ---- the loading screen: starry dusk ----

void Moon(cairo_t* cr, double x, double y, double r) {
  Glow(cr, x, y, r * 3.2, Hex(0xFFF3D6), 0.55);
  // The crescent is the disc minus a second disc shifted to the upper right: the outer rim
  // from one crossing point to the other, then the inner rim back.
  const double ox = 0.45 * r, oy = -0.25 * r, r2 = 0.82 * r;
  const double d = std::hypot(ox, oy);
  // `along` is the distance from the moon's centre to the line through both crossing points, about
  // 0.576 r. The crossings then lie `half`, about 55 degrees, to either side of the direction
  // towards the second disc.
  const double along = (d * d + r * r - r2 * r2) / (2 * d);
  const double half = std::acos(along / r);
  const double towards = std::atan2(oy, ox);
  // The full turn added to a1 makes the outer arc take the long way, from about 26 to 276 degrees,
  // through the bottom and the left.
  const double a0 = towards + half, a1 = towards - half + 2 * kPi;
  const double p0x = x + r * std::cos(a0), p0y = y + r * std::sin(a0);
  const double p1x = x + r * std::cos(a1), p1y = y + r * std::sin(a1);
  // The same crossing points, now as angles seen from the second disc's centre. b0 belongs to the
  // point where the outer arc ends, so the inner arc continues from there.
  const double b0 = std::atan2(p1y - (y + oy), p1x - (x + ox));
  const double b1 = std::atan2(p0y - (y + oy), p0x - (x + ox));
  auto crescent = [=](cairo_t* p) {
    cairo_new_sub_path(p);
    cairo_arc(p, x, y, r, a0, a1);
    // The negative direction leads back along the left side of the second disc. A plain cairo_arc
    // would go round its upper right and fill the wrong area.
    cairo_arc_negative(p, x + ox, y + oy, r2, b0, b1);
    cairo_close_path(p);
  };
  DrawShape(cr, crescent, Soft(Hex(0xFCEBB2), 0.14 * r));
  Highlight(cr, x - 0.7 * r, y + 0.05 * r, 0.36 * r, 0.1 * r, -1.3, 0.8);
}

// A long, flat wisp of evening cloud.
void Wisp(cairo_t* cr, double x, double y, double w, Rgb fill, double alpha) {
  // The wisp is drawn opaque into a group and then faded as a whole. Giving each layer its own
  // alpha would let the outline and shadow show through the fill.
  cairo_push_group(cr);
  DrawShape(cr,
            [=](cairo_t* p) {
              const double h = w * 0.12;
              cairo_move_to(p, x - w / 2, y + h * 0.5);
              cairo_curve_to(p, x - w / 2, y - h * 0.4, x - w * 0.32, y - h * 0.6, x - w * 0.18,
                             y - h * 0.2);
              cairo_curve_to(p, x - w * 0.12, y - h * 1.4, x + w * 0.1, y - h * 1.5, x + w * 0.16,
                             y - h * 0.4);
              cairo_curve_to(p, x + w * 0.3, y - h * 0.9, x + w / 2, y - h * 0.4, x + w / 2,
                             y + h * 0.5);
              cairo_close_path(p);
            },
            {.base = fill,
             .lift = w * 0.03,
             .outline = 2.5,
             .outlineColor = Shade(fill, 0.12),
             .ownShadow = true,
             .shadow = Shade(fill, 0.06)});
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void TinyCastle(cairo_t* cr, double cx, double baseY, Rgb tone) {
  const Rgb lit = Hex(0xFFF0C2);
  // The lambda captures by reference, which is fine because it is called only within this
  // function. Wall and roof go into one path and get one flat tone; the lit window needs a second
  // fill.
  auto tower = [&](double x, double w, double h) {
    const double top = baseY - h;
    cairo_new_path(cr);
    RoundedRect(cr, x - w / 2, top, w, h + 20, 4);
    cairo_move_to(cr, x - w / 2 - 5, top + 3);
    cairo_line_to(cr, x, top - w * 1.1);
    cairo_line_to(cr, x + w / 2 + 5, top + 3);
    cairo_close_path(cr);
    SetColor(cr, tone);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x - w * 0.14, top + h * 0.22, w * 0.28, w * 0.4, w * 0.14);
    SetColor(cr, lit, 0.9);
    cairo_fill(cr);
  };
  // The towers come before the wall that joins them. The side towers' windows end 45 px above
  // baseY, just clear of the wall's top at 40 px.
  tower(cx - 44, 24, 70);
  tower(cx + 44, 24, 70);
  tower(cx, 32, 104);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 56, baseY - 40, 112, 60);
  SetColor(cr, tone);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, baseY - 6, 12, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 12, baseY + 10);
  cairo_line_to(cr, cx - 12, baseY + 10);
  cairo_close_path(cr);
  SetColor(cr, lit, 0.9);
  cairo_fill(cr);
}

void DrawLoading(Canvas& c) {
  cairo_t* cr = c.cr();
  std::mt19937 rng = JobRng("Menu/bgLoading");
  std::uniform_real_distribution<double> u(0, 1);
  Gradient(
      cr,
      {{0.0, Hex(0xC9B6E4)}, {0.38, Hex(0xE3BEDD)}, {0.7, Hex(0xF5CCDB)}, {1.0, Hex(0xFBDDE0)}});
  // Stars thin out towards the horizon; a few bigger twinkles among the dots.
  for (int i = 0; i < 90; ++i) {
    // The exponent pushes the values towards 0, the top of the sky. Half of the stars land above y
    // = 338 or so, although the range goes down to 920.
    const double y = 20 + 900 * std::pow(u(rng), 1.5), x = 10 + (kW - 20) * u(rng);
    const double a = 0.55 + 0.4 * u(rng);
    cairo_new_path(cr);
    Circle(cr, x, y, 1.4 + 1.8 * u(rng));
    SetColor(cr, pal::kWhite, a);
    cairo_fill(cr);
  }
  for (int i = 0; i < 26; ++i) {
    const double y = 30 + 820 * std::pow(u(rng), 1.3), x = 20 + (kW - 40) * u(rng);
    const double r = 6 + 9 * u(rng);
    // The halo is wider than the twinkle and lies under it, so the star keeps its crisp edge.
    Glow(cr, x, y, r * 2.2, pal::kWhite, 0.25);
    Sparkle(cr, x, y, r, u(rng) < 0.3 ? Hex(0xFFF0C2) : pal::kWhite, 0, 0.95);
  }
  Moon(cr, 614, 170, 58);
  Wisp(cr, 130, 700, 300, Hex(0xF7D9EA), 0.8);
  Wisp(cr, 640, 820, 260, Hex(0xF7D9EA), 0.7);
  Wisp(cr, 260, 1040, 240, Hex(0xFBE3EE), 0.75);
  // Hills in dusky mauve, a small castle with lit windows on the far one.
  TinyCastle(cr, 560, 1136, Hex(0xDDB3CF));
  Hill(cr, 1150, 1110, 1130, Soft(Hex(0xE7C3DA), 10, 2.5));
  for (auto [x, y, s] :
       {std::tuple{90.0, 1178.0, 34.0}, {180.0, 1170.0, 26.0}, {690.0, 1160.0, 30.0}}) {
    // x, y and s are structured bindings, and the init-captures copy them into the lambda under
    // the same names. This also works on compilers that refuse to capture a binding directly.
    UnionShape(
        cr,
        [=, x = x, y = y, s = s](cairo_t* p) {
          Circle(p, x - 0.5 * s, y + 0.15 * s, 0.5 * s);
          Circle(p, x + 0.5 * s, y + 0.15 * s, 0.45 * s);
          Circle(p, x, y - 0.15 * s, 0.62 * s);
        },
        Soft(Hex(0xDCAFCB), 0.16 * s, 2.5));
  }
  // Each nearer hill is darker than the one behind it and painted later, which gives the depth.
  Hill(cr, 1230, 1200, 1180, Soft(Hex(0xDDB0CC), 12));
  Hill(cr, 1300, 1286, 1290, Soft(Hex(0xD4A3C3), 12));
  for (int i = 0; i < 8; ++i) {
    const double x = 50 + i * 92 + 20 * (u(rng) - 0.5), y = 1250 + 30 * u(rng);
    Sparkle(cr, x, y, 4 + 3 * u(rng), Hex(0xFFF0C2), 0, 0.8);
  }
}

}  // namespace

// The drawing functions are handed over as callbacks. The resource names here and the seeds in
// DrawMain and DrawLoading are separate strings: editing a seed changes the picture, editing a
// name here does not.
std::vector<Job> BackgroundJobs() {
  std::vector<Job> jobs;
  jobs.push_back(ImageJob(kFamily, "menu background", "Menu/bgMain", kW, kH, DrawMain));
  jobs.push_back(ImageJob(kFamily, "loading background", "Menu/bgLoading", kW, kH, DrawLoading));
  return jobs;
}

}  // namespace artgen::menu
