// Family "Face": the six faces.
//   Sprites/ReplaceImage/faceN_Atlas   an atlas with the region "face" (N = 0..5), all of one size
//                                      so a face attachment can be re-pointed at any of them
//   NewImage/Face/faceN                the face button of the race and face scene (fair tone)
//   NewImage/Face/faceN_T              the same on skin tone T (1 deep, 2 light, 3 tan)
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "princess_parts.hpp"
#include "skin_tones.hpp"

namespace artgen::princess {

namespace {

constexpr int kButton = 160;

void FaceJob(const Context& ctx, int n) {
  const Canvas face = DrawFixed(
      kFaceW, kFaceH, [n](cairo_t* cr) { Face(cr, n); }, kFaceX, kFaceY);
  const std::string atlas = "Sprites/ReplaceImage/face" + std::to_string(n) + "_Atlas";
  if (!WriteAtlas(ctx, atlas, {{"face", &face}})) throw std::runtime_error(atlas);

  // One card per skin tone: the race scene shows the faces on the tone the princess has.
  // "faceN" is the fair tone, "faceN_T" tone T.
  for (int tone = 0; tone < 4; ++tone) {
    Canvas button(kButton, kButton);
    cairo_t* cr = button.cr();
    Card(cr, 0, 0, kButton, kButton);
    auto frame = [](cairo_t* c) {
      const double s = (kButton - 24.0) / 292;
      cairo_translate(c, kButton / 2.0, kButton / 2.0 + 4);
      cairo_scale(c, s, s);
      cairo_translate(c, -kCX, -322);
    };
    // The head on its own, multiplied by the tone as the game tints the face.
    Canvas head(kButton, kButton);
    cairo_save(head.cr());
    frame(head.cr());
    HeadPreview(head.cr(), n);
    cairo_restore(head.cr());
    MultiplyInPlace(head, Hex(kToneTintHex[tone]));
    cairo_save(cr);
    cairo_new_path(cr);
    CardInside(cr, 0, 0, kButton, kButton);
    cairo_clip(cr);
    // The face on the hair the princess wears in this scene: the single skeleton's golden
    // hairdo with the tone's hair tint and headband, so the card shows her as she will look.
    static const hair::Layer kHair = hair::SingleHair();
    static const int kBand[4] = {0, 2, 1, 2};
    const Rgb hairTint = Hex(kToneHairHex[tone]);
    const Rgb golden = Hex(0xF8E2A0);
    const Rgb fill = {golden.r * hairTint.r, golden.g * hairTint.g, golden.b * hairTint.b};
    cairo_set_source_surface(cr, head.surface(), 0, 0);
    cairo_paint(cr);
    cairo_save(cr);
    frame(cr);
    hair::Whole(cr, kHair, fill);
    Headband(cr, kBand[tone]);
    cairo_restore(cr);
    cairo_restore(cr);
    const std::string name =
        "NewImage/Face/face" + std::to_string(n) + (tone == 0 ? "" : "_" + std::to_string(tone));
    if (!WriteImage(ctx, name, button)) throw std::runtime_error("face button");
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (int n = 0; n < kFaces; ++n) {
    const std::string i = std::to_string(n);
    jobs.push_back({"face " + i,
                    [n](const Context& ctx) { FaceJob(ctx, n); },
                    {{"Face", "face" + i, "NewImage/Face/face" + i},
                     {"Face", "face" + i + " deep", "NewImage/Face/face" + i + "_1"},
                     {"Face", "face" + i + "_Atlas", "Sprites/ReplaceImage/face" + i + "_Atlas"}}});
  }
  return jobs;
}

const bool registered = RegisterFamily("Face", &Jobs);

}  // namespace

}  // namespace artgen::princess
