// Every skeleton, atlas and image the dress-up scenes load by name, read back with the game's
// own loaders from the generated asset root.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/artgen_assets.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/atlas.hpp"
#include "skeleton/attachment.hpp"
#include "skeleton/color.hpp"
#include "skeleton/skeleton.hpp"
#include "skeleton/skeleton_loader.hpp"

namespace {

namespace fs = std::filesystem;

using artgen_assets::AssetRoot;
using artgen_assets::Atlas;
using artgen_assets::File;
using artgen_assets::PngSize;
using artgen_assets::Skeleton;
using artgen_assets::Slurp;

// Loads generated skeletons, atlases and pictures by path and checks what the scenes count on:
// slots, skins, animations, tints and picture sizes. The GeneratedSet fixture loads the four
// princess skeletons once and its tests share them read-only; tests that play animations put their
// own Skeleton and AnimationState on top of that data. Several tests compare skeletons with each
// other, because the layers are posed together and must agree on animation names, bones and
// placement. Counters checked after some loops make sure the loops met at least one case of
// interest.
const std::vector<std::string> kFaceTintSlots = {"face",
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

// Make-up slots and the option count of the category that writes them.
const std::vector<std::pair<std::string, int>> kMakeupSlots = {
    {"xoa_lenL", 23},          {"xoa_lenR", 23},          {"xoa_ebL", 23},
    {"xoa_ebR", 23},           {"xoa_eyelashL_down", 23}, {"xoa_eyelashL_up", 23},
    {"xoa_eyelashR_down", 23}, {"xoa_eyelashR_up", 23},   {"xoa_lip_up", 38},
    {"xoa_lip_down", 38},      {"xoa_eye_blushR", 24},    {"xoa_eye_blushL", 24},
    {"xoa_pink", 24}};

const std::string kPrincess = "Sprites/Princess/";
// Suffixes of the hair skin names: style 3 in colour BL is the skin "hair3_BL", and "0" is the
// skin a freshly loaded style shows.
const std::vector<std::string> kHairColours = {"0", "BL", "B", "G", "O", "P", "R", "V", "Y", "BR"};

// Keeps the order of the data, so comparing two of these lists also compares the order of the
// animations.
std::vector<std::string> AnimationNames(const skeleton::SkeletonData& d) {
  std::vector<std::string> names;
  for (const skeleton::Animation& a : d.animations()) names.push_back(a.name);
  return names;
}

// Uses EXPECT, so one run reports every missing slot and not just the first.
void ExpectSlots(const skeleton::SkeletonData& d, const std::vector<std::string>& slots,
                 const std::string& what) {
  for (const std::string& s : slots)
    EXPECT_GE(d.FindSlotIndex(s), 0) << what << " lacks slot " << s;
}

// Looks in the default skin only. The ASSERT leaves just this helper when the slot is missing,
// since a negative index cannot be searched; the calling test carries on.
void ExpectAttachments(const skeleton::SkeletonData& d, const std::string& slot,
                       const std::vector<std::string>& names, const std::string& what) {
  const int index = d.FindSlotIndex(slot);
  ASSERT_GE(index, 0) << what << " lacks slot " << slot;
  for (const std::string& n : names) {
    EXPECT_NE(d.defaultSkin().Find(index, n), nullptr)
        << what << " slot " << slot << " lacks " << n;
  }
}

// Shared by the face skeleton and the single-piece princess, which must both offer the full set of
// make-up slots and options.
void ExpectMakeup(const skeleton::SkeletonData& d, const std::string& what) {
  ExpectSlots(d, kFaceTintSlots, what);
  for (const auto& [slot, count] : kMakeupSlots) {
    // The option count is a lower limit, so a slot may hold further attachments.
    EXPECT_GE(d.DefaultSkinAttachments(slot).size(), static_cast<std::size_t>(count))
        << what << " slot " << slot;
  }
  // The race table's eyebrows.
  ExpectAttachments(d, "xoa_ebR", {"ebR0", "ebR6", "ebR7"}, what);
  ExpectAttachments(d, "xoa_ebL", {"ebL0", "ebL6", "ebL7"}, what);
}

// Loading happens once for the whole suite, not once per test. The pointers are to const data, so
// no test can change what the next one sees; anything that moves needs a Skeleton instance of its
// own.
class GeneratedSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    body_ = Skeleton(kPrincess + "body_SkeletonData");
    face_ = Skeleton(kPrincess + "face_SkeletonData");
    hand_ = Skeleton(kPrincess + "hand_SkeletonData");
    single_ = Skeleton(kPrincess + "princess_SkeletonData");
  }
  static void TearDownTestSuite() {
    body_.reset();
    face_.reset();
    hand_.reset();
    single_.reset();
  }
  // Static because SetUpTestSuite runs before any test object exists. A failed load leaves a null
  // here, so each test asserts the ones it uses before dereferencing them.
  static std::shared_ptr<const skeleton::SkeletonData> body_, face_, hand_, single_;
};
std::shared_ptr<const skeleton::SkeletonData> GeneratedSet::body_, GeneratedSet::face_,
    GeneratedSet::hand_, GeneratedSet::single_;

