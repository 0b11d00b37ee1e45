// Family "Hair": for every style S = 0..35
//   Sprites/Spine/HairDress/03_hair{U,D,B}S_SkeletonData  front, middle and back layers
//   Sprites/Spine/HairDress/03_hairS_Atlas               one atlas for the three layers
//   Sprites/Spine/HairDress/03_hairUS                     the style button image
// Each layer has a grey fill slot that the hair colour tints through the attachment colour of
// the skins "hairS_0", "hairS_BL", ... and an untinted slot with outlines, gloss and accessories.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "princess_parts.hpp"
#include "rig.hpp"
#include "sheet.hpp"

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

// Every style's button is the same upright card, the whole hairdo fitted inside it with the
// crown at the top, so short and floor-long styles sit side by side in the row alike.
constexpr int kCardW = 180, kCardH = 240, kCardMargin = 12;

Canvas StyleCard(const Style& st) {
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
  const double aw = art.image.width(), ah = art.image.height();
  const double scale =
      std::min({(kCardW - 2.0 * kCardMargin) / aw, (kCardH - 2.0 * kCardMargin) / ah, 0.5});
  Canvas card(kCardW, kCardH);
  Card(card.cr(), 0, 0, kCardW, kCardH);
  cairo_save(card.cr());
  cairo_new_path(card.cr());
  CardInside(card.cr(), 0, 0, kCardW, kCardH);
  cairo_clip(card.cr());
  // Short styles stand a little lower than the top so they do not float above a blank card.
  const double top = std::max<double>(kCardMargin, (kCardH - ah * scale) / 2 - 10);
  cairo_translate(card.cr(), (kCardW - aw * scale) / 2, top);
  cairo_scale(card.cr(), scale, scale);
  cairo_set_source_surface(card.cr(), art.image.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(card.cr()), CAIRO_FILTER_GOOD);
  cairo_paint(card.cr());
  cairo_restore(card.cr());
  return card;
}

// Where the contact sheet's upright cards go: the stored buttons of the turned styles lie on
// their side (the hair scene stands them up), which tells a reviewer nothing.
std::filesystem::path UprightDir(const Context& ctx) {
  return ctx.sheetDir / "HairCards";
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
  const Canvas card = StyleCard(st);
  const bool stored = TurnedButton(s) ? WriteImage(ctx, kDir + "03_hairU" + n, Turned(card))
                                      : WriteImage(ctx, kDir + "03_hairU" + n, card);
  if (!stored) {
    throw std::runtime_error("hair button " + n);
  }
  if (!card.WritePng(UprightDir(ctx) / ("03_hairU" + n + ".png"))) {
    throw std::runtime_error("hair sheet card " + n);
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (int s = 0; s < kStyles; ++s) {
    jobs.push_back(
        {"hair style " + std::to_string(s), [s](const Context& ctx) { StyleJob(ctx, s); }, {}});
  }
  return jobs;
}

// The Hair contact sheet shows every button as the player sees it, upright.
void UprightSheet(const Context& ctx) {
  std::vector<SheetEntry> entries;
  for (int s = 0; s < kStyles; ++s) {
    entries.push_back({"Hair", "03_hairU" + std::to_string(s), "03_hairU" + std::to_string(s)});
  }
  if (!WriteContactSheet({UprightDir(ctx), ctx.sheetDir}, "Hair", entries)) {
    std::fprintf(stderr, "artgen: the Hair contact sheet could not be written\n");
  }
}

const bool registered = RegisterFamily("Hair", &Jobs);
const bool sheetRegistered = RegisterPostStep(&UprightSheet);

}  // namespace

}  // namespace artgen::hair
