// Family "Shoes": the shoe skins "s0" .. "s29" of the body skeleton (slots "shoeR" and "shoeL",
// attachments of the same names, written by the body job through rig::RegisterBodySkins) and
// the option cards NewImage/Shoes/s0 .. s29.
#include <stdexcept>
#include <string>
#include <vector>

#include "job.hpp"
#include "princess_parts.hpp"
#include "rig.hpp"
#include "shoes_designs.hpp"

namespace artgen::wear {

namespace {

std::vector<rig::BodySkinPart> ShoeSkins() {
  std::vector<rig::BodySkinPart> parts;
  for (int n = 0; n < kShoes; ++n) {
    const std::string skin = "s" + std::to_string(n);
    parts.push_back({skin, "shoeR", "footR", "shoeR",
                     DrawCropped([n](cairo_t* cr) { Shoe(cr, n, ShoeSide::kR); })});
    parts.push_back({skin, "shoeL", "footL", "shoeL",
                     DrawCropped([n](cairo_t* cr) { Shoe(cr, n, ShoeSide::kL); })});
  }
  return parts;
}

void CardsJob(const Context& ctx) {
  for (int n = 0; n < kShoes; ++n) {
    // The pair stands close together on its card, on bare feet cut off above the ankle (so a
    // sandal shows the foot between its straps).
    const Canvas card = FittedCard(
        kRowCard,
        [n](cairo_t* cr) {
          for (ShoeSide side : {ShoeSide::kR, ShoeSide::kL}) {
            cairo_save(cr);
            cairo_translate(cr, side == ShoeSide::kR ? 14 : -14, 0);
            cairo_save(cr);
            cairo_rectangle(cr, 0, 946, 752, 80);
            cairo_clip(cr);
            princess::Shin(cr, side == ShoeSide::kR ? princess::Side::kR : princess::Side::kL);
            cairo_restore(cr);
            Shoe(cr, n, side);
            cairo_restore(cr);
          }
        },
        16, 2.0);
    if (!WriteImage(ctx, "NewImage/Shoes/s" + std::to_string(n), card)) {
      throw std::runtime_error("shoe card " + std::to_string(n));
    }
  }
}

std::vector<Job> Jobs() {
  Job j{"shoe cards", &CardsJob, {}};
  for (int n = 0; n < kShoes; ++n) {
    j.sheet.push_back({"Shoes", "s" + std::to_string(n) + " " + ShoeLabel(n),
                       "NewImage/Shoes/s" + std::to_string(n)});
  }
  return {std::move(j)};
}

const bool skins = rig::RegisterBodySkins(&ShoeSkins);
const bool registered = RegisterFamily("Shoes", &Jobs);

}  // namespace

}  // namespace artgen::wear