TEST_F(GeneratedSet, PrincessSkeletonsLoadWithTheirSlots) {
  ASSERT_NE(body_, nullptr);
  ASSERT_NE(face_, nullptr);
  ASSERT_NE(hand_, nullptr);
  ASSERT_NE(single_, nullptr);
  ExpectSlots(*body_,
              {"body", "body2", "armRU", "armLU", "armR", "armL", "legR1", "legR2", "legL1",
               "legL2", "shoeR", "shoeL"},
              "body");
  ExpectSlots(*hand_,
              {"handL", "handL1", "handL2", "handL3", "handL4", "handR", "handR1", "handR2",
               "handR3", "handR4"},
              "hand");
  ExpectMakeup(*face_, "face");
  ExpectMakeup(*single_, "single");
  ExpectSlots(*single_, {"body", "hair", "xoa_headband"}, "single");
  ExpectAttachments(*single_, "xoa_headband", {"headband0", "headband1", "headband2"}, "single");
  // Everything the restore tints or sets must start visible.
  for (const char* slot : {"face", "n", "earL", "earR", "xoa_lip_up", "xoa_lip_down"}) {
    const int i = face_->FindSlotIndex(slot);
    ASSERT_GE(i, 0);
    // An empty attachment name in the setup pose would mean that the slot starts with nothing in
    // it.
    EXPECT_FALSE(face_->slots()[static_cast<std::size_t>(i)].attachmentName.empty()) << slot;
  }
}

// Takes the body's animation list as the reference and holds the face, the hand, the single
// princess and all hair layers against it, so that one animation name can be played on every
// layer.
TEST_F(GeneratedSet, EverySkeletonKnowsTheBodyAnimations) {
  ASSERT_NE(body_, nullptr);
  const std::vector<std::string> names = AnimationNames(*body_);
  ASSERT_NE(body_->FindAnimation("0_idle"), nullptr);
  for (int p = 1; p <= 10; ++p) {
    const skeleton::Animation* pose = body_->FindAnimation("pose" + std::to_string(p) + "_idle");
    ASSERT_NE(pose, nullptr) << p;
    EXPECT_GT(pose->duration, 0.f);
  }
  EXPECT_GE(names.size(), 15u) << "idle, ten poses and at least four more";
  std::vector<std::shared_ptr<const skeleton::SkeletonData>> others = {face_, hand_, single_};
  // 36 styles with three layers each add 108 skeletons to the three princess ones.
  for (int s = 0; s < 36; ++s) {
    for (const char* layer : {"U", "B", "D"}) {
      others.push_back(Skeleton("Sprites/Spine/HairDress/03_hair" + std::string(layer) +
                                std::to_string(s) + "_SkeletonData"));
    }
  }
  for (const auto& d : others) {
    ASSERT_NE(d, nullptr);
    // Vector equality demands the same names in the same order, with none added and none left out.
    EXPECT_EQ(AnimationNames(*d), names) << d->atlasPath();
  }
}

