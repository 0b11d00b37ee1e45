// Rewarded-video art: the lock badge on option cards and the parts of the unlock dialog.
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "ui_draw.hpp"

namespace artgen {
namespace {

using namespace ui;
constexpr double kPi = std::numbers::pi;
constexpr char kFamily[] = "Ads";

// A golden "video" sign: rounded screen with a white play mark, `w` wide, centred.
void VideoSign(cairo_t* cr, double cx, double cy, double w) {
  // All sizes but the minimum outline follow from the width, so the sign scales from the 64 wide
  // badge to the 190 wide dialog picture.
  const double h = w * 0.74;
  DrawShape(cr, [=](cairo_t* p) { RoundedRect(p, cx - w / 2, cy - h / 2, w, h, w * 0.2); },
            {.base = pal::kGold, .lift = h * 0.14, .outline = std::max(3.0, w * 0.05)});
  Highlight(cr, cx - w * 0.26, cy - h * 0.3, w * 0.16, w * 0.06, 0, 0.8);
  // The dark play mark is larger and slightly offset, so it shows as a rim around the white one.
  // Save and restore keep the offset away from the white mark.
  cairo_save(cr);
  SetColor(cr, pal::kOutline);
  cairo_translate(cr, w * 0.015, w * 0.02);
  PlayPath(cr, cx + w * 0.03, cy, h * 0.62);
  cairo_restore(cr);
  SetColor(cr, pal::kWhite);
  PlayPath(cr, cx + w * 0.03, cy, h * 0.56);
}

// The badge covers the whole card square; its sign sits in the top-right corner.
void DrawBadge(Canvas& c) {
  cairo_t* cr = c.cr();
  // Small and tight in the top-right corner, on the card's border, so it never covers the
  // option's own picture (the game sizes the badge to the card's height, centred on it).
  VideoSign(cr, 126, 20, 44);
  Padlock(cr, 108, 36, 28, pal::kPink, false);
}

void DrawDialogPanel(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  Panel(c, {.inset = 8, .bottom = 16, .radius = 48, .drop = {.dy = 10, .alpha = 0.22}});
  // A soft ray burst behind the picture.
  cairo_save(cr);
  cairo_translate(cr, w / 2, 210);
  for (int i = 0; i < 12; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 170, i * kPi / 6, i * kPi / 6 + kPi / 12);
    cairo_close_path(cr);
    SetColor(cr, Tint(pal::kGold, 0.55), 0.55);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  Circle(cr, w / 2, 210, 120);
  SetColor(cr, pal::kWhite, 0.85);
  cairo_fill(cr);
  VideoSign(cr, w / 2 - 14, 200, 190);
  Padlock(cr, w / 2 + 92, 268, 140, pal::kPink, false);
  for (auto [x, y, r] : {std::tuple{150.0, 90.0, 22.0},
                         {456.0, 110.0, 16.0},
                         {130.0, 300.0, 14.0},
                         {470.0, 330.0, 20.0}}) {
    OutlinedTwinkle(cr, x, y, r, pal::kWhite, 2.5);
  }
  DrawShape(cr, [](cairo_t* p) { Heart(p, 468, 214, 34); },
            {.base = pal::kPink, .lift = 4, .outline = 3});
  DrawShape(cr, [](cairo_t* p) { Heart(p, 128, 204, 26); },
            {.base = pal::kLilac, .lift = 3, .outline = 3});
  // A thin divider above the text line; the button row goes below it.
  cairo_new_path(cr);
  cairo_move_to(cr, 120, 392);
  cairo_line_to(cr, w - 120, 392);
  SetColor(cr, pal::kPanelBorder, 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void DrawPill(Canvas& c, Rgb base, bool yes) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  RaisedRect(cr, 6, 6, w - 12, h - 16, (h - 16) / 2, {.base = base, .lift = 12},
             {.dy = 6, .alpha = 0.2});
  Highlight(cr, w * 0.36, 22, w * 0.34, 9, 0, 0.65);
  if (yes) {
    CheckPath(cr, w / 2, h / 2 - 4, 70, 13);
  } else {
    CrossPath(cr, w / 2, h / 2 - 4, 62, 13);
  }
}

void DrawUnlocked(Canvas& c) {
  cairo_t* cr = c.cr();
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  for (int i = 0; i < 16; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 176, i * kPi / 8, i * kPi / 8 + kPi / 16);
    cairo_close_path(cr);
    SetColor(cr, Tint(pal::kGold, 0.35), 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  Circle(cr, cx, cy, 118);
  SetColor(cr, pal::kWhite, 0.9);
  cairo_fill(cr);
  Padlock(cr, cx, cy + 10, 170, pal::kGold, true);
  DrawShape(cr, [=](cairo_t* p) { Heart(p, cx, cy + 44, 42); },
            {.base = pal::kPink, .lift = 5, .outline = 3});
  for (auto [x, y, r] : {std::tuple{70.0, 80.0, 24.0},
                         {300.0, 70.0, 18.0},
                         {296.0, 280.0, 26.0},
                         {62.0, 270.0, 16.0}}) {
    OutlinedTwinkle(cr, x, y, r, pal::kWhite, 2.5);
  }
}

std::vector<Job> AdsJobs() {
  std::vector<Job> jobs;
  // The sizes given here must agree with the fixed coordinates in the drawing functions; a new
  // size needs those moved too.
  jobs.push_back(ImageJob(kFamily, "lock badge", "Ads/watchVideo_0", 150, 150, DrawBadge));
  jobs.push_back(ImageJob(kFamily, "dialog panel", "Ads/dialogPanel", 600, 640, DrawDialogPanel));
  jobs.push_back(ImageJob(kFamily, "yes", "Ads/btnYes", 240, 116,
                          [](Canvas& c) { DrawPill(c, pal::kGreen, true); }));
  jobs.push_back(ImageJob(kFamily, "no", "Ads/btnNo", 240, 116,
                          [](Canvas& c) { DrawPill(c, pal::kPink, false); }));
  jobs.push_back(ImageJob(kFamily, "unlocked", "Ads/unlocked", 360, 360, DrawUnlocked));
  // The veil is one flat colour at 50 %: the engine stretches it over the canvas.
  jobs.push_back(ImageJob(kFamily, "veil", "Ads/veil", 16, 16, [](Canvas& c) {
    // The paint call covers the whole surface, so the size of this image does not matter to its
    // look.
    SetColor(c.cr(), Hex(0x2A1722), 0.5);
    cairo_paint(c.cr());
  }));
  return jobs;
}

// The variable exists to make the call run during static initialisation; it hands over AdsJobs,
// which builds the list when called.
static const bool registered = RegisterFamily(kFamily, &AdsJobs);

}  // namespace
}  // namespace artgen
