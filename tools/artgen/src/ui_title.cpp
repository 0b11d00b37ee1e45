// Title art: the logo (a crown over "Princess" lettering) and the full-canvas splash.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "ui_draw.hpp"
#include "ui_title.hpp"

namespace artgen::ui {

namespace {
constexpr double kPi = std::numbers::pi;

// Each letter of `word` placed along an arc that bows upwards, as one path.
void ArcLettering(cairo_t* cr, const std::string& word, double cx, double baseY, double size,
                  double radius) {
  // The first pass measures, because centring needs the total before a letter can be placed.
  // Letters are handled one char at a time, so `word` must be plain ASCII, and no kerning between
  // pairs is applied.
  std::vector<double> adv;
  double total = 0;
  for (char ch : word) {
    adv.push_back(TextAdvance(cr, std::string(1, ch), size));
    total += adv.back();
  }
  // `s` is the distance along the arc to the left edge of the next letter, with 0 at the middle of
  // the word. Advances of 80, 60 and 60 start it at -100, so the first letter's middle is at -60.
  double s = -total / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    const double mid = s + adv[i] / 2;
    // Arc length over radius gives the angle in radians, which serves for both position and tilt.
    const double a = mid / radius;
    cairo_save(cr);
    // The circle's centre lies `radius` below baseY, so the middle of the word touches baseY and
    // the ends drop: 280 along a radius of 700 is 0.4 rad, about 55 lower.
    cairo_translate(cr, cx + radius * std::sin(a), baseY + radius * (1 - std::cos(a)));
    cairo_rotate(cr, a);
    // Starting half an advance to the left centres the letter on its point of the arc.
    cairo_move_to(cr, -adv[i] / 2, 0);
    TextPath(cr, std::string(1, word[i]), size);
    // Restoring resets the transform but not the path, which is no part of cairo's saved state.
    // The letters therefore collect into one path.
    cairo_restore(cr);
    s += adv[i];
  }
}

void Sparkle(cairo_t* cr, double x, double y, double r, Rgb fill) {
  cairo_new_path(cr);
  Twinkle(cr, x, y, r);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::kOutline);
  // The outline scales with the sparkle but never falls below 1.5; the floor applies to radii
  // under 12.5.
  cairo_set_line_width(cr, std::max(1.5, r * 0.12));
  cairo_stroke(cr);
}

// Letters with the image-text look: a #B0487A rim, a white inner rim, a two-tone pink fill.
void Lettering(cairo_t* cr, const PathFn& letters, double rim) {
  // A faint copy shifted down by about a third of the rim acts as a drop shadow. It needs its own
  // pass over `letters`, which runs four times in all.
  cairo_save(cr);
  cairo_translate(cr, 0, rim * 0.35);
  cairo_new_path(cr);
  letters(cr);
  SetColor(cr, pal::kOutline, 0.25);
  cairo_set_line_width(cr, rim * 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  letters(cr);
  SetColor(cr, pal::kTextOutline);
  // With rim 12 the dark stroke reaches 12 beyond the letters and the white one 6.3, leaving 5.7
  // of dark rim visible. The order matters, as the wider stroke would cover the narrower.
  cairo_set_line_width(cr, rim * 2);
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, rim * 1.05);
  cairo_stroke(cr);
  // The fill goes on last to cover the inner halves of both strokes. The outline is off because
  // the rims replace it.
  DrawShape(cr, letters, {.base = Tint(pal::kPink, 0.12), .lift = rim * 0.9, .outline = 0});
}
}  // namespace