// The body draws its forearms under the dress and the face; poses that bring a forearm in front
// show the hand skeleton's copy instead (a slot of the hand's long tint list).
struct ForearmLayers {
  const char* body;   // the body skeleton's slot
  const char* front;  // the hand skeleton's slot with the front copy
};
// In both skeletons the attachment itself carries the body slot's name: the front copy in slot
// "handR2" is found as "armR".
const ForearmLayers kForearms[] = {{"armR", "handR2"}, {"armL", "handL2"}};

// A slot that does not exist counts as showing nothing, the same as one with no attachment.
bool Shows(skeleton::Skeleton& s, const char* slot) {
  const skeleton::Slot* found = s.FindSlot(slot);
  return found != nullptr && found->attachment != nullptr;
}

// Plays every ordered pair of animations, including each one after itself, on the body and the
// hand together and compares the two after the second. With 15 animations that makes 225 pairs.
TEST_F(GeneratedSet, EveryAnimationDrawsEachForearmOnExactlyOneLayer) {
  ASSERT_NE(body_, nullptr);
  ASSERT_NE(hand_, nullptr);
  // Created once and kept through all the pairs on purpose: whatever an animation leaves behind
  // must still be there when the next one starts.
  skeleton::Skeleton body(body_), hand(hand_);
  skeleton::AnimationState bodyState(body_), handState(hand_);
  // Puts both skeletons into the same animation, moves it on by half a second and writes the pose
  // into the slots. Apply has to follow Update, or the slots would show the earlier time. A failed
  // ASSERT ends only this lambda, not the loops around it.
  auto play = [&](const std::string& name) {
    ASSERT_NE(bodyState.SetAnimation(0, name, false), nullptr) << name;
    ASSERT_NE(handState.SetAnimation(0, name, false), nullptr) << name;
    bodyState.Update(0.5f);
    handState.Update(0.5f);
    bodyState.Apply(body);
    handState.Apply(hand);
  };
  // Each animation after each other one, as the pose scene plays them without a reset in
  // between: a pose that brings an arm forward must not leave it there for the next.
  const std::vector<std::string> names = AnimationNames(*body_);
  int inFront = 0;
  for (const std::string& before : names) {
    for (const std::string& now : names) {
      play(before);
      play(now);
      for (const ForearmLayers& f : kForearms) {
        const bool back = Shows(body, f.body), front = Shows(hand, f.front);
        // Two unequal bools mean exactly one of them is true, so this catches a forearm drawn
        // twice as well as one that has vanished.
        EXPECT_NE(back, front) << before << " then " << now << ": " << f.body;
        // Without this count the test would also pass if the body always drew both forearms and
        // the front copies never appeared.
        inFront += front ? 1 : 0;
      }
      // The other scenes (the bag scene's random picks) tint only the short hand list.
      if (now.rfind("pose", 0) != 0) {
        for (const char* slot : {"handL2", "handL3", "handL4", "handR2", "handR3", "handR4"}) {
          EXPECT_FALSE(Shows(hand, slot)) << before << " then " << now << ": " << slot;
        }
      }
    }
  }
  EXPECT_GT(inFront, 0) << "no pose brings a forearm in front of the bodice";
}

