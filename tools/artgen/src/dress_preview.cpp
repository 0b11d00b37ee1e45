// Previews of the dressed princess, read back from the generated skeletons and atlases: the
// ten poses and the other animations in full outfits (dress, shoes, wings, bag and gloves),
// every dress, wing, bag, glove and shoe on the princess, and four princesses at full size.
// Written to <sheets>/WearPreview.png, WearParts.png, WearLarge.png and WearMotion.png for
// reviewers; they show at once a piece that does not fit its bone or a skin that shows nothing.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "draw.hpp"
#include "dress_common.hpp"
#include "pose_view.hpp"
#include "sheet.hpp"

namespace artgen::wear {

namespace {

using pose::BoneMatrices;
using pose::Dressing;
using pose::SkeletonView;

const std::string kDir = "Sprites/Princess/";

const std::vector<std::string> kFaceTint = {"face",
                                            "n",
                                            "xoa_lip_up",
                                            "xoa_lip_down",
                                            "earL",
                                            "earR",
                                            "xoa_eyelashR_down",
                                            "xoa_eyelashR_up",
                                            "xoa_eyelashL_down",
                                            "xoa_eyelashL_up",
                                            "xoa_eyelashL",
                                            "xoa_eyelashR",
                                            "xoa_eye_lineL",
                                            "xoa_eye_lineR"};
const std::vector<std::string> kBodyTint = {"armRU", "armLU", "body2", "armR", "armL",
                                            "legR1", "legR2", "legL1", "legL2"};
const std::vector<std::string> kHandTint = {"handL", "handL1", "handL2", "handL3", "handL4",
                                            "handR", "handR1", "handR2", "handR3", "handR4"};
const std::array<Rgb, 4> kRace = {pal::kToneTint[0], pal::kToneTint[1], pal::kToneTint[2],
                                  pal::kToneTint[3]};
const std::array<const char*, 4> kRaceBrow = {"0", "6", "7", "6"};
const std::array<const char*, 10> kColours = {"0", "BL", "B", "G", "O", "P", "R", "V", "Y", "BR"};

struct Outfit {
  std::string label;
  int race = 0, hair = 0, colour = 0;
  int dress = -1, shoes = -1, wing = 0, bag = 0, glove = 0;  // -1 / 0: none
  std::string anim = "0_idle";
  double t = 0;
};

// The hairdos the previews use (a dozen is variety enough and keeps loading short).
constexpr std::array<int, 12> kStyles = {0, 1, 5, 9, 12, 14, 17, 20, 24, 28, 30, 34};

// Every skeleton a drawing needs. Load() reads the files once; Fresh() gives another thread
// its own copy.
struct Wardrobe {
  SkeletonView body, face, hand, dress, wing, bag, bagBelt, glove;
  std::map<int, std::array<SkeletonView, 3>> hair;  // B, D, U

  // Reads every file on `threads` workers (decoding the pages is most of the time).
  bool Load(const Context& c, unsigned threads) {
    std::vector<std::pair<SkeletonView*, std::string>> todo = {
        {&body, kDir + "body_SkeletonData"},       {&face, kDir + "face_SkeletonData"},
        {&hand, kDir + "hand_SkeletonData"},       {&dress, kDir + "dress_SkeletonData"},
        {&wing, kDir + "wing_SkeletonData"},       {&bag, kDir + "bag_SkeletonData"},
        {&bagBelt, kDir + "bagBelt_SkeletonData"}, {&glove, kDir + "glove_SkeletonData"}};
    for (int style : kStyles) {
      std::array<SkeletonView, 3>& h = hair[style];
      const char* letters[3] = {"B", "D", "U"};
      for (std::size_t l = 0; l < 3; ++l) {
        todo.push_back({&h[l], "Sprites/Spine/HairDress/03_hair" + std::string(letters[l]) +
                                   std::to_string(style) + "_SkeletonData"});
      }
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (std::size_t i = next++; i < todo.size(); i = next++)
          todo[i].first->Load(c, todo[i].second);
      });
    }
    for (std::thread& t : pool) t.join();
    return body.ok() && face.ok() && hand.ok();
  }