void DrawLogo(cairo_t* cr, double cx, double top, double scale) {
  cairo_save(cr);
  // Moving before scaling keeps cx and top in the caller's units. All later coordinates are logo
  // units measured from the top centre, and line widths scale with them.
  cairo_translate(cr, cx, top);
  cairo_scale(cr, scale, scale);
  // Ribbon behind the lower part: "Dress Up" on lilac.
  auto ribbon = [](cairo_t* p) {
    cairo_move_to(p, -190, 318);
    cairo_curve_to(p, -90, 300, 90, 300, 190, 318);
    cairo_line_to(p, 182, 378);
    cairo_curve_to(p, 90, 360, -90, 360, -182, 378);
    cairo_close_path(p);
  };
  // The two tails are mirror images with a notch at the outer end. They come before the ribbon,
  // which covers their inner ends.
  for (double side : {-1.0, 1.0}) {
    DrawShape(cr,
              [side](cairo_t* p) {
                cairo_move_to(p, side * 170, 330);
                cairo_line_to(p, side * 250, 336);
                cairo_line_to(p, side * 226, 366);
                cairo_line_to(p, side * 252, 398);
                cairo_line_to(p, side * 168, 390);
                cairo_close_path(p);
              },
              {.base = Shade(pal::kLilac, 0.1), .lift = 6});
  }
  DrawShape(cr, ribbon, {.base = pal::kLilac, .lift = 10});
  Lettering(
      cr,
      [](cairo_t* p) {
        // TextAdvance releases the font mutex before TextPath takes it, so the two can follow each
        // other here. Half the width to the left centres the words.
        const double w = TextAdvance(p, "Dress Up", 46);
        cairo_move_to(p, -w / 2, 357);
        TextPath(p, "Dress Up", 46);
      },
      6);
  // Crown above the lettering, tilted a little for charm.
  cairo_save(cr);
  // Moving the origin to the middle of the crown's base first makes the tilt pivot there. The
  // negative angle leans it left by about 4.6 degrees.
  cairo_translate(cr, 0, 118);
  cairo_rotate(cr, -0.08);
  Crown(cr, 0, 0, 190);
  cairo_restore(cr);
  Lettering(
      cr, [](cairo_t* p) { ArcLettering(p, "Princess", 0, 265, 118, 700); }, 12);
  // Sparkles and hearts around the crown.
  Sparkle(cr, -150, 40, 22, pal::kWhite);
  Sparkle(cr, 160, 30, 16, pal::kGold);
  Sparkle(cr, 250, 120, 20, pal::kWhite);
  Sparkle(cr, -265, 120, 14, pal::kGold);
  DrawShape(cr, [](cairo_t* p) { Heart(p, 120, 80, 30); },
            {.base = pal::kPink, .lift = 3, .outline = 3});
  DrawShape(cr, [](cairo_t* p) { Heart(p, -110, 96, 22); },
            {.base = pal::kSky, .lift = 3, .outline = 3});
  cairo_restore(cr);
}

namespace {

void Cloud(cairo_t* cr, double x, double y, double s) {
  auto shape = [=](cairo_t* p) {
    cairo_new_sub_path(p);
    cairo_move_to(p, x - 1.0 * s, y + 0.3 * s);
    // Three bumps of different size, joined by short straight lines between the arcs. The cloud is
    // about 2 s wide, so s = 90 gives 180 pixels.
    cairo_arc(p, x - 0.6 * s, y + 0.05 * s, 0.36 * s, kPi * 0.75, kPi * 1.6);
    cairo_arc(p, x - 0.05 * s, y - 0.2 * s, 0.5 * s, kPi * 1.1, kPi * 1.9);
    cairo_arc(p, x + 0.58 * s, y + 0.02 * s, 0.4 * s, kPi * 1.3, kPi * 2.25);
    cairo_line_to(p, x + 0.9 * s, y + 0.3 * s);
    // Rounds the lower right corner: the arc begins where the line above ends and finishes on the
    // flat underside at 0.4 s.
    cairo_arc(p, x + 0.9 * s - 0.1 * s, y + 0.3 * s, 0.1 * s, 0, kPi * 0.5);
    cairo_line_to(p, x - 0.95 * s, y + 0.4 * s);
    cairo_close_path(p);
  };
  // White darkened by Shade would turn grey, so the cloud brings its own pale lilac shadow.
  DrawShape(cr, shape,
            {.base = pal::kWhite,
             .lift = 0.14 * s,
             .outline = 3,
             .outlineColor = Hex(0xD9C6E6),
             .ownShadow = true,
             .shadow = Hex(0xF1E8F8)});
}

// Backgrounds sit back: soft fills with outlines in a darker shade of their own colour.
Look Soft(Rgb base, double lift) {
  // The outline keeps 70 % of each channel of the fill. Walls pass a lift of 0 and get no shadow
  // band.
  return {.base = base, .lift = lift, .outline = 3, .outlineColor = Shade(base, 0.3)};
}

void Tower(cairo_t* cr, double x, double baseY, double w, double h, Rgb wall, Rgb roof, Rgb flag) {
  const double top = baseY - h;
  // The wall continues 20 below baseY, where the castle's front wall later covers the foot.
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, x - w / 2, top, w, h + 20, 10); }, Soft(wall, 0));
  cairo_new_path(cr);
  // A darker strip shades the right side and stops 4 short of the edge to leave the outline clear:
  // w = 100 gives 22 to 46, with the edge at 50.
  cairo_rectangle(cr, x + w * 0.22, top + 4, w * 0.28 - 4, h + 12);
  SetColor(cr, Shade(wall, 0.08));
  cairo_fill(cr);
  // Roof: a cone with a rounded tip and a flag.
  const double rh = w * 1.15;
  cairo_new_path(cr);
  cairo_move_to(cr, x, top - rh - 10);
  cairo_line_to(cr, x, top - rh - 44);
  SetColor(cr, Shade(roof, 0.3));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, x, top - rh - 42);
        cairo_curve_to(p, x + 20, top - rh - 36, x + 28, top - rh - 30, x + 40, top - rh - 30);
        cairo_curve_to(p, x + 28, top - rh - 24, x + 20, top - rh - 22, x, top - rh - 22);
        cairo_close_path(p);
      },
      Soft(flag, 4));
  DrawShape(
      cr,
      [=](cairo_t* p) {
        // The roof overhangs the wall by 12 on both sides and starts 6 below its top, which hides
        // the wall's rounded upper corners.
        cairo_move_to(p, x - w / 2 - 12, top + 6);
        cairo_curve_to(p, x - w * 0.3, top - rh * 0.4, x - 6, top - rh * 0.8, x, top - rh);
        cairo_curve_to(p, x + 6, top - rh * 0.8, x + w * 0.3, top - rh * 0.4, x + w / 2 + 12,
                       top + 6);
        cairo_curve_to(p, x + w * 0.2, top + 16, x - w * 0.2, top + 16, x - w / 2 - 12, top + 6);
        cairo_close_path(p);
      },
      Soft(roof, 10));
  // An arched window with a heart.
  DrawShape(
      cr,
      [=](cairo_t* p) {
        // The radius is half the width, so the ends are full semicircles. Position follows the
        // tower's height, size its width.
        RoundedRect(p, x - w * 0.16, top + h * 0.18, w * 0.32, w * 0.5, w * 0.16);
      },
      Soft(Hex(0xBFE3F7), 4));
  cairo_new_path(cr);
  Heart(cr, x, top + h * 0.18 + w * 0.27, w * 0.16);
  SetColor(cr, pal::kPink, 0.8);
  cairo_fill(cr);
}

