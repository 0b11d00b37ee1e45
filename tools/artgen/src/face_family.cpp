// Family "Face": the six faces.
//   Sprites/ReplaceImage/faceN_Atlas   an atlas with the region "face" (N = 0..5), all of one size
//                                      so a face attachment can be re-pointed at any of them
//   NewImage/Face/faceN                the face button of the race and face scene
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "princess_parts.hpp"

namespace artgen::princess {

namespace {

constexpr int kButton = 160;

void FaceJob(const Context& ctx, int n) {
  const Canvas face = DrawFixed(
      kFaceW, kFaceH, [n](cairo_t* cr) { Face(cr, n); }, kFaceX, kFaceY);
  const std::string atlas = "Sprites/ReplaceImage/face" + std::to_string(n) + "_Atlas";
  if (!WriteAtlas(ctx, atlas, {{"face", &face}})) throw std::runtime_error(atlas);

  Canvas button(kButton, kButton);
  cairo_t* cr = button.cr();
  Card(cr, 0, 0, kButton, kButton);
  cairo_save(cr);
  cairo_new_path(cr);
  CardInside(cr, 0, 0, kButton, kButton);
  cairo_clip(cr);
  const double s = (kButton - 24.0) / 320;
  cairo_translate(cr, kButton / 2.0, kButton / 2.0 + 4);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -kCX, -318);
  // A short, neutral hairdo so the face reads as a face, not a bald head.
  // A bob without accessories: it frames the face without hiding its outline.
  static const hair::Style kHair = [] {
    hair::Style st = hair::MakeStyle(17);
    st.front.extras.clear();
    return st;
  }();
  hair::Whole(cr, kHair.back, pal::kHair[0].colour);
  HeadPreview(cr, n);
  hair::Whole(cr, kHair.front, pal::kHair[0].colour);
  cairo_restore(cr);
  if (!WriteImage(ctx, "NewImage/Face/face" + std::to_string(n), button)) {
    throw std::runtime_error("face button");
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (int n = 0; n < kFaces; ++n) {
    const std::string i = std::to_string(n);
    jobs.push_back({"face " + i,
                    [n](const Context& ctx) { FaceJob(ctx, n); },
                    {{"Face", "face" + i, "NewImage/Face/face" + i},
                     {"Face", "face" + i + "_Atlas", "Sprites/ReplaceImage/face" + i + "_Atlas"}}});
  }
  return jobs;
}

const bool registered = RegisterFamily("Face", &Jobs);

}  // namespace

}  // namespace artgen::princess
