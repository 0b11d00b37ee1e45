// Family "Wings": the wing skeleton and the wing buttons.
//   Sprites/Princess/wing_SkeletonData  skins "wing0" (no wings) .. "wing25", slots "wingR" and
//                                       "wingL" on the bones that sway with the idle breath
//   Sprites/Princess/wing_Atlas         one image per pair (the left wing is its mirror image)
//   NewImage/FairyWing/w_0 .. w_24      button i shows wing i + 1
// The wing skeleton is drawn first, behind the back hair.
#include <stdexcept>
#include <string>
#include <vector>

#include "job.hpp"
#include "wings_designs.hpp"

namespace artgen::wear {

namespace {

const std::string kDir = "Sprites/Princess/";

void PaintPair(cairo_t* cr, const Cropped& c) {
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) {
      cairo_translate(cr, 2 * kCX, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_set_source_surface(cr, c.image.surface(), c.x, c.y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
}

void WingJob(const Context& ctx) {
  ImageSet images;
  rig::SkeletonBuilder b(kDir + "wing_Atlas");
  b.AddSlot("wingR", "wingR", "wingR");
  b.AddSlot("wingL", "wingL", "wingL");
  b.AddSkin("wing0");
  for (int n = 1; n <= kWings; ++n) {
    const std::string skin = "wing" + std::to_string(n);
    const Cropped& c = images.Add(skin, DrawCropped([n](cairo_t* cr) { WingRight(cr, n); }));
    const rig::Attachment right = rig::Place("wingR", skin, c, "wingR");
    b.Add(skin, "wingR", right);
    b.Add(skin, "wingL", Mirrored(right, "wingL"));
    // The card shrinks the pair about four times: drawn again with a line to match.
    const Cropped forCard = DrawCropped([n](cairo_t* cr) { WingRight(cr, n, 4 * pal::kLine); });
    const Canvas card = FittedCard(
        kRowCard, [&](cairo_t* cr) { PaintPair(cr, forCard); }, 12);
    if (!WriteImage(ctx, "NewImage/FairyWing/w_" + std::to_string(n - 1), card)) {
      throw std::runtime_error("wing card " + std::to_string(n));
    }
  }
  if (!WriteAtlas(ctx, kDir + "wing_Atlas", images.Entries()) ||
      !b.Write(ctx, kDir + "wing_SkeletonData")) {
    throw std::runtime_error("wing skeleton not written");
  }
}

std::vector<Job> Jobs() {
  Job j{"wing skeleton and cards", &WingJob, {}};
  for (int i = 0; i < kWings; ++i) {
    j.sheet.push_back({"Wings", "w_" + std::to_string(i) + " " + WingLabel(i + 1),
                       "NewImage/FairyWing/w_" + std::to_string(i)});
  }
  return {std::move(j)};
}

const bool registered = RegisterFamily("Wings", &Jobs);

}  // namespace

}  // namespace artgen::wear