  Wardrobe Fresh() const {
    Wardrobe w;
    w.body = body.Fresh();
    w.face = face.Fresh();
    w.hand = hand.Fresh();
    w.dress = dress.Fresh();
    w.wing = wing.Fresh();
    w.bag = bag.Fresh();
    w.bagBelt = bagBelt.Fresh();
    w.glove = glove.Fresh();
    for (const auto& [style, layers] : hair) {
      for (std::size_t l = 0; l < 3; ++l) w.hair[style][l] = layers[l].Fresh();
    }
    return w;
  }

  void Draw(cairo_t* cr, const Outfit& o) {
    const BoneMatrices bones = pose::Posed(body.json(), o.anim, o.t);
    Dressing skin;
    const Rgb tone = kRace[static_cast<std::size_t>(o.race % 4)];
    for (const std::string& s : kFaceTint) skin.tint[s] = tone;
    for (const std::string& s : kBodyTint) skin.tint[s] = tone;
    for (const std::string& s : kHandTint) skin.tint[s] = tone;
    const std::string brow = kRaceBrow[static_cast<std::size_t>(o.race % 4)];
    skin.attachment["xoa_ebR"] = "ebR" + brow;
    skin.attachment["xoa_ebL"] = "ebL" + brow;
    Dressing bodyLook = skin;
    if (o.shoes >= 0) {
      bodyLook.skin = "s" + std::to_string(o.shoes);
      // As the game will show them once the shoe slots name their attachment in the setup pose.
      bodyLook.attachment["shoeR"] = "shoeR";
      bodyLook.attachment["shoeL"] = "shoeL";
    }
    const int style = kStyles[static_cast<std::size_t>(o.hair) % kStyles.size()];
    std::array<SkeletonView, 3>& h = hair[style];
    Dressing hairLook;
    hairLook.skin =
        "hair" + std::to_string(style) + "_" + kColours[static_cast<std::size_t>(o.colour % 10)];
    auto outfit = [](const char* prefix, int n) {
      Dressing d;
      d.skin = prefix + std::to_string(n);
      return d;
    };
    // Each skeleton as the animation keys its attachments (the arms that come to the front).
    auto draw = [&](const SkeletonView& v, Dressing d) {
      for (auto& [slot, name] : pose::PosedAttachments(v.json(), o.anim, o.t)) {
        d.attachment[slot] = name;
      }
      v.Draw(cr, bones, d);
    };
    if (o.wing > 0) draw(wing, outfit("wing", o.wing));
    draw(h[0], hairLook);
    draw(body, bodyLook);
    if (o.dress >= 0) draw(dress, outfit("dress", o.dress));
    if (o.bag > 0) {
      draw(bagBelt, outfit("bagL", o.bag));
      draw(bag, outfit("bagL", o.bag));
    }
    draw(h[1], hairLook);
    draw(face, skin);
    draw(h[2], hairLook);
    // The hand skeleton wears the dress's skin too: its front forearms carry the sleeves.
    Dressing handLook = skin;
    if (o.dress >= 0) handLook.skin = "dress" + std::to_string(o.dress);
    draw(hand, handLook);
    if (o.glove > 0) draw(glove, outfit("glove", o.glove));
  }
};

struct Sheet {
  std::vector<Outfit> frames;
  int columns = 10;
  double scale = 0.3;
  Area view = {76, 70, 600, 1000};  // canvas area of one frame
};

