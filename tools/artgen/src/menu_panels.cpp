// The entry card behind each menu icon (nine-sliced) and the ribbon banner for scene titles.
#include <numbers>

#include "menu_draw.hpp"

namespace artgen::menu {

namespace {

using namespace ui;
constexpr Rgb kCardShadow = Hex(0xFCE6F0);

// Everything that is not a straight edge (corners, shadow, the ends of the highlight) stays
// inside kCardBorder, so the card stretches cleanly to any size.
void DrawEntryCard(Canvas& c) {
  cairo_t* cr = c.cr();
  const double x = 8, y = 8, w = kCardSize - 16, h = kCardSize - 22, r = 44;
  cairo_new_path(cr);
  RoundedRect(cr, x, y + 8, w, h, r);
  SetColor(cr, pal::kPanelBorder, 0.35);
  cairo_fill(cr);
  DrawShape(cr, [=](cairo_t* p) { RoundedRect(p, x, y, w, h, r); },
            {.base = pal::kPanelFill,
             .lift = 12,
             .outline = 6,
             .outlineColor = pal::kPanelBorder,
             .ownShadow = true,
             .shadow = kCardShadow});
  Highlight(cr, kCardSize / 2.0, 28, 214, 10, 0, 1.0);
}

void WriteEntryCardBorder(const Context& ctx) {
  const SliceBorder& b = kCardBorder;
  if (!WriteSpriteBorder(ctx.assetRoot, "Menu/entryCard", b.left, b.bottom, b.right, b.top)) {
    ReportWriteFailure("Menu/entryCard.sprite.json");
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
  auto band = [](double inset) {
    return [inset](cairo_t* p) {
      const double l = 72 + inset, r = 528 - inset, t = 14 + inset, b = 110 - inset;
      cairo_move_to(p, l, t + 6);
      cairo_curve_to(p, 200, t - 4, 400, t - 4, r, t + 6);
      cairo_line_to(p, r, b + 6);
      cairo_curve_to(p, 400, b - 4, 200, b - 4, l, b + 6);
      cairo_close_path(p);
    };
  };
  DrawShape(cr, band(0), Bold(pal::kGold, 6));
  DrawShape(cr, band(11), Bold(pal::kPink, 10, 3));
  Highlight(cr, 300, 36, 360, 7, 0, 0.55);
  // Gold studs at the ends of the band.
  for (double x : {96.0, 504.0}) {
    DrawShape(cr, [=](cairo_t* p) { Circle(p, x, 64, 7); }, Bold(pal::kGold, 3, 3));
  }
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