// A dress's long sleeve comes forward with the forearm: the hand skeleton, wearing the dress's
// skin as the restore puts it on, shows in a front pose exactly the sleeve the dress skeleton
// has on that forearm; in the idle, or in a dress without forearm sleeves, it shows none.
TEST_F(GeneratedSet, FrontForearmsWearTheDresssSleeves) {
  ASSERT_NE(hand_, nullptr);
  const auto dress = Skeleton(kPrincess + "dress_SkeletonData");
  ASSERT_NE(dress, nullptr);
  struct Sleeve {
    const char* dressSlot;
    const char* handSlot;
    const char* attachment;
  };
  // Each row ties a sleeve slot of the dress skeleton to its counterpart on the hand. The
  // attachment name is looked up on the dress side only; the hand side is judged by what its slot
  // shows after the pose.
  const Sleeve sleeves[] = {{"dressSleeveR", "handSleeveR", "sleeveR"},
                            {"dressSleeveL", "handSleeveL", "sleeveL"}};
  int withSleeves = 0;
  for (int n = 0; n < 40; ++n) {
    const std::string skin = "dress" + std::to_string(n);
    // A new hand for each dress, so that no sleeve of the previous skin can still be in a slot.
    skeleton::Skeleton hand(hand_);
    ASSERT_TRUE(hand.SetSkin(skin)) << skin;
    skeleton::AnimationState state(hand_);
    // The front pose comes first and the idle second on the same skeleton, so the idle has to take
    // the sleeve away again and not merely fail to add it.
    for (const char* anim : {"pose5_idle", "0_idle"}) {
      ASSERT_NE(state.SetAnimation(0, anim, false), nullptr) << anim;
      state.Update(0.5f);
      state.Apply(hand);
      for (const Sleeve& sl : sleeves) {
        const skeleton::Skin* worn = dress->FindSkin(skin);
        ASSERT_NE(worn, nullptr) << skin;
        const skeleton::Attachment* onDress =
            worn->Find(dress->FindSlotIndex(sl.dressSlot), sl.attachment);
        const skeleton::Slot* shown = hand.FindSlot(sl.handSlot);
        ASSERT_NE(shown, nullptr) << sl.handSlot;
        // Two cases call for an empty slot: the idle, whatever the dress, and a dress that has no
        // sleeve on this forearm.
        if (std::string(anim) == "0_idle" || onDress == nullptr) {
          EXPECT_EQ(shown->attachment, nullptr) << skin << " " << anim << " " << sl.handSlot;
          continue;
        }
        ASSERT_NE(shown->attachment, nullptr) << skin << " " << sl.handSlot;
        withSleeves += 1;
        const auto& a = static_cast<const skeleton::RegionAttachment&>(*onDress).placement();
        const auto& b =
            static_cast<const skeleton::RegionAttachment&>(*shown->attachment).placement();
        // Compared without tolerance: both skeletons must hold identical numbers, or the sleeve
        // would shift when it changes layers.
        EXPECT_EQ(a.x, b.x) << skin;
        EXPECT_EQ(a.y, b.y) << skin;
        EXPECT_EQ(a.width, b.width) << skin;
        EXPECT_EQ(a.height, b.height) << skin;
        // The bones are compared by name, since the same bone may have a different index in each
        // skeleton. Equal placements only match on screen if both hang on the same bone.
        EXPECT_EQ(
            dress
                ->bones()[static_cast<std::size_t>(
                    dress->slots()[static_cast<std::size_t>(dress->FindSlotIndex(sl.dressSlot))]
                        .bone)]
                .name,
            hand_
                ->bones()[static_cast<std::size_t>(
                    hand_->slots()[static_cast<std::size_t>(hand_->FindSlotIndex(sl.handSlot))]
                        .bone)]
                .name);
      }
    }
  }
  EXPECT_GT(withSleeves, 0) << "no dress has a forearm sleeve";
}

// The pixels of a region as stored on its atlas page.
std::vector<std::uint32_t> RegionPixels(const std::string& atlasPath,
                                        const skeleton::Attachment& a) {
  // The page's file name is relative to the directory that holds the atlas JSON.
  const fs::path page = File(atlasPath, ".json").parent_path() / a.page().file;
  cairo_surface_t* s = cairo_image_surface_create_from_png(page.c_str());
  // Stays empty when the page cannot be read. Two unreadable pages would therefore compare equal,
  // which is why the caller also checks that the list is not empty.
  std::vector<std::uint32_t> out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    const skeleton::AtlasRegion& r = a.region();
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = r.y; y < r.y + r.height; ++y) {
      // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      out.insert(out.end(), row + r.x, row + r.x + r.width);
    }
  }
  cairo_surface_destroy(s);
  return out;
}

