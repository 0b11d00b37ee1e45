#pragma once
// The pony rig: one bone tree and one idle animation shared by the ten part skeletons of the
// pony scene, so every layer moves together when they all play "idle". Art is drawn in canvas
// units (752 x 1336, y down) around the setup pose: the pony stands facing right with its
// hooves on y = 1000, its body side-on and its big head turned to the player. Skeleton space is
// y up with the root on the ground at x = 376 (as the princess rig).
//
// Draw order of the part objects in the scene, back to front:
//   wing_down, tail, hair_down, leg_down, boots_down, leg_up, boots_up, hair_up, horn, wing_up
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "rig.hpp"

namespace artgen::pony {

inline constexpr double kRootX = 376, kGroundY = 1000;

// Part skeleton names, in draw order (the names of the scene's part objects).
inline constexpr std::array<const char*, 10> kParts = {
    "wing_down", "tail",     "hair_down", "leg_down", "boots_down",
    "leg_up",    "boots_up", "hair_up",   "horn",     "wing_up"};
// Resource paths: "Sprites/PonyRes/Spine/<part>_SkeletonData" and the atlas each names.
std::string SkeletonPath(std::string_view part);
inline constexpr char kIdle[] = "idle";

struct Bone {
  std::string name, parent;
  Pt canvas;  // setup position, canvas units
};
// root, body, legFN, legFF, legBN, legBF (near/far, front/back) with hoofFN.. below them,
// neck, head, earN, earF, eyeN, eyeF, hairD, hairU, horn, tail, wingN, wingF.
const std::vector<Bone>& Bones();
Pt BoneCanvas(std::string_view bone);

// An attachment for an image drawn in canvas coordinates, centred on its place, on `bone`.
rig::Attachment Place(std::string name, std::string region, const Cropped& image,
                      std::string_view bone);

// One part skeleton file: the shared bones and animation plus its own slots and skins.
class PartSkeleton : public rig::SkeletonFile {
 public:
  using rig::SkeletonFile::SkeletonFile;
  Json ToJson() const;
  bool Write(const Context& ctx, std::string_view path) const;
};

}  // namespace artgen::pony
