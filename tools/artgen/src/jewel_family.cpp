// Family "Jewel": the jewellery scenes' images.
//   Sprites/Diamond/Crown/0 .. 9, Necklace/0 .. 9, Earing/0 .. 9   the shapes (and their buttons)
//   Sprites/Diamond/Diamon/gem0 .. gem35                            the gems, loaded as a folder
//   Sprites/Diamond/shine                                           the sparkle of DiamondShine
//   Sprites/Diamond/wearer                                          the princess who wears it
//   Sprites/Diamond/Tab/crown, necklace, earring, gem               the two tabs of each scene
// Gem i has cut i % 8 and colour i % 9, so all 36 differ and neighbours differ in both.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.hpp"
#include "hair_styles.hpp"
#include "jewel_draw.hpp"
#include "jewel_shapes.hpp"
#include "job.hpp"
#include "princess_parts.hpp"
#include "skin_tones.hpp"

namespace artgen::jewel {

namespace {

constexpr int kGems = 36;
// The wearer's card and the canvas point at its centre (her mouth, so a crown, the ears and
// the neck all show), at this scale.
constexpr int kWearerW = 200, kWearerH = 230;
constexpr double kWearerScale = 0.52, kWearerCX = 376, kWearerCY = 375;
constexpr char kFamily[] = "Jewel";

std::string ShapePath(Kind kind, int n) {
  const char* folder = kind == Kind::kCrown      ? "Crown"
                       : kind == Kind::kNecklace ? "Necklace"
                                                 : "Earing";
  return std::string("Sprites/Diamond/") + folder + "/" + std::to_string(n);
}

void ShapeJob(const Context& ctx, Kind kind, int n) {
  int w = 0, h = 0;
  ShapeSize(kind, w, h);
  Canvas c(w, h);
  DrawShape(c.cr(), kind, n);
  if (!WriteImage(ctx, ShapePath(kind, n), c)) throw std::runtime_error(ShapePath(kind, n));
}

Cut GemCut(int i) {
  return static_cast<Cut>(i % kCuts);
}
Rgb GemColourOf(int i) {
  return kGemColours[static_cast<std::size_t>(i % static_cast<int>(kGemColours.size()))].colour;
}

void GemsJob(const Context& ctx, int first, int last) {
  for (int i = first; i < last; ++i) {
    int w = 0, h = 0;
    GemSize(GemCut(i), w, h);
    Canvas c(w, h);
    Gem(c.cr(), GemCut(i), GemColourOf(i), w / 2.0, h / 2.0, w - 7.0, h - 7.0);
    const std::string path = "Sprites/Diamond/Diamon/gem" + std::to_string(i);
    if (!WriteImage(ctx, path, c)) throw std::runtime_error(path);
  }
}

// The sparkle: a soft white glow with a four-point star, pale gold at the rim; it is scaled
// from 0 to 1 and turned by the behaviour, so it stays symmetric.
void ShineJob(const Context& ctx) {
  Canvas c(96, 96);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(48, 48, 0, 48, 48, 46);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.97, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.8, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  Sparkle(cr, 48, 48, 44, WithAlpha(Hex(0xFFF3C4), 0.8));
  Sparkle(cr, 48, 48, 38, pal::kWhite);
  Sparkle(cr, 48, 48, 20, pal::kWhite);
  if (!WriteImage(ctx, "Sprites/Diamond/shine", c)) throw std::runtime_error("shine");
}

// Tab icons: a kind's shape 0 and a ruby, fitted into 120 x 120.
void TabsJob(const Context& ctx) {
  const struct {
    const char* name;
    int kind;  // -1: the gem
  } tabs[] = {{"crown", 0}, {"necklace", 1}, {"earring", 2}, {"gem", -1}};
  for (const auto& t : tabs) {
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    if (t.kind < 0) {
      Gem(cr, Cut::kRound, kGemColours[0].colour, 60, 60, 96, 96);
    } else {
      // The shape cropped to its ink, so it fills the tab instead of floating in its margins.
      const Kind kind = static_cast<Kind>(t.kind);
      const Cropped shape = DrawCropped([kind](cairo_t* k) { DrawShape(k, kind, 0); });
      PaintFit(cr, shape.image.surface(), 2, 2, 116, 116);
    }
    const std::string path = std::string("Sprites/Diamond/Tab/") + t.name;
    if (!WriteImage(ctx, path, c)) throw std::runtime_error(path);
  }
}

// The princess's head and shoulders, with her hair up so a crown, a necklace and earrings all
// show on her: the jewellery scenes put the jewel being designed on her, small, in a corner.
void WearerJob(const Context& ctx) {
  Canvas c(kWearerW, kWearerH);
  cairo_t* cr = c.cr();
  Card(cr, 0, 0, kWearerW, kWearerH);
  cairo_save(cr);
  cairo_new_path(cr);
  CardInside(cr, 0, 0, kWearerW, kWearerH);
  cairo_clip(cr);
  cairo_translate(cr, kWearerW / 2.0, kWearerH / 2.0);
  cairo_scale(cr, kWearerScale, kWearerScale);
  cairo_translate(cr, -kWearerCX, -kWearerCY);
  static const hair::Style kHair = [] {
    hair::Style st = hair::MakeStyle(29);
    st.front.extras.clear();
    st.back.extras.clear();
    return st;
  }();
  const Rgb hairColour = pal::kHair[0].colour;
  hair::Whole(cr, kHair.back, hairColour);
  Canvas body(kWearerW, kWearerH);
  cairo_t* b = body.cr();
  cairo_translate(b, kWearerW / 2.0, kWearerH / 2.0);
  cairo_scale(b, kWearerScale, kWearerScale);
  cairo_translate(b, -kWearerCX, -kWearerCY);
  princess::Torso(b);
  princess::HeadPreview(b, 0);
  MultiplyInPlace(body, Hex(kToneTintHex[0]));
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, body.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  princess::Underwear(cr);
  hair::Whole(cr, kHair.front, hairColour);
  cairo_restore(cr);
  if (!WriteImage(ctx, "Sprites/Diamond/wearer", c)) throw std::runtime_error("wearer");
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  const struct {
    Kind kind;
    const char* label;
  } kinds[] = {{Kind::kCrown, "crown"}, {Kind::kNecklace, "necklace"}, {Kind::kEarring, "earring"}};
  for (const auto& k : kinds) {
    for (int n = 0; n < kShapes; ++n) {
      const Kind kind = k.kind;
      jobs.push_back(
          {std::string("jewel ") + k.label + " " + std::to_string(n),
           [kind, n](const Context& ctx) { ShapeJob(ctx, kind, n); },
           {{kFamily, std::string(k.label) + " " + std::to_string(n), ShapePath(kind, n)}}});
    }
  }
  for (int first = 0; first < kGems; first += 12) {
    Job j{"jewel gems " + std::to_string(first),
          [first](const Context& ctx) { GemsJob(ctx, first, first + 12); },
          {}};
    for (int i = first; i < first + 12; ++i) {
      j.sheet.push_back({kFamily,
                         std::string(kGemColours[static_cast<std::size_t>(i % 9)].name) + " " +
                             CutName(GemCut(i)),
                         "Sprites/Diamond/Diamon/gem" + std::to_string(i)});
    }
    jobs.push_back(std::move(j));
  }
  jobs.push_back({"jewel shine", &ShineJob, {{kFamily, "shine", "Sprites/Diamond/shine"}}});
  jobs.push_back({"jewel wearer", &WearerJob, {{kFamily, "wearer", "Sprites/Diamond/wearer"}}});
  jobs.push_back({"jewel tabs",
                  &TabsJob,
                  {{kFamily, "tab crown", "Sprites/Diamond/Tab/crown"},
                   {kFamily, "tab necklace", "Sprites/Diamond/Tab/necklace"},
                   {kFamily, "tab earring", "Sprites/Diamond/Tab/earring"},
                   {kFamily, "tab gem", "Sprites/Diamond/Tab/gem"}}});
  return jobs;
}

const bool registered = RegisterFamily(kFamily, &Jobs);

}  // namespace

}  // namespace artgen::jewel
