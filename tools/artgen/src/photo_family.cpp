// Family "Photo": the photo preview's frame, the camera button and the sprites of the star
// effect played when a pose or a background changes.
//   UI/Photo/frame      320 x 320, sliced (border 100 on every side): the frame of the photo
//                       dialog; its window is see-through from 64 px inside the edge, so the
//                       photo image (the frame's child) sits inset by 60 units, under the mat
//   UI/Photo/frameBow   220 x 140: a bow to lay over the top edge of the frame, above the photo
//   UI/Photo/camera     110 x 110: the round photo button, a white camera on pink
//   FX/star             128 x 128: a soft glowing star
//   FX/sparkle           96 x 96:  a four-point sparkle
//   FX/heart             64 x 64:  a small soft heart
//   FX/glow              64 x 64:  a round soft glow dot
// The effect sprites are white and pale gold on transparent with soft alpha edges, so they
// read under normal and additive blending alike (premultiplied PNG pixels, no dark fringe).
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.hpp"
#include "job.hpp"
#include "ui_draw.hpp"

namespace artgen::photo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr char kFamily[] = "Photo";
constexpr int kFrame = 320, kBorder = 100, kWindow = 64;

void Write(const Context& ctx, const std::string& path, const Canvas& c) {
  if (!WriteImage(ctx, path, c)) throw std::runtime_error(path);
}

// The frame: a pink moulding with a gold bead line, a white mat and a see-through window;
// the corners carry a heart and small gems (they never stretch), the edges stay plain so they
// stretch cleanly.
void FrameJob(const Context& ctx) {
  Canvas c(kFrame, kFrame);
  cairo_t* cr = c.cr();
  const double w = kFrame;
  // A soft drop shadow under the frame.
  cairo_new_path(cr);
  RoundedRect(cr, 6, 12, w - 12, w - 12, 44);
  SetColour(cr, WithAlpha(pal::kOutline, 0.16));
  cairo_fill(cr);
  Look moulding = Flat(Hex(0xF6A9CB));
  moulding.shadow = Hex(0xE88DB5);
  moulding.shadowDx = moulding.shadowDy = 8;
  moulding.lineWidth = 4;
  Shape(
      cr,
      [&](cairo_t* p) {
        RoundedRect(p, 4, 4, w - 8, w - 12, 44);
        RoundedRect(p, kWindow - 16, kWindow - 16, w - 2 * (kWindow - 16),
                    w - 2 * (kWindow - 16) - 4, 26);
      },
      [&] {
        Look l = moulding;
        return l;
      }());
  // The frame above was filled with the window in: clear the window, then the mat.
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, kWindow - 16, kWindow - 16, w - 2 * (kWindow - 16), w - 2 * (kWindow - 16) - 4,
              26);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
  // Gold bead line along the moulding (a plain stroke on the edges, so it stretches well).
  Line(
      cr, [&](cairo_t* p) { RoundedRect(p, 22, 22, w - 44, w - 48, 32); }, Shade(pal::kGold, 0.25),
      7);
  Line(
      cr, [&](cairo_t* p) { RoundedRect(p, 22, 22, w - 44, w - 48, 32); }, pal::kGold, 4);
  Line(
      cr, [&](cairo_t* p) { RoundedRect(p, 14, 12, w - 28, 4, 2); }, WithAlpha(pal::kWhite, 0.7),
      3);
  // The white mat round the window.
  Look mat = Flat(pal::kWhite);
  mat.shadow = Hex(0xF6E4EE);
  mat.shadowDx = mat.shadowDy = 4;
  mat.lineWidth = 3;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Shape(
      cr,
      [&](cairo_t* p) {
        RoundedRect(p, kWindow - 16, kWindow - 16, w - 2 * (kWindow - 16),
                    w - 2 * (kWindow - 16) - 4, 26);
        RoundedRect(p, kWindow, kWindow, w - 2 * kWindow, w - 2 * kWindow - 4, 14);
      },
      mat);
  cairo_restore(cr);
  // Corner ornaments: hearts at the top, gems at the bottom.
  for (double x : {30.0, w - 30}) {
    Shape(
        cr, [&](cairo_t* p) { Heart(p, x, 32, 40); }, Flat(pal::kPink));
    Gloss(cr, x - 9, 24, 4, 2.5, -0.8, 0.9);
    Shape(
        cr, [&](cairo_t* p) { Circle(p, x, w - 36, 13); }, Flat(pal::kLilac));
    Gloss(cr, x - 4, w - 41, 4, 2.5, -0.8, 0.9);
    Sparkle(cr, x + 4, w - 40, 5, pal::kWhite);
  }
  Write(ctx, "UI/Photo/frame", c);
  if (!ui::WriteSpriteBorder(ctx.assetRoot, "UI/Photo/frame", kBorder, kBorder, kBorder, kBorder)) {
    throw std::runtime_error("UI/Photo/frame.sprite.json");
  }
}

