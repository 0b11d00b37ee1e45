// Family "Makeup": the option images of the make-up scene, one card per option, each showing
// the attachment that option puts on the princess.
//   NewImage/Cheek/BLUSHi (24)      NewImage/Eye/boxi (23)         NewImage/EyeBrow/EYEBROWi (23)
//   NewImage/Eyelash/eyeLashi (23)  NewImage/Mask/MASKi (21)       NewImage/Lip/lipi (38)
//   NewImage/EyeBlush/EYEBLUSHi (24)
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.hpp"
#include "job.hpp"
#include "princess_parts.hpp"

namespace artgen::princess {

namespace {

constexpr int kCard = 150;
// Cards fill their 277-unit row cells but for a small gap; the mask row shows its cards 150
// square, so its pictures stay square.
constexpr int kWideCard = 262;

struct Rect {
  double x, y, w, h;
};

// A card `width` wide showing the canvas area `src` scaled to fill the card's height (a wide
// card shows more of the face around it).
Canvas OptionCard(Rect src, int width, const std::function<void(cairo_t*)>& draw) {
  Canvas card(width, kCard);
  cairo_t* cr = card.cr();
  Card(cr, 0, 0, width, kCard);
  cairo_save(cr);
  cairo_new_path(cr);
  CardInside(cr, 0, 0, width, kCard);
  cairo_clip(cr);
  const double inner = kCard - 24;
  const double s = std::min(inner / src.w, inner / src.h);
  cairo_translate(cr, width / 2.0, kCard / 2.0);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -(src.x + src.w / 2), -(src.y + src.h / 2));
  draw(cr);
  cairo_restore(cr);
  return card;
}

const Rect kFaceArea = {244, 228, 264, 236};
// Both eyes, centred: the wide cards show the pair.
const Rect kEyeArea = {kCX - 64, kEyeY - 74, 128, 128};
const Rect kCheekArea = {kCX - 75, 296, 150, 150};  // both cheeks, close up
const Rect kLipArea = {kCX - 38, kMouthY - 28, 76, 56};

struct Category {
  const char* prefix;  // resource path prefix
  int count;
  Rect area;
  std::function<Features(int)> features;
  int width = kWideCard;
};

const std::vector<Category>& Categories() {
  static const std::vector<Category> cats = {
      {"NewImage/Cheek/BLUSH", kPink, kCheekArea,
       [](int i) {
         Features f;
         f.pink = i;
         return f;
       }},
      {"NewImage/Eye/box", kLenses, kEyeArea,
       [](int i) {
         Features f;
         f.lens = i;
         return f;
       }},
      {"NewImage/EyeBrow/EYEBROW", kBrows, kEyeArea,
       [](int i) {
         Features f;
         f.brow = i;
         return f;
       }},
      {"NewImage/Eyelash/eyeLash", kLashes, kEyeArea,
       [](int i) {
         Features f;
         f.lash = i;
         return f;
       }},
      {"NewImage/Mask/MASK", kMasks, kFaceArea,
       [](int i) {
         Features f;
         f.mask = i;
         f.pink = -1;
         return f;
       },
       kCard},
      {"NewImage/Lip/lip", kLips, kLipArea,
       [](int i) {
         Features f;
         f.lip = i;
         return f;
       }},
      {"NewImage/EyeBlush/EYEBLUSH", kEyeBlush, kEyeArea,
       [](int i) {
         Features f;
         f.eyeBlush = i;
         return f;
       }},
  };
  return cats;
}

void CategoryJob(const Context& ctx, const Category& c) {
  for (int i = 0; i < c.count; ++i) {
    Features f = c.features(i);
    f.faceDetails = false;
    const Canvas card = OptionCard(c.area, c.width, [&](cairo_t* cr) { Head(cr, 0, f); });
    if (!WriteImage(ctx, std::string(c.prefix) + std::to_string(i), card)) {
      throw std::runtime_error(std::string("option image ") + c.prefix);
    }
  }
}

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  for (const Category& c : Categories()) {
    Job j{std::string("makeup ") + c.prefix, [&c](const Context& ctx) { CategoryJob(ctx, c); }, {}};
    const std::string prefix = c.prefix;
    const std::string leaf = prefix.substr(prefix.find_last_of('/') + 1);
    for (int i = 0; i < c.count; ++i) {
      // The path must match the one CategoryJob writes: "NewImage/Lip/lip" with i = 0 gives label
      // "lip0" and path "NewImage/Lip/lip0".
      j.sheet.push_back({"Makeup", leaf + std::to_string(i), prefix + std::to_string(i)});
    }
    jobs.push_back(std::move(j));
  }
  return jobs;
}

const bool registered = RegisterFamily("Makeup", &Jobs);

}  // namespace

}  // namespace artgen::princess
