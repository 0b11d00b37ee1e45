// A preview of the jewellery as the scenes build it, read back from the generated images:
// every shape with a gem placed at each of its settings (35 * s wide, the gem's aspect kept),
// the earrings as a pair 355 units apart, and the sparkle on a few gems. Written to
// <sheets>/JewelPreview.png; a gem that misses its mount shows at once.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "draw.hpp"
#include "jewel_settings.hpp"
#include "sheet.hpp"

namespace artgen::jewel {

namespace {

std::string ShapePath(Kind kind, int n) {
  const char* folder = kind == Kind::kCrown      ? "Crown"
                       : kind == Kind::kNecklace ? "Necklace"
                                                 : "Earing";
  return std::string("Sprites/Diamond/") + folder + "/" + std::to_string(n);
}

// Paints image `img` centred at (x, y) with width w and its own aspect.
void PaintCentred(cairo_t* cr, const Canvas& img, double x, double y, double w) {
  const double s = w / img.width();
  cairo_save(cr);
  cairo_translate(cr, x - w / 2, y - img.height() * s / 2);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, img.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void PreviewStep(const Context& ctx) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<Canvas> gems;
  for (int i = 0; i < 36; ++i) {
    gems.push_back(
        LoadPng(ResourceFile(ctx, "Sprites/Diamond/Diamon/gem" + std::to_string(i), ".png")));
    if (!gems.back().valid()) return;
  }
  const Canvas shine = LoadPng(ResourceFile(ctx, "Sprites/Diamond/shine", ".png"));
  const double scale = 0.5;
  const int cellW = 300, cellH = 300;
  const int cols = 10;
  Canvas sheet(cols * cellW + 20, 3 * (cellH + 30) + 20);
  SetColour(sheet.cr(), Hex(0xF3EDF6));
  cairo_paint(sheet.cr());
  const Kind kinds[] = {Kind::kCrown, Kind::kNecklace, Kind::kEarring};
  for (int row = 0; row < 3; ++row) {
    for (int n = 0; n < kShapes; ++n) {
      const Kind kind = kinds[row];
      const Canvas shape = LoadPng(ResourceFile(ctx, ShapePath(kind, n), ".png"));
      if (!shape.valid()) continue;
      cairo_t* cr = sheet.cr();
      const double ox = 10 + n * cellW, oy = 10 + row * (cellH + 30);
      cairo_save(cr);
      cairo_rectangle(cr, ox, oy, cellW - 6, cellH);
      SetColour(cr, pal::kWhite);
      cairo_fill_preserve(cr);
      cairo_clip(cr);
      // Jewel origin at the centre of the image; the earrings are a pair side by side.
      const bool pair = kind == Kind::kEarring;
      const double pw = pair ? shape.width() + kOtherEarringDx : shape.width();
      const double fit =
          std::min(scale, std::min((cellW - 16) / pw, (cellH - 10.0) / shape.height()));
      cairo_translate(cr, ox + (cellW - 6) / 2.0 - pw * fit / 2,
                      oy + cellH / 2.0 - shape.height() * fit / 2);
      cairo_scale(cr, fit, fit);
      const double cx = shape.width() / 2.0, cy = shape.height() / 2.0;
      cairo_set_source_surface(cr, shape.surface(), 0, 0);
      cairo_paint(cr);
      if (pair) {
        cairo_set_source_surface(cr, shape.surface(), kOtherEarringDx, -kOtherEarringDy);
        cairo_paint(cr);
      }
      const int gem = (n * 7 + row * 5) % 36;
      int k = 0;
      for (const Setting& s : Settings(kind)[static_cast<std::size_t>(n)]) {
        const double gx = cx + s.x, gy = cy - s.y;
        PaintCentred(cr, gems[static_cast<std::size_t>(gem)], gx, gy, kGemWidth * s.s);
        if (shine.valid() && k++ == 0) PaintCentred(cr, shine, gx + 10, gy - 12, 40);
      }
      cairo_restore(cr);
      Label(cr, ShapePath(kind, n).substr(16), ox + cellW / 2.0, oy + cellH + 20, 14, pal::kText,
            {}, 0, false);
    }
  }
  sheet.WritePng(ctx.sheetDir / "JewelPreview.png");
  std::printf("artgen:   %-12s %6.2f s\n", "jewel preview",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

const bool registered = RegisterPostStep(&PreviewStep);

}  // namespace

}  // namespace artgen::jewel
