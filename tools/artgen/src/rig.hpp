#pragma once
// The princess rig: one bone tree and one animation set shared by every princess skeleton
// (body, face, hands, the three hair layers, and later dress, shoes, wings, bag, gloves), so all
// layers move together. Also a small builder that writes skeleton files in the
// "princess-skeleton" format (docs/skeleton-format.md).
//
// Spaces: art is drawn in canvas units (752 x 1336, y down) with the princess standing at
// x = 376 and her feet at y = 1000; the skeleton is y up with its root at her feet. Every bone is
// unrotated and unscaled in the setup pose, so a bone's local offsets are plain differences.
#include <string>
#include <string_view>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"

namespace artgen::rig {

inline constexpr double kCentreX = 376;  // canvas x of the princess's middle
inline constexpr double kFeetY = 1000;   // canvas y of her soles

// Canvas point to skeleton space and back.
inline Pt ToSkeleton(Pt c) {
  return {c.x - kCentreX, kFeetY - c.y};
}
inline Pt ToCanvas(Pt s) {
  return {kCentreX + s.x, kFeetY - s.y};
}

struct Bone {
  std::string name;
  std::string parent;  // empty for the root
  Pt world;            // setup position in skeleton space
};
// The shared bone tree, parents first. Bone names of interest to other layers:
//   root, hip, thighR/L, shinR/L, footR/L, skirt, waist, chest, neck, head, eyeR/L, hairU,
//   hairD, hairB, upperArmR/L, foreArmR/L, handR/L, wingR/L, bag.
// "R" is the princess's own right, which is the left of the screen.
const std::vector<Bone>& Bones();
// Setup position of a bone in skeleton space (the root's when unknown).
Pt BoneWorld(std::string_view bone);
// The same in canvas coordinates (handy for drawing parts around their joints).
Pt BoneCanvas(std::string_view bone);

// Names of the shared animations: "0_idle" (looping), the random picks, and "pose1_idle" ...
// "pose10_idle" (each ends on a held frame).
const std::vector<std::string>& AnimationNames();

// The body skeleton draws its arms under the dress and the face. For poses that bring an arm in
// front of the bodice or the face, the hand skeleton (drawn after the front hair) carries front
// copies of the arm pieces: the same drawing on the same bone, in a slot of the hand's long
// skin-tint list, so the game tints it like the body. Each pose shows either the body's piece or
// its front copy; the attachment name is the body slot's name in both skeletons.
struct FrontArm {
  const char* bodySlot;  // the body skeleton's slot, e.g. "armR"
  const char* handSlot;  // its front copy on the hand skeleton, e.g. "handR2"
  const char* bone;
  // The hand skeleton's slot just above the copy for the dress's sleeve on this forearm, and
  // the sleeve's attachment name (as in the dress skins). The hand skeleton has a skin per dress
  // ("dress0" ..) holding that dress's sleeve, so a long sleeve comes forward with the arm.
  const char* sleeveSlot;
  const char* sleeve;
  // The glove's forearm piece: in the glove skeleton (drawn last) only while the forearm is in
  // front, otherwise in the glove-arm skeleton under the front hair; the attachment is named
  // after `gloveSlot` in both.
  const char* gloveSlot;
  const char* gloveBackSlot;
};
const std::vector<FrontArm>& FrontArms();

// An attachment an animation shows from its start (every animation keys each arm piece once, at
// time 0, so switching animations always leaves the arms on the right layer). `attachment`
// empty: the slot shows nothing. A skeleton file gets only the keys of slots it has.
struct SlotKey {
  std::string slot, attachment;
};
// The keys of an animation (empty when unknown).
const std::vector<SlotKey>& SlotKeys(std::string_view animation);
// Whether `animation` shows the body slot's front copy instead of the body's own piece.
bool InFront(std::string_view animation, std::string_view bodySlot);

struct Attachment {
  std::string name;                            // the attachment's name in its skin
  std::string region;                          // atlas region; same as name when empty
  double x = 0, y = 0, width = 1, height = 1;  // centre in the bone's space, size
  double scaleX = 1, scaleY = 1, rotation = 0;
  std::string color;  // "RRGGBBAA"; empty = white
};

// An attachment for an image drawn in canvas coordinates: its centre placed on `bone`.
Attachment Place(std::string name, std::string region, const Cropped& image, std::string_view bone);
// Same for an image of known size whose top-left lies at canvas (x, y).
Attachment PlaceBox(std::string name, std::string region, double x, double y, double width,
                    double height, std::string_view bone);

std::string ColourText(Rgb c);  // "RRGGBBAA"

// Skins other families add to the body skeleton (the shoes "s0".."s29" on the slots "shoeR" and
// "shoeL"): images drawn in canvas coordinates around the setup pose, with the slot and bone
// they go on. Register from your own file:
//   static const bool registered = artgen::rig::RegisterBodySkins(&ShoeSkins);
// The body job calls every provider once, on its own thread.
struct BodySkinPart {
  std::string skin, slot, bone, name;
  Cropped image;
};
using BodySkinProvider = std::vector<BodySkinPart> (*)();
bool RegisterBodySkins(BodySkinProvider provider);
const std::vector<BodySkinProvider>& BodySkinProviders();

// One skeleton file: its atlas, slots and skins. Slots are drawn in the order they are added
// (first = back); skins are kept in order of creation and "default" is always written first.
// Each rig adds its own bones and animations.
class SkeletonFile {
 public:
  explicit SkeletonFile(std::string atlasPath) : atlas_(std::move(atlasPath)) {}
  // `attachment` empty = no setup attachment; `colour` empty = white.
  void AddSlot(std::string name, std::string bone, std::string attachment = {},
               std::string colour = {});
  // Adds an attachment to a skin (created on first use).
  void Add(std::string_view skin, std::string_view slot, Attachment a);
  // Makes sure a skin exists, even without attachments.
  void AddSkin(std::string_view skin);
  bool HasSlot(std::string_view slot) const;

 protected:
  // The file up to its animations: header (format, version, atlas), `bones`, slots, skins.
  Json FileWith(Json bones) const;
  // A bone entry: `offset` from the parent in skeleton space (ignored for the root).
  static Json BoneJson(const std::string& name, const std::string& parent, Pt offset);

 private:
  struct Slot {
    std::string name, bone, attachment, colour;
  };
  struct SkinSlot {
    std::string slot;
    std::vector<Attachment> attachments;
  };
  struct Skin {
    std::string name;
    std::vector<SkinSlot> slots;
  };
  std::string atlas_;
  std::vector<Slot> slots_;
  std::vector<Skin> skins_;
};

// Builds one princess skeleton file.
class SkeletonBuilder : public SkeletonFile {
 public:
  using SkeletonFile::SkeletonFile;
  // The file: the shared bones and animations plus this skeleton's slots and skins.
  Json ToJson() const;
  bool Write(const Context& ctx, std::string_view path) const;
};

}  // namespace artgen::rig