void BowJob(const Context& ctx) {
  Canvas c(220, 140);
  cairo_t* cr = c.cr();
  const Rgb pink = pal::kPink;
  auto loop = [&](double s) {
    return [s](cairo_t* p) {
      cairo_move_to(p, 110, 60);
      cairo_curve_to(p, 110 + s * 40, 10, 110 + s * 104, 8, 110 + s * 100, 58);
      cairo_curve_to(p, 110 + s * 98, 100, 110 + s * 40, 96, 110, 60);
      cairo_close_path(p);
    };
  };
  auto tail = [&](double s) {
    return [s](cairo_t* p) {
      cairo_move_to(p, 110 + s * 6, 66);
      cairo_line_to(p, 110 + s * 56, 128);
      cairo_line_to(p, 110 + s * 40, 124);
      cairo_line_to(p, 110 + s * 34, 136);
      cairo_line_to(p, 110 - s * 10, 70);
      cairo_close_path(p);
    };
  };
  for (double s : {-1.0, 1.0}) Shape(cr, tail(s), Flat(Shade(pink, 0.05)));
  for (double s : {-1.0, 1.0}) {
    Shape(cr, loop(s), Flat(pink));
    Line(
        cr,
        [s](cairo_t* p) {
          cairo_move_to(p, 110 + s * 20, 58);
          cairo_curve_to(p, 110 + s * 50, 40, 110 + s * 70, 40, 110 + s * 84, 50);
        },
        Shade(pink, 0.2), 3);
    Gloss(cr, 110 + s * 62, 36, 12, 5, s * 0.3, 0.7);
  }
  Shape(
      cr, [](cairo_t* p) { RoundedRect(p, 94, 44, 32, 34, 12); }, Flat(Shade(pink, 0.06)));
  Gloss(cr, 104, 52, 5, 3, -0.6, 0.8);
  Write(ctx, "UI/Photo/frameBow", c);
}

// The camera button, in the style of the round scene buttons.
void CameraJob(const Context& ctx) {
  Canvas c(110, 110);
  cairo_t* cr = c.cr();
  ui::RoundButton(cr, 55, 53, 100, ui::pal::kPink);
  const ui::Rgb white = ui::pal::kWhite, rim = ui::pal::kOutline;
  ui::IconFill(
      cr,
      [](cairo_t* p) {
        RoundedRect(p, 26, 38, 58, 38, 9);
        RoundedRect(p, 42, 31, 26, 12, 5);
      },
      white, rim, 3);
  cairo_new_path(cr);
  Circle(cr, 55, 57, 13);
  ui::SetColor(cr, ui::pal::kPink);
  cairo_fill_preserve(cr);
  ui::SetColor(cr, rim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  Circle(cr, 51, 53, 4);
  ui::SetColor(cr, white);
  cairo_fill(cr);
  cairo_new_path(cr);
  Circle(cr, 76, 45, 3);
  ui::SetColor(cr, ui::pal::kGold);
  cairo_fill(cr);
  Write(ctx, "UI/Photo/camera", c);
}

// A soft glow: the shape painted several times, growing and fading, then its core.
void SoftShape(cairo_t* cr, const std::function<void(cairo_t*, double grow)>& path, Rgb rim,
               Rgb core, int layers, double grow) {
  for (int i = layers; i > 0; --i) {
    cairo_new_path(cr);
    path(cr, grow * i / layers);
    SetColour(cr, WithAlpha(rim, 0.5 / layers));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  path(cr, 0);
  SetColour(cr, core);
  cairo_fill(cr);
}

void RadialGlow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.4);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr);
  Circle(cr, x, y, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

const Rgb kGoldGlow = Hex(0xFFE9A8);

void FxJob(const Context& ctx) {
  {
    Canvas c(128, 128);
    cairo_t* cr = c.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    RadialGlow(cr, 64, 64, 62, kGoldGlow, 0.55);
    SoftShape(
        cr, [](cairo_t* p, double g) { Star(p, 64, 66, 40 + g, 18 + g * 0.6, 5); }, kGoldGlow,
        Hex(0xFFF6D8), 6, 14);
    cairo_new_path(cr);
    Star(cr, 64, 66, 26, 12, 5);
    SetColour(cr, pal::kWhite);
    cairo_fill(cr);
    Write(ctx, "FX/star", c);
  }
  {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    RadialGlow(cr, 48, 48, 46, pal::kWhite, 0.5);
    Sparkle(cr, 48, 48, 46, WithAlpha(kGoldGlow, 0.7));
    Sparkle(cr, 48, 48, 38, pal::kWhite);
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    cairo_rotate(cr, kPi / 4);
    Sparkle(cr, 0, 0, 20, WithAlpha(pal::kWhite, 0.8));
    cairo_restore(cr);
    Write(ctx, "FX/sparkle", c);
  }
  {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    RadialGlow(cr, 32, 32, 31, Hex(0xFFD6E6), 0.5);
    SoftShape(
        cr, [](cairo_t* p, double g) { Heart(p, 32, 33, 36 + g * 2); }, Hex(0xFFD6E6),
        Hex(0xFFF0F6), 5, 8);
    Gloss(cr, 24, 26, 5, 3, -0.8, 0.95);
    Write(ctx, "FX/heart", c);
  }
  {
    Canvas c(64, 64);
    RadialGlow(c.cr(), 32, 32, 31, pal::kWhite, 0.95);
    Write(ctx, "FX/glow", c);
  }
}

std::vector<Job> Jobs() {
  return {
      {"photo frame", &FrameJob, {{kFamily, "frame (sliced)", "UI/Photo/frame"}}},
      {"photo bow", &BowJob, {{kFamily, "frame bow", "UI/Photo/frameBow"}}},
      {"photo camera", &CameraJob, {{kFamily, "camera", "UI/Photo/camera"}}},
      {"photo fx",
       &FxJob,
       {{kFamily, "FX star", "FX/star"},
        {kFamily, "FX sparkle", "FX/sparkle"},
        {kFamily, "FX heart", "FX/heart"},
        {kFamily, "FX glow", "FX/glow"}}},
  };
}

const bool registered = RegisterFamily(kFamily, &Jobs);

}  // namespace

}  // namespace artgen::photo
