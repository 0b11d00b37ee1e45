// Family "Bag": bags on their straps and gloves.
//   Sprites/Princess/bag_SkeletonData      skins "bagL1" .. "bagL25", slot "bag" (hips)
//   Sprites/Princess/bagBelt_SkeletonData  the same skins, slot "bagBelt" (the strap, chest)
//   Sprites/Princess/bag_Atlas             the images of both
//   Sprites/Princess/glove_SkeletonData    skins "glove1" .. "glove25", slots "gloveArmR",
//                                          "gloveArmL" (forearms), "gloveR", "gloveL" (hands)
//   Sprites/Princess/gloveArm_SkeletonData the same skins' forearm pieces in "gloveArmBackR",
//                                          "gloveArmBackL", drawn with the body (under the hair)
//   Sprites/Princess/glove_Atlas
//   NewImage/Bag/0 .. 24, NewImage/Glove/0 .. 24   button j shows option j + 1
// Draw order in the scenes: the glove arms right after the body, the strap and the bag after the
// dress, the gloves after the hands.
#include <stdexcept>
#include <string>
#include <vector>

#include "bag_designs.hpp"
#include "job.hpp"

namespace artgen::wear {

namespace {

// Draws 25 bags and 25 pairs of gloves and turns them into skinned skeletons, atlases and option
// cards. Each of the two jobs walks its option numbers, draws the pieces cropped, gathers the
// crops in one ImageSet, places them on bones under a skin name and writes the option's card at
// once. The atlas and the skeletons follow after the loop, when all the regions are known. Option
// numbers start at 1, card files at 0. A failed write throws and ends the job.
const std::string kDir = "Sprites/Princess/";

// Puts the crop back where it was drawn on the canvas. Cairo ties the source to the matrix in
// force when it is set, so a caller that wants the piece moved must translate first.
void PaintAt(cairo_t* cr, const Cropped& c) {
  cairo_set_source_surface(cr, c.image.surface(), c.x, c.y);
  cairo_paint(cr);
}

void BagJob(const Context& ctx) {
  ImageSet images;
  // Both skeletons name the same atlas, because the loop puts bodies and straps into one ImageSet.
  rig::SkeletonBuilder bag(kDir + "bag_Atlas"), belt(kDir + "bag_Atlas");
  bag.AddSlot("bag", "hip", "bag");
  belt.AddSlot("bagBelt", "chest", "bagBelt");
  for (int n = 1; n <= kBags; ++n) {
    const std::string skin = "bagL" + std::to_string(n);
    // body is still read after the strap has been added, so this relies on references from
    // images.Add staying valid through later calls. Region names must be unique in the atlas,
    // hence the suffix on the strap: skin bagL1 owns bagL1 and bagL1_belt.
    const Cropped& body = images.Add(skin, DrawCropped([n](cairo_t* cr) { BagBody(cr, n); }));
    const Cropped& strap =
        images.Add(skin + "_belt", DrawCropped([n](cairo_t* cr) { BagStrap(cr, n); }));
    bag.Add(skin, "bag", rig::Place("bag", skin, body, "hip"));
    belt.Add(skin, "bagBelt", rig::Place("bagBelt", skin + "_belt", strap, "chest"));
    const Canvas card = FittedCard(
        kCard, [n](cairo_t* cr) { BagPicture(cr, n); }, 18, 1.8);
    if (!WriteImage(ctx, "NewImage/Bag/" + std::to_string(n - 1), card)) {
      throw std::runtime_error("bag card " + std::to_string(n));
    }
  }
  if (!WriteAtlas(ctx, kDir + "bag_Atlas", images.Entries()) ||
      !bag.Write(ctx, kDir + "bag_SkeletonData") ||
      !belt.Write(ctx, kDir + "bagBelt_SkeletonData")) {
    throw std::runtime_error("bag skeletons not written");
  }
}

void GloveJob(const Context& ctx) {
  ImageSet images;
  rig::SkeletonBuilder b(kDir + "glove_Atlas");
  struct Part {
    const char* slot;
    const char* bone;
    bool arm;
    HandSide side;
  };
  const Part parts[4] = {{"gloveArmR", "foreArmR", true, HandSide::kR},
                         {"gloveArmL", "foreArmL", true, HandSide::kL},
                         {"gloveR", "handR", false, HandSide::kR},
                         {"gloveL", "handL", false, HandSide::kL}};
  // The forearm pieces: shown by the glove skeleton (drawn last) only in the poses that bring
  // the forearm in front; the rest of the time the glove-arm skeleton, drawn with the body
  // under the front hair, shows them, so a cuff never lies over a lock of hair.
  rig::SkeletonBuilder back(kDir + "glove_Atlas");
  for (const Part& p : parts) b.AddSlot(p.slot, p.bone, p.arm ? "" : p.slot);
  const char* backSlots[2] = {"gloveArmBackR", "gloveArmBackL"};
  for (int i = 0; i < 2; ++i) back.AddSlot(backSlots[i], parts[i].bone, parts[i].slot);
  for (int n = 1; n <= kGloves; ++n) {
    const std::string skin = "glove" + std::to_string(n);
    std::vector<const Cropped*> drawn(4, nullptr);
    for (int i = 0; i < 4; ++i) {
      const Part& p = parts[i];
      if (p.arm && !GloveHasArm(n)) continue;
      const std::string region = skin + "_" + p.slot;
      const Cropped& c = images.Add(region, DrawCropped([n, p](cairo_t* cr) {
                                      if (p.arm) {
                                        GloveArm(cr, n, p.side);
                                      } else {
                                        GloveHand(cr, n, p.side);
                                      }
                                    }));
      drawn[static_cast<std::size_t>(i)] = &c;
      b.Add(skin, p.slot, rig::Place(p.slot, region, c, p.bone));
      if (p.arm) back.Add(skin, backSlots[i], rig::Place(p.slot, region, c, p.bone));
    }
    // The pair side by side, a little closer than on the princess.
    const Canvas card = FittedCard(
        kCard,
        [&](cairo_t* cr) {
          for (int i = 0; i < 4; ++i) {
            const Cropped* c = drawn[static_cast<std::size_t>(i)];
            if (c == nullptr) continue;
            cairo_save(cr);
            const double shift = GloveHasArm(n) ? 50 : 64;
            cairo_translate(cr, parts[i].side == HandSide::kR ? shift : -shift, 0);
            PaintAt(cr, *c);
            cairo_restore(cr);
          }
        },
        14, 1.6);
    if (!WriteImage(ctx, "NewImage/Glove/" + std::to_string(n - 1), card)) {
      throw std::runtime_error("glove card " + std::to_string(n));
    }
  }
  if (!WriteAtlas(ctx, kDir + "glove_Atlas", images.Entries()) ||
      !b.Write(ctx, kDir + "glove_SkeletonData") ||
      !back.Write(ctx, kDir + "gloveArm_SkeletonData")) {
    throw std::runtime_error("glove skeleton not written");
  }
}

std::vector<Job> Jobs() {
  Job bags{"bag skeletons and cards", &BagJob, {}};
  for (int j = 0; j < kBags; ++j) {
    // The path must match the one BagJob writes: j = 0 pairs BagLabel(1) with NewImage/Bag/0.
    bags.sheet.push_back(
        {"Bag", std::to_string(j) + " " + BagLabel(j + 1), "NewImage/Bag/" + std::to_string(j)});
  }
  Job gloves{"glove skeleton and cards", &GloveJob, {}};
  for (int i = 0; i < kGloves; ++i) {
    gloves.sheet.push_back({"Bag", "glove " + std::to_string(i) + " " + GloveLabel(i + 1),
                            "NewImage/Glove/" + std::to_string(i)});
  }
  return {std::move(bags), std::move(gloves)};
}

// Runs during static initialisation, which is how the family gets registered without an explicit
// call.
const bool registered = RegisterFamily("Bag", &Jobs);

}  // namespace

}  // namespace artgen::wear
