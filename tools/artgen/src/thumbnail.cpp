/*
 * Draws a canvas scaled down into a smaller one and returns WriteImage's result for it, refusing
 * an invalid canvas or a divisor below 1.
 */
#include "thumbnail.hpp"

#include <cairo.h>

#include <algorithm>

namespace artgen {

bool WriteThumbnail(const Context& ctx, std::string_view path, const Canvas& full, int divisor) {
  if (!full.valid() || divisor < 1) return false;
  const int w = full.width(), h = full.height();
  Canvas small(std::max(1, (w + divisor / 2) / divisor), std::max(1, (h + divisor / 2) / divisor));
  cairo_t* cr = small.cr();
  // Scaling by the rounded size fills the thumbnail exactly: 150 by 4 becomes 38, so the factor is
  // 38/150.
  cairo_scale(cr, static_cast<double>(small.width()) / w, static_cast<double>(small.height()) / h);
  cairo_set_source_surface(cr, full.surface(), 0, 0);
  // The good filter averages every pixel a thumbnail pixel covers (no shimmering stripes).
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  return WriteImage(ctx, path, small);
}

}  // namespace artgen
