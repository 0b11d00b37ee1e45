#pragma once
// Contact sheets: one labelled grid of thumbnails per family, for reviewers.
#include <filesystem>
#include <string>
#include <vector>

#include "job.hpp"

namespace artgen {

// Draws the entries (PNG resource paths under ctx.assetRoot) as a grid and writes
// <ctx.sheetDir>/<family>.png. Missing images show as an empty cell with their label.
bool WriteContactSheet(const Context& ctx, const std::string& family,
                       const std::vector<SheetEntry>& entries);

}  // namespace artgen

namespace artgen {

// Steps run after every job has finished and before the contact sheets are drawn (previews
// that read the generated files). Register from your own file; they run on the main thread.
using PostStep = void (*)(const Context& ctx);
bool RegisterPostStep(PostStep step);
const std::vector<PostStep>& PostSteps();

}  // namespace artgen
