/*
 * Lays out thumbnails in a grid of fixed-size cells, loading each PNG as its cell is reached, and
 * returns the result of writing the sheet. A separate part keeps one shared list of callbacks.
 * Registration appends to it and readers get it by reference, in registration order.
 */
#include "sheet.hpp"

#include <algorithm>
#include <cmath>

#include "draw.hpp"

namespace artgen {

namespace {
constexpr int kThumb = 150;
constexpr int kCellW = 170, kCellH = 196;
constexpr int kTitle = 56;
constexpr int kMaxColumns = 12;
}  // namespace

bool WriteContactSheet(const Context& ctx, const std::string& family,
                       const std::vector<SheetEntry>& entries) {
  const int n = static_cast<int>(entries.size());
  // The lower bound of 1 keeps an empty family from dividing by zero on the next line. For n = 13
  // this gives 12 columns and (13 + 11) / 12 = 2 rows.
  const int columns = std::clamp(n, 1, kMaxColumns);
  const int rows = std::max(1, (n + columns - 1) / columns);
  Canvas sheet(columns * kCellW + 20, kTitle + rows * kCellH + 10);
  cairo_t* cr = sheet.cr();
  SetColour(cr, Hex(0xE9E1EE));  // a calm mid-light ground so near-white skin stays visible
  cairo_paint(cr);
  Label(cr, family + " (" + std::to_string(n) + ")", sheet.width() / 2.0, 40, 30, pal::kText);
  for (int i = 0; i < n; ++i) {
    const double x = 10 + (i % columns) * kCellW, y = kTitle + (i / columns) * kCellH;
    cairo_new_path(cr);
    RoundedRect(cr, x + 4, y + 4, kCellW - 8, kThumb + 12, 12);
    SetColour(cr, Hex(0xD6CCDD));
    cairo_fill(cr);
    Canvas image = LoadPng(ResourceFile(ctx, entries[static_cast<std::size_t>(i)].path, ".png"));
    if (image.valid()) {
      PaintFit(cr, image.surface(), x + 10, y + 10, kThumb, kThumb);
    }
    std::string label = entries[static_cast<std::size_t>(i)].label;
    if (label.size() > 22) label = label.substr(0, 21) + "~";
    Label(cr, label, x + kCellW / 2.0, y + kThumb + 38, 13, pal::kText, {}, 0, false);
  }
  return sheet.WritePng(ctx.sheetDir / (family + ".png"));
}

}  // namespace artgen

namespace artgen {

namespace {
// The function-local static is built on first use, so steps can register during static
// initialisation, whatever order the source files initialise in.
std::vector<PostStep>& Steps() {
  static std::vector<PostStep> steps;
  return steps;
}
}  // namespace

bool RegisterPostStep(PostStep step) {
  Steps().push_back(step);
  return true;
}
const std::vector<PostStep>& PostSteps() {
  return Steps();
}

}  // namespace artgen
