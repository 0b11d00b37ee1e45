// The desktop icon: a gold crown with a pink gem on a rounded pink tile, drawn once per
// hicolor size (each size drawn, not scaled down, so small icons stay crisp).
#include <cairo.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "draw.hpp"
#include "job.hpp"

namespace artgen {
namespace {

constexpr int kSizes[] = {48, 64, 128, 256, 512};

void DrawIcon(cairo_t* cr) {
  // Designed on a 512 square.
  const Rgb tile = Hex(0xF7A8CF), gold = Hex(0xFFD54A), gem = Hex(0xE8457C), sky = Hex(0x8FD3F4);
  Shape(
      cr, [](cairo_t* c) { RoundedRect(c, 24, 24, 464, 464, 96); }, Flat(tile, 12, 12));
  Shape(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 104, 360);
        cairo_line_to(c, 88, 168);
        cairo_line_to(c, 184, 256);
        cairo_line_to(c, 256, 120);
        cairo_line_to(c, 328, 256);
        cairo_line_to(c, 424, 168);
        cairo_line_to(c, 408, 360);
        cairo_close_path(c);
      },
      Flat(gold, 10, 10));
  Shape(
      cr, [](cairo_t* c) { RoundedRect(c, 100, 352, 312, 56, 24); }, Flat(gold, 6, 6));
  Shape(
      cr, [](cairo_t* c) { Circle(c, 256, 300, 34); }, Flat(gem, 5, 5));
  Shape(
      cr, [](cairo_t* c) { Circle(c, 168, 382, 14); }, Flat(sky, 3, 3));
  Shape(
      cr, [](cairo_t* c) { Circle(c, 344, 382, 14); }, Flat(sky, 3, 3));
  for (const Pt& tip : {Pt{88, 168}, Pt{256, 120}, Pt{424, 168}}) {
    Shape(
        cr, [tip](cairo_t* c) { Circle(c, tip.x, tip.y, 18); }, Flat(gem, 4, 4));
  }
  Gloss(cr, 244, 288, 12, 7);
  Sparkle(cr, 400, 96, 40);
}

void IconJob(const Context& ctx) {
  for (int size : kSizes) {
    Canvas icon(size, size);
    cairo_scale(icon.cr(), size / 512.0, size / 512.0);
    DrawIcon(icon.cr());
    if (!WriteImage(ctx, "AppIcon/" + std::to_string(size), icon)) {
      throw std::runtime_error("app icon " + std::to_string(size));
    }
  }
}

std::vector<Job> Jobs() {
  return {Job{"app icon", &IconJob, {{"Icon", "icon 256", "AppIcon/256"}}}};
}

const bool registered = RegisterFamily("Icon", &Jobs);

}  // namespace
}  // namespace artgen