// Draws the frames on `threads` workers, each with its own wardrobe, into one picture. The
// first worker draws with the master itself: a wardrobe is a copy of every atlas page.
Canvas DrawSheet(Wardrobe& master, const Sheet& s, unsigned threads) {
  const int fw = static_cast<int>(s.view.w * s.scale), fh = static_cast<int>(s.view.h * s.scale);
  const int n = static_cast<int>(s.frames.size());
  const int rows = (n + s.columns - 1) / s.columns;
  Canvas sheet(s.columns * (fw + 8) + 8, rows * (fh + 30) + 8);
  SetColour(sheet.cr(), Hex(0xE9E1EE));
  cairo_paint(sheet.cr());
  std::vector<Canvas> cells(s.frames.size());
  // The copies are made here, on this thread: the workers never touch the master's surfaces.
  std::vector<Wardrobe> wardrobes;
  for (unsigned w = 1; w < threads; ++w) wardrobes.push_back(master.Fresh());
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < threads; ++w) {
    pool.emplace_back([&, w] {
      Wardrobe& wardrobe = w == 0 ? master : wardrobes[w - 1];
      for (std::size_t i = w; i < s.frames.size(); i += threads) {
        Canvas cell(fw, fh);
        cairo_t* cr = cell.cr();
        SetColour(cr, Hex(0xF6F0F8));
        cairo_paint(cr);
        cairo_scale(cr, s.scale, s.scale);
        cairo_translate(cr, -s.view.x, -s.view.y);
        wardrobe.Draw(cr, s.frames[i]);
        cells[i] = std::move(cell);
      }
    });
  }
  for (std::thread& t : pool) t.join();
  cairo_t* cr = sheet.cr();
  for (int i = 0; i < n; ++i) {
    const double ox = 8 + (i % s.columns) * (fw + 8), oy = 8 + (i / s.columns) * (fh + 30);
    const Canvas& cell = cells[static_cast<std::size_t>(i)];
    if (cell.valid()) {
      cairo_set_source_surface(cr, cell.surface(), ox, oy);
      cairo_paint(cr);
    }
    Label(cr, s.frames[static_cast<std::size_t>(i)].label, ox + fw / 2.0, oy + fh + 20, 14,
          pal::kText, {}, 0, false);
  }
  return sheet;
}

// A complete fairy outfit for frame i.
Outfit FullOutfit(int i, std::string label, std::string anim, double t) {
  Outfit o;
  o.label = std::move(label);
  o.race = i % 4;
  o.hair = (i * 7 + 3) % 36;
  o.colour = (i * 3 + 1) % 10;
  o.dress = (i * 9 + 1) % 40;
  o.shoes = (i * 7 + 2) % 30;
  o.wing = i % 25 + 1;
  o.bag = (i * 3) % 25 + 1;
  o.glove = (i * 4 + 2) % 25 + 1;
  o.anim = std::move(anim);
  o.t = t;
  return o;
}

