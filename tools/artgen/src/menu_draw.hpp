#pragma once
// Drawing pieces of the menu family (menu and loading backgrounds, entry icons, the entry card
// and the title ribbon), on top of the shared interface kit in ui_draw.hpp.
#include <cairo.h>

#include <random>
#include <string_view>
#include <vector>

#include "job.hpp"
#include "ui_draw.hpp"

namespace artgen::menu {

// The family's name: its jobs, its contact sheet and the folder of its resources.
inline constexpr char kFamily[] = "Menu";

// The nine-slice border of "Menu/entryCard" (300 x 300), in pixels. The corners hold the
// rounded edge, the shadow and the ends of the highlight strip, so stretching keeps them.
struct SliceBorder {
  int left, bottom, right, top;
};
inline constexpr int kCardSize = 300;
inline constexpr SliceBorder kCardBorder{60, 72, 60, 60};

// A generator seeded from the job's name, so each job draws the same picture whatever worker
// runs it and in whatever order.
std::mt19937 JobRng(std::string_view jobName);

// Icon look: base fill, the shadow band, the 4 px dark outline.
ui::Look Bold(ui::Rgb base, double lift, double outline = ui::pal::kIconLine);
// Background look: outlines in a darker shade of the fill so the scenery sits back.
ui::Look Soft(ui::Rgb base, double lift, double outline = 3);

// DrawShape for shapes built of overlapping pieces: the outline goes round the outside of
// the union only (it is laid under the fill at twice the width).
void UnionShape(cairo_t* cr, const ui::PathFn& path, const ui::Look& look);

// An ellipse as a closed sub-path (adds to the current path).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A puffy cloud about 2 * s wide, its flat bottom near y + 0.4 s.
void Cloud(cairo_t* cr, double x, double y, double s, ui::Rgb fill, ui::Rgb shadow, ui::Rgb line);
// A five-petal flower of radius r (petals and a gold heart), soft outlines.
void Flower(cairo_t* cr, double x, double y, double r, ui::Rgb petal);
// A curved four-point twinkle with a thin outline (line 0: none).
void Sparkle(cairo_t* cr, double x, double y, double r, ui::Rgb fill, double line,
             double alpha = 1.0);
// A round faceted gem of radius r with a highlight, dark outline of width `line`.
void Gem(cairo_t* cr, double cx, double cy, double r, ui::Rgb base, double line);

// A chibi face for the princess and fairy icons, centred on (cx, cy) with half-width r.
struct FaceStyle {
  ui::Rgb skin;
  ui::Rgb hair;
  ui::Rgb iris;
  bool buns = false;  // two hair buns on top instead of long hair down the sides
};
// Back hair (behind the face): draw first, then whatever goes between (wings), then Face.
void BackHair(cairo_t* cr, double cx, double cy, double r, const FaceStyle& s);
void Face(cairo_t* cr, double cx, double cy, double r, const FaceStyle& s);

// The jobs of each part of the family.
std::vector<Job> BackgroundJobs();
std::vector<Job> IconJobs();
std::vector<Job> PanelJobs();

}  // namespace artgen::menu
