// Family "Hair": for every style S = 0..35
//   Sprites/Spine/HairDress/03_hair{U,D,B}S_SkeletonData  front, middle and back layers
//   Sprites/Spine/HairDress/03_hairS_Atlas               one atlas for the three layers
//   Sprites/Spine/HairDress/03_hairUS                     the style button image
// Each layer has a grey fill slot that the hair colour tints through the attachment colour of
// the skins "hairS_0", "hairS_BL", ... and an untinted slot with outlines, gloss and accessories.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "princess_parts.hpp"
#include "rig.hpp"

namespace artgen::hair {

namespace {

const std::string kDir = "Sprites/Spine/HairDress/";

struct LayerDef {
  const char* letter;
  const char* bone;
  const Layer Style::*layer;
};
constexpr LayerDef kLayers[3] = {
    {"U", "hairU", &Style::front}, {"D", "hairD", &Style::middle}, {"B", "hairB", &Style::back}};

Canvas Turned(const Canvas& src) {
  // Stored a quarter turn counter-clockwise: the hair scene turns these buttons back by -90.
  Canvas out(src.height(), src.width());
  cairo_translate(out.cr(), 0, src.width());
  cairo_rotate(out.cr(), -std::numbers::pi / 2);
  cairo_set_source_surface(out.cr(), src.surface(), 0, 0);
  cairo_paint(out.cr());
  return out;
}

Canvas StyleButton(const Style& st, int index) {
  const Rgb colour = pal::kHair[0].colour;
  Cropped art = DrawCropped(
      [&](cairo_t* cr) {
        Whole(cr, st.back, colour);
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, 752, 600);
        cairo_clip(cr);
        princess::Torso(cr);
        princess::Underwear(cr);
        for (princess::Side s : {princess::Side::kR, princess::Side::kL}) princess::UpperArm(cr, s);
        cairo_restore(cr);
        Whole(cr, st.middle, colour);
        princess::HeadPreview(cr, 0);
        Whole(cr, st.front, colour);
      },
      4);
  const double scale = 0.42;
  const int margin = 14;
  const int w = static_cast<int>(std::ceil(art.image.width() * scale)) + 2 * margin;
  const int h = static_cast<int>(std::ceil(art.image.height() * scale)) + 2 * margin;
  Canvas card(w, h);
  Card(card.cr(), 0, 0, w, h);
  cairo_save(card.cr());
  cairo_new_path(card.cr());
  CardInside(card.cr(), 0, 0, w, h);
  cairo_clip(card.cr());
  cairo_translate(card.cr(), margin, margin);
  cairo_scale(card.cr(), scale, scale);
  cairo_set_source_surface(card.cr(), art.image.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(card.cr()), CAIRO_FILTER_GOOD);
  cairo_paint(card.cr());
  cairo_restore(card.cr());
  return TurnedButton(index) ? Turned(card) : std::move(card);
}

void StyleJob(const Context& ctx, int s) {
  const Style st = MakeStyle(s);
  const std::string n = std::to_string(s);
  const std::string atlasPath = kDir + "03_hair" + n + "_Atlas";
  std::vector<std::vector<Cropped>> images(3);
  std::vector<AtlasEntry> entries;
  for (int l = 0; l < 3; ++l) {
    const Layer& layer = st.*kLayers[l].layer;
    if (layer.empty()) continue;
    images[static_cast<std::size_t>(l)] = DrawCroppedTogether({
        [&](cairo_t* cr) { Fill(cr, layer, pal::kWhite); },
        [&](cairo_t* cr) { Lines(cr, layer); },
    });
  }
  for (int l = 0; l < 3; ++l) {
    const std::vector<Cropped>& im = images[static_cast<std::size_t>(l)];
    if (im.empty()) continue;
    entries.push_back({std::string(kLayers[l].letter) + "_fill", &im[0].image});
    entries.push_back({std::string(kLayers[l].letter) + "_line", &im[1].image});
  }
  if (!WriteAtlas(ctx, atlasPath, entries)) throw std::runtime_error("hair atlas " + n);
  for (int l = 0; l < 3; ++l) {
    const std::string letter = kLayers[l].letter;
    const char* bone = kLayers[l].bone;
    const std::vector<Cropped>& im = images[static_cast<std::size_t>(l)];
    rig::SkeletonBuilder b(atlasPath);
    const std::string fillSlot = "hair" + letter, lineSlot = "hair" + letter + "_line";
    b.AddSlot(fillSlot, bone, im.empty() ? "" : "hair");
    b.AddSlot(lineSlot, bone, im.empty() ? "" : "line");
    for (const pal::HairColour& c : pal::kHair) {
      const std::string skin = "hair" + n + "_" + std::string(c.id);
      if (im.empty()) {
        b.AddSkin(skin);
        continue;
      }
      rig::Attachment fill = rig::Place("hair", letter + "_fill", im[0], bone);
      fill.color = rig::ColourText(c.colour);
      if (c.id == "0") b.Add("default", fillSlot, fill);
      b.Add(skin, fillSlot, fill);
    }
    if (!im.empty()) b.Add("default", lineSlot, rig::Place("line", letter + "_line", im[1], bone));
    if (!b.Write(ctx, kDir + "03_hair" + letter + n + "_SkeletonData")) {
      throw std::runtime_error("hair skeleton " + letter + n);
    }
  }
  if (!WriteImage(ctx, kDir + "03_hairU" + n, StyleButton(st, s))) {
    throw std::runtime_error("hair button " + n);
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (int s = 0; s < kStyles; ++s) {
    jobs.push_back(
        {"hair style " + std::to_string(s),
         [s](const Context& ctx) { StyleJob(ctx, s); },
         {{"Hair", "03_hairU" + std::to_string(s), kDir + "03_hairU" + std::to_string(s)}}});
  }
  return jobs;
}

const bool registered = RegisterFamily("Hair", &Jobs);

}  // namespace

}  // namespace artgen::hair
