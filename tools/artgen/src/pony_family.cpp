// Family "Pony": the pony of the pony scene, ten part skeletons on one rig (pony_rig.hpp), and
// the option images of its five categories.
//   Sprites/PonyRes/Spine/<part>_SkeletonData     the ten parts (see kParts), each naming one of
//   Sprites/PonyRes/Spine/{pony,hair,wing,horn,boots,tail}_Atlas
//   Sprites/PonyRes/hair/Hair_0 .. Hair_21          option images, 180 x 180
//   Sprites/PonyRes/wing/Wing_0 .. Wing_29
//   Sprites/PonyRes/horn/Horn_0 .. Horn_32
//   Sprites/PonyRes/boot/boot0 .. boot23            (no underscore: the scene's path)
//   Sprites/PonyRes/tail/Tail_0 .. Tail_23
//   Sprites/PonyRes/tab/tab_0 .. tab_4              the category tabs: hair, wings, horn, boots,
//   tail
// Skins: Hair_n on hair_down and hair_up, Wing_n on wing_down and wing_up, Horn_n on horn,
// Boots_n on boots_down and boots_up, Tail_n on tail. Every slot of a category shows the same
// attachment name in each skin, so switching skins swaps every piece. The default skins of the
// mane and the tail hold option 0, so a pony loaded without a skin is never bald; wings, horn
// and boots start empty. All ten share the animation "idle".
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "job.hpp"
#include "pony_parts.hpp"
#include "pony_rig.hpp"

