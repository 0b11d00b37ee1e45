// The entry card behind each menu icon (nine-sliced) and the ribbon banner for scene titles.
#include <numbers>

#include "menu_draw.hpp"

namespace artgen::menu {

namespace {

using namespace ui;

// Everything that is not a straight edge (corners, shadow, the ends of the highlight) stays
// inside kCardBorder, so the card stretches cleanly to any size.
void DrawEntryCard(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = 8, y = 8, w = kCardSize - 16, h = kCardSize - 22, r = 44;
  cairo_new_path(cr);
  RoundedRect(cr, x, y + 8, w, h, r);
  SetColor(cr, pal::kPanelBorder, 0.35);
  cairo_fill(cr);
  DrawShape(
      cr, [=](cairo_t* p) { RoundedRect(p, x, y, w, h, r); },
      PaleLook(pal::kPanelFill, pal::kPanelBorder, 6, 12));
  Highlight(cr, kCardSize / 2.0, 28, 214, 10, 0, 1.0);
}

void WriteEntryCardBorder(const Context& ctx) {
  const SliceBorder& b = kCardBorder;
  if (!WriteSpriteBorder(ctx.assetRoot, "Menu/entryCard", b.left, b.bottom, b.right, b.top)) {
    ReportWriteFailure("Menu/entryCard.sprite.json");
  }
}

// The ribbon's band: x from 72 to 528, its edges bowing kBow up in the middle.
constexpr int kBandLeft = 72, kBandRight = 528, kBandTop = 26, kBandBottom = 114;
constexpr double kBow = 12;

// A line at height `y` at its ends, bowing up towards x = 300, from x0 to x1; `join` continues
// the current path with a straight segment instead of starting a new one.
void BowedLine(cairo_t* cr, double x0, double x1, double y, bool join) {
  // The bow is a parabola through the band's ends, so trims inset from the ends follow it.
  auto at = [y](double x) {
    const double t = (x - kBandLeft) / (kBandRight - kBandLeft);
    return y - 4 * kBow * t * (1 - t);
  };
  if (join) {
    cairo_line_to(cr, x0, at(x0));
  } else {
    cairo_move_to(cr, x0, at(x0));
  }
  const int steps = 24;
  for (int i = 1; i <= steps; ++i) {
    const double x = x0 + (x1 - x0) * i / steps;
    cairo_line_to(cr, x, at(x));
  }
}

// A banner for titles: a pink band edged in gold, its notched tails folded behind.
void DrawRibbon(Canvas& c) {
  cairo_t* cr = c.cr();
  const Rgb tail = Shade(pal::kPink, 0.1), fold = Shade(pal::kPink, 0.32);
  for (double side : {-1.0, 1.0}) {
    auto X = [side](double dx) { return 300 + side * dx; };
    DrawShape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, X(190), 48);
          cairo_line_to(p, X(292), 44);
          cairo_line_to(p, X(264), 86);
          cairo_line_to(p, X(292), 128);
          cairo_line_to(p, X(190), 128);
          cairo_close_path(p);
        },
        Bold(tail, 8));
    DrawShape(
        cr,
        [=](cairo_t* p) {
          cairo_move_to(p, X(228), 106);
          cairo_line_to(p, X(190), 128);
          cairo_line_to(p, X(190), 106);
          cairo_close_path(p);
        },
        Bold(fold, 0, 3));
  }
  // The band bows upwards a little, like cloth held at both ends.
  DrawShape(
      cr,
      [](cairo_t* p) {
        BowedLine(p, kBandLeft, kBandRight, kBandTop, false);
        BowedLine(p, kBandRight, kBandLeft, kBandBottom, true);
        cairo_close_path(p);
      },
      Bold(pal::kPink, 12));
  // Gold trim along the top and bottom edges, each with its own thin outline.
  for (double y : {kBandTop + 10.0, kBandBottom - 11.0}) {
    cairo_save(cr);
    cairo_new_path(cr);
    BowedLine(cr, kBandLeft + 10.0, kBandRight - 10.0, y, false);
    SetColor(cr, pal::kOutline);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::kGold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  BowedLine(cr, 150, 450, kBandTop + 24.0, false);
  SetColor(cr, pal::kWhite, 0.55);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

std::vector<Job> PanelJobs() {
  std::vector<Job> jobs;
  jobs.push_back(ImageJob(kFamily, "entry card (sliced)", "Menu/entryCard", kCardSize, kCardSize,
                          DrawEntryCard, WriteEntryCardBorder));
  jobs.push_back(ImageJob(kFamily, "title ribbon", "Menu/ribbon", 600, 140, DrawRibbon));
  return jobs;
}

}  // namespace artgen::menu