// Compares each forearm with its front copy in every respect that affects the drawing: bone,
// placement, colour, storage on the page and finally the pixels. A difference in one of them would
// make the arm jump or change its look as it comes forward.
TEST_F(GeneratedSet, FrontForearmsAreTheBodysOwnForearms) {
  ASSERT_NE(body_, nullptr);
  ASSERT_NE(hand_, nullptr);
  for (const ForearmLayers& f : kForearms) {
    const int backSlot = body_->FindSlotIndex(f.body), frontSlot = hand_->FindSlotIndex(f.front);
    ASSERT_GE(backSlot, 0) << f.body;
    ASSERT_GE(frontSlot, 0) << f.front;
    // Same bone, and no setup attachment: only the poses show it.
    EXPECT_EQ(body_->bones()[static_cast<std::size_t>(body_->slots()[backSlot].bone)].name,
              hand_->bones()[static_cast<std::size_t>(hand_->slots()[frontSlot].bone)].name);
    EXPECT_TRUE(hand_->slots()[static_cast<std::size_t>(frontSlot)].attachmentName.empty());
    // Both lookups use the body slot's name, because the front copy keeps it as its attachment
    // name.
    const skeleton::Attachment* back = body_->defaultSkin().Find(backSlot, f.body);
    const skeleton::Attachment* front = hand_->defaultSkin().Find(frontSlot, f.body);
    ASSERT_NE(back, nullptr) << f.body;
    ASSERT_NE(front, nullptr) << f.front;
    // These checks must stay ahead of the static casts below, which are only valid for region
    // attachments.
    ASSERT_EQ(back->type(), skeleton::AttachmentType::kRegion);
    ASSERT_EQ(front->type(), skeleton::AttachmentType::kRegion);
    const auto& b = static_cast<const skeleton::RegionAttachment&>(*back).placement();
    const auto& c = static_cast<const skeleton::RegionAttachment&>(*front).placement();
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.rotation, c.rotation);
    EXPECT_EQ(b.scaleX, c.scaleX);
    EXPECT_EQ(b.scaleY, c.scaleY);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, c.height);
    EXPECT_EQ(back->color(), front->color());
    // The same picture, so the game's skin tint turns both the same colour.
    EXPECT_EQ(back->region().rotated, front->region().rotated);
    const std::vector<std::uint32_t> bp = RegionPixels(kPrincess + "body_Atlas", *back);
    const std::vector<std::uint32_t> fp = RegionPixels(kPrincess + "hand_Atlas", *front);
    EXPECT_FALSE(bp.empty());
    // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would try to print the pixel
    // values.
    EXPECT_TRUE(bp == fp) << f.body << " and its front copy differ";
  }
}

// Opens all 108 layer skeletons and looks for ten colour skins in each, 1080 skins in total, so
// that a colour can be set on all three layers of a style without checking for gaps.
TEST(HairSet, EveryStyleHasThreeLayersWithEveryColourSkin) {
  for (int s = 0; s < 36; ++s) {
    for (const char* layer : {"U", "B", "D"}) {
      const std::string path = "Sprites/Spine/HairDress/03_hair" + std::string(layer) +
                               std::to_string(s) + "_SkeletonData";
      const auto d = Skeleton(path);
      ASSERT_NE(d, nullptr) << path;
      for (const std::string& c : kHairColours) {
        EXPECT_NE(d->FindSkin("hair" + std::to_string(s) + "_" + c), nullptr) << path << " " << c;
      }
    }
    const auto size = PngSize(File("Sprites/Spine/HairDress/03_hairU" + std::to_string(s), ".png"));
    EXPECT_GT(size.first, 0) << "style button " << s;
  }
}

TEST(HairSet, StyleButtonsAreOneCardStoredOnTheirSideWhereTheSceneTurnsThem) {
  // The hair scene turns these buttons by -90 degrees; all the others stand as stored.
  const std::vector<int> turned = {2, 3, 6, 9, 11, 21, 22, 35};
  // Style 0 is not among the turned ones, so its card serves as the reference size.
  const auto upright = PngSize(File("Sprites/Spine/HairDress/03_hairU0", ".png"));
  ASSERT_GT(upright.second, upright.first) << "the cards stand upright";
  for (int s = 0; s < 36; ++s) {
    const auto size = PngSize(File("Sprites/Spine/HairDress/03_hairU" + std::to_string(s), ".png"));
    const bool onSide = std::find(turned.begin(), turned.end(), s) != turned.end();
    // A turned card has width and height swapped: if the upright card were 150 x 200, style 2
    // would have to be 200 x 150.
    const std::pair<int, int> want = onSide ? std::pair{upright.second, upright.first} : upright;
    EXPECT_EQ(size, want) << "style button " << s;
  }
}

