// Family "Pose": the pose buttons NewImage/Pose/p1 .. p10, each a little princess (in dress 0
// and shoes 0) standing in the held last frame of the rig's "poseN_idle" animation.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dress_designs.hpp"
#include "hair_styles.hpp"
#include "job.hpp"
#include "pose_view.hpp"
#include "princess_parts.hpp"
#include "rig.hpp"
#include "shoes_designs.hpp"

namespace artgen::wear {

namespace {

using princess::Side;

constexpr int kPoses = 10;
constexpr int kHairStyle = 1;  // a shoulder-length bob: it leaves the arms in view

// The princess in the game's layer order: back hair, body, dress, middle hair, face, front
// hair, the arms the pose brings to the front, hands; every part on its bone.
void MiniPrincess(cairo_t* cr, const std::string& anim, const pose::BoneMatrices& bones,
                  const hair::Style& st) {
  const Rgb hairColour = pal::kHair[2].colour;
  auto on = [&](const char* bone, const std::function<void(cairo_t*)>& draw) {
    pose::OnBone(cr, bones, bone, draw);
  };
  // The body's arm piece of slot "armR", "armRU", "armL" or "armLU", drawn on its bone when the
  // pose shows it on that layer (`front`: as the hand skeleton's front copy).
  auto arm = [&](std::string_view slot, bool front) {
    if (rig::InFront(anim, slot) != front) return;
    const Side s = slot[3] == 'R' ? Side::kR : Side::kL;
    const bool upper = slot.size() > 4;
    const std::string bone = (upper ? "upperArm" : "foreArm") + std::string(slot.substr(3, 1));
    on(bone.c_str(), [s, upper](cairo_t* k) {
      if (upper) {
        princess::UpperArm(k, s);
      } else {
        princess::ForeArm(k, s);
      }
    });
  };
  on("hairB", [&](cairo_t* k) { hair::Whole(k, st.back, hairColour); });
  on("shinL", [](cairo_t* k) { princess::Shin(k, Side::kL); });
  on("thighL", [](cairo_t* k) { princess::Thigh(k, Side::kL); });
  on("shinR", [](cairo_t* k) { princess::Shin(k, Side::kR); });
  on("thighR", [](cairo_t* k) { princess::Thigh(k, Side::kR); });
  on("footL", [](cairo_t* k) { Shoe(k, 0, ShoeSide::kL); });
  on("footR", [](cairo_t* k) { Shoe(k, 0, ShoeSide::kR); });
  on("hip", [](cairo_t* k) { princess::Hips(k); });
  arm("armLU", false);
  arm("armRU", false);
  on("chest", [](cairo_t* k) { princess::Torso(k); });
  arm("armL", false);
  arm("armR", false);
  for (const DressPiece& p : DressPieces(0)) on(p.bone.c_str(), p.draw);
  on("hairD", [&](cairo_t* k) { hair::Whole(k, st.middle, hairColour); });
  on("head", [](cairo_t* k) { princess::HeadPreview(k, 0); });
  on("hairU", [&](cairo_t* k) { hair::Whole(k, st.front, hairColour); });
  for (const rig::FrontArm& f : rig::FrontArms()) arm(f.bodySlot, true);
  for (Side s : {Side::kR, Side::kL}) {
    on(s == Side::kR ? "handR" : "handL", [s](cairo_t* k) {
      princess::Hand(k, s, 0);
      princess::Hand(k, s, 1);
    });
  }
}

void PoseJob(const Context& ctx) {
  const hair::Style st = hair::MakeStyle(kHairStyle);
  for (int n = 1; n <= kPoses; ++n) {
    const std::string anim = "pose" + std::to_string(n) + "_idle";
    const pose::BoneMatrices bones = pose::RigPosed(anim, 1.0);
    // A soft spotlight behind her, so the near-white skin reads on the white card.
    const Canvas card = FittedCard(
        kCard, [&](cairo_t* cr) { MiniPrincess(cr, anim, bones, st); }, 10, 1,
        [n](cairo_t* cr) {
          cairo_new_path(cr);
          Circle(cr, kCard / 2.0, kCard / 2.0 - 4, 58);
          SetColour(cr, Tint(n % 2 ? pal::kLilac : pal::kSky, 0.62));
          cairo_fill(cr);
          cairo_new_path(cr);
          Ellipse(cr, kCard / 2.0, kCard - 16, 34, 6);
          SetColour(cr, WithAlpha(Tint(pal::kPink, 0.3), 0.45));
          cairo_fill(cr);
          Sparkle(cr, 26, 34, 6);
          Sparkle(cr, kCard - 28, 50, 5);
        });
    if (!WriteImage(ctx, "NewImage/Pose/p" + std::to_string(n), card)) {
      throw std::runtime_error("pose card " + std::to_string(n));
    }
  }
}

std::vector<Job> Jobs() {
  Job j{"pose cards", &PoseJob, {}};
  for (int n = 1; n <= kPoses; ++n) {
    j.sheet.push_back({"Pose", "p" + std::to_string(n), "NewImage/Pose/p" + std::to_string(n)});
  }
  return {std::move(j)};
}

const bool registered = RegisterFamily("Pose", &Jobs);

}  // namespace

}  // namespace artgen::wear
