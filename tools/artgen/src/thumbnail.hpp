#pragma once
// Small copies of big pictures for the rows that only show them as cards: a row of 31
// full-size backgrounds would hold 124 MB of textures to show 84 x 150 pictures.
#include <string_view>

#include "draw.hpp"
#include "job.hpp"

namespace artgen {

// Writes `full` shrunk by `divisor` (each side rounded to the nearest pixel) to `path`.
bool WriteThumbnail(const Context& ctx, std::string_view path, const Canvas& full, int divisor);

}  // namespace artgen