namespace artgen::pony {

namespace {

constexpr char kFamily[] = "Pony";
constexpr int kOption = 180;  // option buttons are 180 x 180
const std::string kSpine = "Sprites/PonyRes/Spine/";

struct Area {
  double x, y, w, h;
};

Area AreaOf(const Cropped& c) {
  return {static_cast<double>(c.x), static_cast<double>(c.y), static_cast<double>(c.image.width()),
          static_cast<double>(c.image.height())};
}

// An option card: a white card with a soft pink border and the drawing (canvas coordinates)
// fitted into it, the canvas area `src` scaled to the inside with a margin.
Canvas OptionCard(const std::function<void(cairo_t*)>& draw, Area src, double margin = 18) {
  Canvas c(kOption, kOption);
  cairo_t* cr = c.cr();
  Card(cr, 0, 0, kOption, kOption);
  cairo_save(cr);
  cairo_new_path(cr);
  CardInside(cr, 0, 0, kOption, kOption);
  cairo_clip(cr);
  const double inner = kOption - 2 * margin;
  const double s = std::min(inner / src.w, inner / src.h);
  cairo_translate(cr, kOption / 2.0, kOption / 2.0 + 3);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -(src.x + src.w / 2), -(src.y + src.h / 2));
  draw(cr);
  cairo_restore(cr);
  return c;
}

void Write(const Context& ctx, const std::string& path, const Canvas& image) {
  if (!WriteImage(ctx, path, image)) throw std::runtime_error(path);
}
void WriteSkeleton(const Context& ctx, const PartSkeleton& s, const std::string& part) {
  if (!s.Write(ctx, SkeletonPath(part))) throw std::runtime_error(part);
}
void WriteAtlasOrThrow(const Context& ctx, const std::string& path,
                       const std::vector<AtlasEntry>& entries) {
  if (!WriteAtlas(ctx, path, entries)) throw std::runtime_error(path);
}

// The bare pony (for hair cards and tabs): ears, head and eyes.
void DrawFace(cairo_t* cr) {
  DrawEar(cr, true);
  DrawEar(cr, false);
  DrawHead(cr);
  DrawEye(cr, true);
  DrawEye(cr, false);
}

// ---- the body: leg_down and leg_up ----

void BodyJob(const Context& ctx) {
  const std::string atlas = kSpine + "pony_Atlas";
  std::vector<Cropped> legs;
  for (int l = 0; l < 4; ++l) legs.push_back(DrawCropped([l](cairo_t* cr) { DrawLeg(cr, l); }));
  const Cropped body = DrawCropped([](cairo_t* cr) { DrawBody(cr); });
  const Cropped head = DrawCropped([](cairo_t* cr) { DrawHead(cr); });
  const Cropped earL = DrawCropped([](cairo_t* cr) { DrawEar(cr, true); });
  const Cropped earR = DrawCropped([](cairo_t* cr) { DrawEar(cr, false); });
  const Cropped eyeL = DrawCropped([](cairo_t* cr) { DrawEye(cr, true); });
  const Cropped eyeR = DrawCropped([](cairo_t* cr) { DrawEye(cr, false); });
  WriteAtlasOrThrow(ctx, atlas,
                    {{"legBN", &legs[0].image},
                     {"legBF", &legs[1].image},
                     {"legFN", &legs[2].image},
                     {"legFF", &legs[3].image},
                     {"body", &body.image},
                     {"head", &head.image},
                     {"earL", &earL.image},
                     {"earR", &earR.image},
                     {"eyeL", &eyeL.image},
                     {"eyeR", &eyeR.image}});
  // The far legs behind the body.
  PartSkeleton down(atlas);
  for (int l : {1, 3}) {
    const Leg& leg = Legs()[static_cast<std::size_t>(l)];
    down.AddSlot(leg.bone, leg.bone, leg.bone);
    down.Add("default", leg.bone, Place(leg.bone, {}, legs[static_cast<std::size_t>(l)], leg.bone));
  }
  WriteSkeleton(ctx, down, "leg_down");
  // The near legs, the body and the head with its ears and eyes.
  PartSkeleton up(atlas);
  for (int l : {0, 2}) {
    const Leg& leg = Legs()[static_cast<std::size_t>(l)];
    up.AddSlot(leg.bone, leg.bone, leg.bone);
    up.Add("default", leg.bone, Place(leg.bone, {}, legs[static_cast<std::size_t>(l)], leg.bone));
  }
  const struct {
    const char* slot;
    const char* bone;
    const Cropped* image;
  } pieces[] = {{"body", "body", &body}, {"earL", "earL", &earL}, {"earR", "earR", &earR},
                {"head", "head", &head}, {"eyeL", "eyeL", &eyeL}, {"eyeR", "eyeR", &eyeR}};
  for (const auto& p : pieces) {
    up.AddSlot(p.slot, p.bone, p.slot);
    up.Add("default", p.slot, Place(p.slot, {}, *p.image, p.bone));
  }
  WriteSkeleton(ctx, up, "leg_up");
}

// ---- the categories ----

// One skeleton slot of a category: its name, the bone, and the drawing of option n.
struct Piece {
  std::string part;  // skeleton
  std::string slot, bone;
  std::function<void(cairo_t*, int)> draw;
};

struct Category {
  std::string atlas;       // atlas leaf under kSpine
  std::string skin;        // skin prefix
  std::string attachment;  // the attachment name every skin uses
  std::string image;       // option image path prefix
  int count;
  bool defaultIsFirst;  // the default skin shows option 0
  std::vector<Piece> pieces;
  // Option card: draws option n in canvas coordinates; the area to fit (from the pieces'
  // union when `window` is empty).
  std::function<void(cairo_t*, int)> card;
  Area window{0, 0, 0, 0};
};

void CategoryJob(const Context& ctx, const Category& cat) {
  // Draw every piece of every option once; the atlas and the cards use these images.
  std::vector<std::vector<Cropped>> images(static_cast<std::size_t>(cat.count));
  std::vector<std::string> names;
  for (int n = 0; n < cat.count; ++n) {
    for (const Piece& p : cat.pieces) {
      images[static_cast<std::size_t>(n)].push_back(
          DrawCropped([&](cairo_t* cr) { p.draw(cr, n); }));
    }
  }
  std::vector<AtlasEntry> entries;
  for (int n = 0; n < cat.count; ++n) {
    for (std::size_t k = 0; k < cat.pieces.size(); ++k) {
      names.push_back(cat.pieces[k].slot + "_" + std::to_string(n));
    }
  }
  std::size_t at = 0;
  for (int n = 0; n < cat.count; ++n) {
    for (std::size_t k = 0; k < cat.pieces.size(); ++k) {
      entries.push_back({names[at++], &images[static_cast<std::size_t>(n)][k].image});
    }
  }
  const std::string atlas = kSpine + cat.atlas;
  WriteAtlasOrThrow(ctx, atlas, entries);

  // One skeleton per part; a part may hold several slots (the boots).
  std::vector<std::string> parts;
  for (const Piece& p : cat.pieces) {
    if (std::find(parts.begin(), parts.end(), p.part) == parts.end()) parts.push_back(p.part);
  }
  for (const std::string& part : parts) {
    PartSkeleton s(atlas);
    for (std::size_t k = 0; k < cat.pieces.size(); ++k) {
      const Piece& p = cat.pieces[k];
      if (p.part != part) continue;
      s.AddSlot(p.slot, p.bone, cat.attachment);
      if (cat.defaultIsFirst) {
        s.Add("default", p.slot, Place(cat.attachment, p.slot + "_0", images[0][k], p.bone));
      }
    }
    for (int n = 0; n < cat.count; ++n) {
      for (std::size_t k = 0; k < cat.pieces.size(); ++k) {
        const Piece& p = cat.pieces[k];
        if (p.part != part) continue;
        s.Add(cat.skin + std::to_string(n), p.slot,
              Place(cat.attachment, p.slot + "_" + std::to_string(n),
                    images[static_cast<std::size_t>(n)][k], p.bone));
      }
    }
    WriteSkeleton(ctx, s, part);
  }

  // Option cards.
  for (int n = 0; n < cat.count; ++n) {
    Area window = cat.window;
    if (window.w <= 0) {
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (const Cropped& c : images[static_cast<std::size_t>(n)]) {
        const Area a = AreaOf(c);
        x0 = std::min(x0, a.x);
        y0 = std::min(y0, a.y);
        x1 = std::max(x1, a.x + a.w);
        y1 = std::max(y1, a.y + a.h);
      }
      window = {x0, y0, x1 - x0, y1 - y0};
    }
    Write(ctx, cat.image + std::to_string(n),
          OptionCard([&](cairo_t* cr) { cat.card(cr, n); }, window));
  }
}

// Boots shown on their card: the near front boot alone.
constexpr int kCardLeg = 2;

const std::vector<Category>& Categories() {
  static const std::vector<Category> cats = {
      {"hair_Atlas",
       "Hair_",
       "hair",
       "Sprites/PonyRes/hair/Hair_",
       kHairs,
       true,
       {{"hair_down", "hairD", "hairD", [](cairo_t* cr, int n) { DrawHairBack(cr, n); }},
        {"hair_up", "hairU", "hairU", [](cairo_t* cr, int n) { DrawHairFront(cr, n); }}},
       [](cairo_t* cr, int n) {
         DrawHairBack(cr, n);
         DrawFace(cr);
         DrawHairFront(cr, n);
       },
       {318, 396, 304, 350}},
      {"wing_Atlas",
       "Wing_",
       "wing",
       "Sprites/PonyRes/wing/Wing_",
       kWings,
       false,
       {{"wing_down", "wingF", "wingF", [](cairo_t* cr, int n) { DrawWing(cr, n, false); }},
        {"wing_up", "wingN", "wingN", [](cairo_t* cr, int n) { DrawWing(cr, n, true); }}},
       [](cairo_t* cr, int n) {
         DrawWing(cr, n, false);
         DrawWing(cr, n, true);
       }},
      {"horn_Atlas",
       "Horn_",
       "horn",
       "Sprites/PonyRes/horn/Horn_",
       kHorns,
       false,
       {{"horn", "horn", "horn", [](cairo_t* cr, int n) { DrawHorn(cr, n); }}},
       [](cairo_t* cr, int n) { DrawHorn(cr, n); }},
      {"boots_Atlas",
       "Boots_",
       "boot",
       "Sprites/PonyRes/boot/boot",
       kBoots,
       false,
       {{"boots_down", "bootBF", "hoofBF", [](cairo_t* cr, int n) { DrawBoot(cr, n, 1); }},
        {"boots_down", "bootFF", "hoofFF", [](cairo_t* cr, int n) { DrawBoot(cr, n, 3); }},
        {"boots_up", "bootBN", "hoofBN", [](cairo_t* cr, int n) { DrawBoot(cr, n, 0); }},
        {"boots_up", "bootFN", "hoofFN", [](cairo_t* cr, int n) { DrawBoot(cr, n, 2); }}},
       [](cairo_t* cr, int n) {
         // Two boots side by side read as a pair.
         DrawBoot(cr, n, 3);
         DrawBoot(cr, n, kCardLeg);
       },
       {400, 880, 110, 130}},
      {"tail_Atlas",
       "Tail_",
       "tail",
       "Sprites/PonyRes/tail/Tail_",
       kTails,
       true,
       {{"tail", "tail", "tail", [](cairo_t* cr, int n) { DrawTail(cr, n); }}},
       [](cairo_t* cr, int n) { DrawTail(cr, n); }},
  };
  return cats;
}

// The five tabs: a round white badge with the category drawn in it.
void TabsJob(const Context& ctx) {
  const std::vector<std::pair<std::function<void(cairo_t*)>, Area>> tabs = {
      {[](cairo_t* cr) {
         DrawHairBack(cr, 0);
         DrawFace(cr);
         DrawHairFront(cr, 0);
       },
       {318, 396, 304, 350}},
      {[](cairo_t* cr) {
         DrawWing(cr, 0, false);
         DrawWing(cr, 0, true);
       },
       {150, 480, 260, 240}},
      {[](cairo_t* cr) { DrawHorn(cr, 0); }, {440, 340, 100, 150}},
      {[](cairo_t* cr) {
         DrawBoot(cr, 0, 3);
         DrawBoot(cr, 0, 2);
       },
       {400, 880, 110, 130}},
      {[](cairo_t* cr) { DrawTail(cr, 0); }, {100, 690, 170, 300}},
  };
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    Canvas c(140, 140);
    cairo_t* cr = c.cr();
    Look disc = Flat(pal::kWhite);
    disc.shadow = Hex(0xFCE6F0);
    disc.line = pal::kPanelBorder;
    disc.lineWidth = 5;
    Shape(
        cr, [](cairo_t* p) { Circle(p, 70, 70, 64); }, disc);
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, 70, 70, 58);
    cairo_clip(cr);
    const Area a = tabs[i].second;
    const double s = std::min(96 / a.w, 96 / a.h);
    cairo_translate(cr, 70, 72);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(a.x + a.w / 2), -(a.y + a.h / 2));
    tabs[i].first(cr);
    cairo_restore(cr);
    Write(ctx, "Sprites/PonyRes/tab/tab_" + std::to_string(i), c);
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  jobs.push_back({"pony body", &BodyJob, {}});
  const char* labels[] = {"hair", "wing", "horn", "boot", "tail"};
  for (std::size_t c = 0; c < Categories().size(); ++c) {
    const Category& cat = Categories()[c];
    Job j{std::string("pony ") + labels[c],
          [c](const Context& ctx) { CategoryJob(ctx, Categories()[c]); },
          {}};
    for (int n = 0; n < cat.count; ++n) {
      j.sheet.push_back({kFamily, cat.skin + std::to_string(n), cat.image + std::to_string(n)});
    }
    jobs.push_back(std::move(j));
  }
  Job tabs{"pony tabs", &TabsJob, {}};
  for (int i = 0; i < 5; ++i) {
    tabs.sheet.push_back(
        {kFamily, std::string("tab ") + labels[i], "Sprites/PonyRes/tab/tab_" + std::to_string(i)});
  }
  jobs.push_back(std::move(tabs));
  return jobs;
}

const bool registered = RegisterFamily(kFamily, &Jobs);

}  // namespace

}  // namespace artgen::pony
