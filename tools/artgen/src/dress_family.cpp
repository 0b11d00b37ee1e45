// Family "Dress": the dress skeleton and the dress buttons.
//   Sprites/Princess/dress_SkeletonData  skins "dress0" .. "dress39" on the princess rig
//   Sprites/Princess/dress_Atlas         its images
//   NewImage/Dress/dress0 .. dress39     the option cards
// Every skin uses the same attachment names per slot (skirt, bodice, waist, sleeves), so a skin
// change followed by the setup-pose reset shows the new dress; a dress without sleeves simply
// has no attachment there.
#include <stdexcept>
#include <string>
#include <vector>

#include "dress_designs.hpp"
#include "job.hpp"

namespace artgen::wear {

namespace {

const std::string kDir = "Sprites/Princess/";

void PaintCropped(cairo_t* cr, const Cropped& c) {
  cairo_save(cr);
  cairo_set_source_surface(cr, c.image.surface(), c.x, c.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DressJob(const Context& ctx) {
  ImageSet images;
  rig::SkeletonBuilder b(kDir + "dress_Atlas");
  for (const DressPiece& s : DressSlots()) b.AddSlot(s.slot, s.bone, s.name);
  for (int n = 0; n < kDresses; ++n) {
    const std::string skin = "dress" + std::to_string(n);
    std::vector<const Cropped*> drawn;
    for (const DressPiece& p : DressPieces(n)) {
      const std::string region = skin + "_" + p.name;
      const Cropped& c = images.Add(region, DrawCropped(p.draw));
      drawn.push_back(&c);
      b.Add(skin, p.slot, rig::Place(p.name, region, c, p.bone));
    }
    // The card reuses the pieces just drawn.
    // Fitted to the dress, short ones a little larger, but never so much that a party dress
    // looks as long as a ball gown.
    const Canvas card = FittedCard(
        kRowCard,
        [&](cairo_t* cr) {
          for (const Cropped* c : drawn) PaintCropped(cr, *c);
        },
        12, 0.34);
    if (!WriteImage(ctx, "NewImage/Dress/dress" + std::to_string(n), card)) {
      throw std::runtime_error("dress card " + std::to_string(n));
    }
  }
  if (!WriteAtlas(ctx, kDir + "dress_Atlas", images.Entries()) ||
      !b.Write(ctx, kDir + "dress_SkeletonData")) {
    throw std::runtime_error("dress skeleton not written");
  }
}

std::vector<Job> Jobs() {
  Job j{"dress skeleton and cards", &DressJob, {}};
  for (int n = 0; n < kDresses; ++n) {
    j.sheet.push_back({"Dress", std::to_string(n) + " " + Dress(n).label,
                       "NewImage/Dress/dress" + std::to_string(n)});
  }
  return {std::move(j)};
}

const bool registered = RegisterFamily("Dress", &Jobs);

}  // namespace

}  // namespace artgen::wear