void Castle(cairo_t* cr, double cx, double baseY) {
  const Rgb wall = Hex(0xFBE0EC), roof = Hex(0xC8B2F2), roof2 = Hex(0xF6A9CB);
  // Painted from back to front: outer towers, inner pair, then the tallest in the centre, whose
  // wall overlaps the inner pair by 7 on each side.
  Tower(cr, cx - 205, baseY, 78, 240, wall, roof2, pal::kMint);
  Tower(cr, cx + 205, baseY, 78, 240, wall, roof2, pal::kSky);
  Tower(cr, cx - 95, baseY, 92, 330, wall, roof, pal::kGold);
  Tower(cr, cx + 95, baseY, 92, 330, wall, roof, pal::kPink);
  Tower(cr, cx, baseY, 112, 400, wall, roof2, pal::kLilac);
  // Front wall with battlements and the big door.
  DrawShape(
      cr,
      [=](cairo_t* p) {
        const double top = baseY - 170;
        cairo_move_to(p, cx - 250, baseY + 30);
        cairo_line_to(p, cx - 250, top);
        // Ten steps of 50 span exactly the 500 from cx - 250 to cx + 250, so count, step and wall
        // width change together. Each merlon is 24 wide, followed by a gap of 26.
        for (int i = 0; i < 10; ++i) {
          const double x0 = cx - 250 + i * 50;
          cairo_line_to(p, x0 + 6, top);
          cairo_line_to(p, x0 + 6, top - 26);
          cairo_line_to(p, x0 + 30, top - 26);
          cairo_line_to(p, x0 + 30, top);
        }
        cairo_line_to(p, cx + 250, top);
        cairo_line_to(p, cx + 250, baseY + 30);
        cairo_close_path(p);
      },
      Soft(wall, 0));
  DrawShape(
      cr,
      [=](cairo_t* p) {
        cairo_move_to(p, cx - 58, baseY + 30);
        cairo_line_to(p, cx - 58, baseY - 70);
        cairo_arc(p, cx, baseY - 70, 58, kPi, 2 * kPi);
        cairo_line_to(p, cx + 58, baseY + 30);
        cairo_close_path(p);
      },
      Soft(Hex(0xD9A7C7), 0));
  cairo_new_path(cr);
  // The door's arch peaks at baseY - 128; starting the split 2 lower keeps it inside. It uses the
  // same darkened colour as the door's outline.
  cairo_move_to(cr, cx, baseY - 126);
  cairo_line_to(cr, cx, baseY + 30);
  SetColor(cr, Shade(Hex(0xD9A7C7), 0.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Placed after the split so the heart covers it.
  DrawShape(
      cr, [=](cairo_t* p) { Heart(p, cx, baseY - 92, 40); }, Soft(pal::kPink, 4));
  for (double dx : {-150.0, 150.0}) {
    DrawShape(
        cr, [=](cairo_t* p) { RoundedRect(p, cx + dx - 18, baseY - 120, 36, 54, 18); },
        Soft(Hex(0xBFE3F7), 4));
  }
}

void Hill(cairo_t* cr, double y, double amp, double phase, Rgb fill) {
  DrawShape(
      cr,
      [=](cairo_t* p) {
        // The shape runs 20 past both sides of the 752-wide splash and below its 1336 height, so
        // its side and bottom outlines fall outside the image.
        cairo_move_to(p, -20, 1400);
        cairo_line_to(p, -20, y);
        // `phase` moves only the first control point: y = 1110, amp = 60 and phase = -40 put it at
        // 1010, against 1146 for the second.
        cairo_curve_to(p, 180, y - amp + phase, 420, y + amp * 0.6, 772, y - amp * 0.4);
        cairo_line_to(p, 772, 1400);
        cairo_close_path(p);
      },
      Soft(fill, 14));
}

}  // namespace

// Painting order is depth: sky, glows, clouds, back hill, castle, front hill, flowers and finally
// the logo. Sky and random placement follow the canvas size, but most of the scenery has fixed
// coordinates made for 752 x 1336.
void DrawSplash(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.99, 0.89, 0.94);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.93, 0.89, 0.98);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.88, 0.93, 0.99);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this only gives up the one from
  // creation.
  cairo_pattern_destroy(sky);
  // Soft round glows and twinkles; a fixed seed keeps every run the same.
  std::mt19937 rng(20240611u);
  // Glows, twinkles and flowers draw from the same generator, so adding or removing one draw moves
  // everything random after it. Heights stop at 62 % of the canvas, about 828 of 1336.
  std::uniform_real_distribution<double> ux(0, w), uy(0, h * 0.62), ur(0, 1);
  for (int i = 0; i < 9; ++i) {
    cairo_new_path(cr);
    Circle(cr, ux(rng), uy(rng), 40 + 70 * ur(rng));
    SetColor(cr, pal::kWhite, 0.22);
    cairo_fill(cr);
  }
  for (int i = 0; i < 26; ++i) {
    const double x = ux(rng), y = uy(rng), r = 6 + 10 * ur(rng);
    cairo_new_path(cr);
    Twinkle(cr, x, y, r);
    // Roughly three in ten twinkles are gold, the rest white.
    SetColor(cr, ur(rng) < 0.3 ? Tint(pal::kGold, 0.3) : pal::kWhite, 0.95);
    cairo_fill(cr);
  }
  Cloud(cr, 120, 770, 90);
  Cloud(cr, 640, 700, 110);
  Cloud(cr, 610, 120, 70);
  Cloud(cr, 110, 170, 60);
  Hill(cr, 1110, 60, -40, Hex(0xD3EFE4));
  // The castle goes between the two hills so the front one can overlap its foot.
  Castle(cr, w / 2, 1140);
  Hill(cr, 1170, 50, 30, Hex(0xBFE8D8));
  // Flowers along the front hill.
  for (int i = 0; i < 9; ++i) {
    // The last flower starts at x = 712 and shifts by up to 20; with petals reaching 17 further it
    // ends at 749, still inside 752.
    const double x = 40 + i * 84 + 20 * ur(rng), y = 1230 + 60 * ur(rng);
    const Rgb petal = (i % 3 == 0) ? Hex(0xF7B7D2) : (i % 3 == 1) ? Hex(0xFFFFFF) : Hex(0xD8C6F7);
    for (int k = 0; k < 5; ++k) {
      // Five petals, 72 degrees apart on a ring of radius 9. The gold centre follows and covers
      // where they meet.
      const double a = k * 2 * kPi / 5;
      DrawShape(
          cr, [=](cairo_t* p) { Circle(p, x + 9 * std::cos(a), y + 9 * std::sin(a), 8); },
          Soft(petal, 2));
    }
    DrawShape(
        cr, [=](cairo_t* p) { Circle(p, x, y, 6); }, Soft(pal::kGold, 2));
  }
  // At scale 1.05 the ribbon tails reach down to about 538, just clear of the central tower's
  // flagpole, whose top is at about 567.
  DrawLogo(cr, w / 2, 120, 1.05);
}

}  // namespace artgen::ui

namespace artgen {
namespace {

std::vector<Job> TitleJobs() {
  using namespace ui;
  std::vector<Job> jobs;
  // 320 is half the image width, so the logo is centred. Nothing paints a background, which leaves
  // the area around it transparent.
  jobs.push_back(ImageJob("Title", "logo", "UI/logo", 640, 440,
                          [](Canvas& c) { DrawLogo(c.cr(), 320, 16, 1.0); }));
  jobs.push_back(ImageJob("Title", "splash", "UI/splash", 752, 1336, DrawSplash));
  return jobs;
}

// Registration happens as a side effect of initialising this constant. Its value is not read here,
// yet removing it would drop the title jobs.
static const bool registered = RegisterFamily("Title", &TitleJobs);

}  // namespace
}  // namespace artgen