TEST(HairSet, ColourSkinsTintTheSameDrawing) {
  // The colour ids of the hair wheel, with the colours the art direction gives them.
  const std::vector<std::pair<std::string, std::string>> colours = {
      {"BL", "3B2A2AFF"}, {"B", "8A5A3CFF"}, {"G", "6CC58AFF"},
      {"O", "F39B4BFF"},  {"P", "F48FB8FF"}, {"R", "D9463FFF"},
      {"V", "9B6BD8FF"},  {"Y", "F5D76EFF"}, {"BR", "C68E5BFF"}};
  // The first, a middle and the last of the 36 styles stand for the rest.
  for (int s : {0, 17, 35}) {
    const auto d =
        Skeleton("Sprites/Spine/HairDress/03_hairU" + std::to_string(s) + "_SkeletonData");
    ASSERT_NE(d, nullptr);
    const int slot = d->FindSlotIndex("hairU");
    ASSERT_GE(slot, 0);
    // The "0" skin is the yardstick: each colour skin must point at the same atlas path and differ
    // from the others only through its tint.
    const skeleton::Attachment* first =
        d->FindSkin("hair" + std::to_string(s) + "_0")->Find(slot, "hair");
    ASSERT_NE(first, nullptr);
    for (const auto& [id, hex] : colours) {
      const skeleton::Skin* skin = d->FindSkin("hair" + std::to_string(s) + "_" + id);
      ASSERT_NE(skin, nullptr) << id;
      const skeleton::Attachment* a = skin->Find(slot, "hair");
      ASSERT_NE(a, nullptr) << id;
      EXPECT_EQ(a->path(), first->path()) << "one drawing for every colour";
      EXPECT_EQ(a->color(), *skeleton::ParseColor(hex)) << s << " " << id;
    }
  }
}

TEST(HairSet, FrontLayerShowsHairInItsFirstSkin) {
  // A freshly loaded style shows "hairS_0": its front layer must draw something.
  for (int s = 0; s < 36; ++s) {
    const auto d =
        Skeleton("Sprites/Spine/HairDress/03_hairU" + std::to_string(s) + "_SkeletonData");
    ASSERT_NE(d, nullptr);
    const skeleton::Skin* skin = d->FindSkin("hair" + std::to_string(s) + "_0");
    ASSERT_NE(skin, nullptr);
    bool any = false;
    for (const skeleton::SlotData& slot : d->slots()) {
      // A slot without a setup attachment starts out empty, so it cannot be what makes the style
      // visible.
      if (slot.attachmentName.empty()) continue;
      // The style's own skin is tried first and the default skin second; a hit in either one is
      // enough.
      any = any || skin->Find(slot.index, slot.attachmentName) != nullptr ||
            d->defaultSkin().Find(slot.index, slot.attachmentName) != nullptr;
    }
    EXPECT_TRUE(any) << s;
  }
}

// Holds the six face atlases against the region that the face skeleton was built with. The
// untrimmed sizes are compared, since trimming may leave each face a different stored size.
TEST_F(GeneratedSet, FaceAtlasesMatchTheFaceAttachment) {
  ASSERT_NE(face_, nullptr);
  const int slot = face_->FindSlotIndex("face");
  ASSERT_GE(slot, 0);
  const skeleton::Attachment* a = face_->defaultSkin().Find(slot, "face");
  ASSERT_NE(a, nullptr);
  for (int n = 0; n < 6; ++n) {
    const auto atlas = Atlas("Sprites/ReplaceImage/face" + std::to_string(n) + "_Atlas");
    ASSERT_NE(atlas, nullptr) << n;
    const skeleton::AtlasRegion* r = atlas->FindRegion("face");
    ASSERT_NE(r, nullptr) << n;
    // Re-pointing the attachment keeps its size: every face must be drawn in the same box
    // (whatever each face's trimmed part is).
    EXPECT_EQ(r->originalWidth, a->region().originalWidth) << n;
    EXPECT_EQ(r->originalHeight, a->region().originalHeight) << n;
    EXPECT_GT(PngSize(File("NewImage/Face/face" + std::to_string(n), ".png")).first, 0) << n;
  }
}