void WearPreviewStep(const Context& ctx) {
  const auto start = std::chrono::steady_clock::now();
  // Every worker past the first holds a copy of every page (some 140 MB): on two cores that
  // costs more memory than the second worker saves time.
  const unsigned threads = std::clamp(ctx.threads / 2, 1u, 4u);
  Wardrobe master;
  if (!master.Load(ctx, threads)) {
    std::fprintf(stderr, "artgen: wear preview skipped: the princess skeletons are missing\n");
    return;
  }

  {
    Sheet s;
    for (int p = 1; p <= 10; ++p) {
      s.frames.push_back(
          FullOutfit(p, "pose" + std::to_string(p), "pose" + std::to_string(p) + "_idle", 1.0));
    }
    const std::vector<std::pair<const char*, double>> anims = {
        {"0_idle", 2.0}, {"1_twirl", 0.3}, {"2_wave", 0.7}, {"3_curtsy", 0.9}, {"4_jump", 0.5}};
    int i = 11;
    for (const auto& [anim, t] : anims) s.frames.push_back(FullOutfit(i++, anim, anim, t));
    for (int k = 0; k < 5; ++k)
      s.frames.push_back(FullOutfit(i++, "outfit " + std::to_string(k), "0_idle", 0));
    for (int d = 0; d < 40; ++d) {
      Outfit o;
      o.label = "dress" + std::to_string(d);
      o.race = d % 4;
      o.hair = (d * 5) % 36;
      o.colour = d % 10;
      o.dress = d;
      o.shoes = d % 30;
      s.frames.push_back(o);
    }
    DrawSheet(master, s, threads).WritePng(ctx.sheetDir / "WearPreview.png");
  }
  {
    Sheet s;
    for (int w = 1; w <= 25; ++w) {
      Outfit o;
      o.label = "wing" + std::to_string(w);
      o.race = w % 4;
      o.hair = (w * 11) % 36;
      o.colour = (w + 4) % 10;
      o.dress = (w * 3) % 40;
      o.shoes = w % 30;
      o.wing = w;
      s.frames.push_back(o);
    }
    for (int b = 1; b <= 25; ++b) {
      Outfit o;
      o.label = "bagL" + std::to_string(b) + " glove" + std::to_string(b);
      o.race = (b + 1) % 4;
      o.hair = (b * 13) % 36;
      o.colour = (b + 2) % 10;
      o.dress = (b * 7) % 40;
      o.shoes = (b * 2) % 30;
      o.bag = b;
      o.glove = b;
      s.frames.push_back(o);
    }
    DrawSheet(master, s, threads).WritePng(ctx.sheetDir / "WearParts.png");
  }
  {
    Sheet s;
    s.columns = 10;
    s.scale = 0.7;
    // Wide enough for the foot that pose 6 lifts out to the side.
    s.view = {196, 860, 380, 150};
    for (int n = 0; n < 30; ++n) {
      Outfit o;
      o.label = "s" + std::to_string(n);
      o.race = n % 4;
      o.dress = 2;  // short, so the legs show
      o.shoes = n;
      o.anim = n % 2 ? "pose6_idle" : "0_idle";
      o.t = n % 2 ? 1.0 : 0;
      s.frames.push_back(o);
    }
    DrawSheet(master, s, threads).WritePng(ctx.sheetDir / "WearShoes.png");
  }
  {
    Sheet s;
    s.columns = 5;
    s.scale = 1.0;
    s.view = {76, 60, 600, 960};
    Outfit a = FullOutfit(0, "", "0_idle", 0);
    a.dress = 0;
    a.shoes = 0;
    Outfit b = FullOutfit(5, "", "pose6_idle", 1.0);
    Outfit c = FullOutfit(8, "", "pose2_idle", 1.0);
    c.wing = 0;
    // Forearms in front of the bodice (the hand skeleton's copies), in a sleeveless dress and
    // in long sleeves.
    Outfit d = FullOutfit(2, "", "pose5_idle", 1.0);
    d.dress = 3;
    d.wing = 0;
    Outfit e = FullOutfit(3, "", "pose9_idle", 1.0);
    e.dress = 14;
    e.wing = 0;
    e.glove = 0;
    s.frames = {a, b, c, d, e};
    DrawSheet(master, s, std::min(threads, 4u)).WritePng(ctx.sheetDir / "WearLarge.png");
  }
  {
    // The animations at their fullest, with long front locks, gloves and long sleeves: the arms
    // must meet the shoulders and come out of the hair as a person's would.
    Sheet s;
    s.columns = 6;
    s.scale = 0.5;
    s.view = {76, 40, 600, 980};
    auto at = [](int i, const char* anim, double t, int dress, int glove) {
      Outfit o = FullOutfit(i, anim, anim, t);
      o.hair = 0;
      o.dress = dress;
      o.glove = glove;
      o.wing = 0;
      return o;
    };
    s.frames = {at(0, "4_jump", 0.5, 0, 8),     at(1, "4_jump", 0.5, 14, 0),
                at(2, "1_twirl", 0.7, 3, 12),   at(3, "3_curtsy", 0.9, 1, 0),
                at(1, "pose3_idle", 1.0, 9, 2), at(2, "pose1_idle", 1.0, 28, 0)};
    DrawSheet(master, s, std::min(threads, 4u)).WritePng(ctx.sheetDir / "WearMotion.png");
  }
  std::printf("artgen:   %-12s %6.2f s\n", "wear preview",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

const bool registered = RegisterPostStep(&WearPreviewStep);

}  // namespace

}  // namespace artgen::wear
