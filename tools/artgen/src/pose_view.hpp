#pragma once
// Posing the princess rig outside the game: bone matrices at a moment of an animation, and
// generated skeleton files read back with their atlases and drawn, for the pose cards and the
// wear previews. Only what the previews need: region attachments, slot and attachment colours,
// linear keys.
#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "atlas.hpp"
#include "draw.hpp"
#include "job.hpp"

namespace artgen::pose {

// Per bone name, the canvas-space matrix that carries a point drawn around the setup pose to
// where the bone has it at time `t` (seconds) of `animation` (empty or unknown: the setup pose).
// `skeleton` is skeleton JSON ("princess-skeleton": bones and animations).
using BoneMatrices = std::map<std::string, cairo_matrix_t>;
BoneMatrices Posed(const Json& skeleton, std::string_view animation, double t);

// The rig's own bones and animations, posed (for drawing parts that are not in a file yet).
BoneMatrices RigPosed(std::string_view animation, double t);

// The attachments `animation` of `skeleton` keys, as in force at time `t`: slot name to
// attachment name ("" for none). Slots it does not key are left out. Merge into a Dressing's
// `attachment` to draw the skeleton as the game shows it while the animation plays.
std::map<std::string, std::string> PosedAttachments(const Json& skeleton,
                                                    std::string_view animation, double t);

// Runs `draw` with the context transformed by bone `bone` of `bones` (identity if unknown).
void OnBone(cairo_t* cr, const BoneMatrices& bones, const std::string& bone,
            const std::function<void(cairo_t*)>& draw);

// How a skeleton is shown: its skin, slot colours and attachment overrides ("" hides a slot).
struct Dressing {
  std::string skin;
  std::map<std::string, Rgb> tint;
  std::map<std::string, std::string> attachment;
};

// A generated skeleton and its atlas pages, read back from the asset root. Not thread-safe; for
// another thread make a Fresh() copy, which shares the parsed data (read-only) and has its own
// pixels and cache of tinted pieces.
class SkeletonView {
 public:
  // False (and `ok()` false) when the file, its atlas or a page cannot be read.
  bool Load(const Context& ctx, const std::string& path);
  bool ok() const { return data_ != nullptr; }
  const Json& json() const;
  // Draws the slots back to front as the game would after a skin change and a setup-pose reset:
  // each slot's setup attachment (or the override), looked up in the skin, then in "default".
  void Draw(cairo_t* cr, const BoneMatrices& bones, const Dressing& dressing) const;
  // A copy with an empty cache (for another thread).
  SkeletonView Fresh() const;

 private:
  struct Region {
    int page = 0, x = 0, y = 0, w = 0, h = 0;
  };
  struct Att {
    std::string region;
    double x = 0, y = 0, rot = 0, sx = 1, sy = 1, w = 1, h = 1;
    Rgb colour = pal::kWhite;
  };
  struct Slot {
    std::string name, bone, attachment;
    Rgb colour = pal::kWhite;
  };
  struct Data {
    Json json;
    std::map<std::string, Region> regions;
    std::vector<Slot> slots;
    std::map<std::string, std::map<std::string, std::map<std::string, Att>>> skins;
    std::map<std::string, Pt> boneSetup;  // canvas position of every bone in the setup pose
  };
  std::shared_ptr<const Data> data_;
  std::vector<Canvas> pages_;
  mutable std::map<std::string, Canvas> tinted_;
};

}  // namespace artgen::pose