TEST(OptionImages, EveryMakeupOptionHasItsCard) {
  struct Category {
    std::string prefix;
    int count;
  };
  const std::vector<Category> categories = {
      {"NewImage/Cheek/BLUSH", 24},      {"NewImage/Eye/box", 23},
      {"NewImage/EyeBrow/EYEBROW", 23},  {"NewImage/Eyelash/eyeLash", 23},
      {"NewImage/Mask/MASK", 21},        {"NewImage/Lip/lip", 38},
      {"NewImage/EyeBlush/EYEBLUSH", 24}};
  // The seven categories add up to 176 cards, numbered from 0 within each prefix: the cheek cards
  // run from BLUSH0 to BLUSH23.
  for (const Category& c : categories) {
    for (int i = 0; i < c.count; ++i) {
      const auto size = PngSize(File(c.prefix + std::to_string(i), ".png"));
      // The scene sizes these buttons to the image's own pixels, as wide as the row's cells
      // but for a gap; the mask row shows its cards 150 x 150, so they stay square.
      const bool mask = c.prefix == "NewImage/Mask/MASK";
      EXPECT_EQ(size, std::make_pair(mask ? 150 : 262, 150)) << c.prefix << i;
    }
  }
}

// Covers the four princess atlases and one atlas per hair style; its name has no layer letter,
// unlike the skeletons of the three layers.
TEST(Atlases, PagesStayWithinTheLimit) {
  std::vector<std::string> paths = {kPrincess + "body_Atlas", kPrincess + "face_Atlas",
                                    kPrincess + "hand_Atlas", kPrincess + "princess_Atlas"};
  for (int s = 0; s < 36; ++s)
    paths.push_back("Sprites/Spine/HairDress/03_hair" + std::to_string(s) + "_Atlas");
  for (const std::string& p : paths) {
    const auto atlas = Atlas(p);
    ASSERT_NE(atlas, nullptr) << p;
    for (const skeleton::AtlasPage& page : atlas->pages()) {
      EXPECT_LE(page.width, 2048) << p;
      EXPECT_LE(page.height, 2048) << p;
      // Reads the size from the PNG itself, because region coordinates only fit if the page size
      // in the JSON is the picture's real one.
      const auto size = PngSize(File(p, ".json").parent_path() / page.file);
      EXPECT_EQ(size, std::make_pair(page.width, page.height)) << p << " " << page.file;
    }
  }
}

}  // namespace

namespace {

// Opaque pixels of pure black (premultiplied, so any alpha) in one PNG.
int PureBlackPixels(const fs::path& file) {
  // Cairo returns a surface even when the file cannot be read, so it must be destroyed either way;
  // an unreadable file counts as 0 black pixels.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  int found = 0;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = row[x];
        // Faint pixels are left out because premultiplying darkens them: a channel of 59 at alpha
        // 2 is stored as 59 * 2 / 255, which rounds to 0 and would look black.
        if ((p >> 24) >= 200 && (p & 0xFFFFFFu) == 0) ++found;
      }
    }
  }
  cairo_surface_destroy(png);
  return found;
}

}  // namespace

// Goes through every PNG below the asset root, whichever scene it belongs to, so new pictures are
// covered without being listed here.
TEST(ArtLook, NoPictureHasPureBlack) {
  // The darkest tones are the outline and the dark hair, never #000000.
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(AssetRoot())) {
    if (e.path().extension() != ".png") continue;
    ++files;
    EXPECT_EQ(PureBlackPixels(e.path()), 0) << e.path();
  }
  // An empty or half-filled asset root would pass the loop without a single complaint, so a
  // minimum number of pictures is required.
  EXPECT_GT(files, 100);
}
