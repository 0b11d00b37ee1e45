#pragma once
// Animations: keyed values over time (docs/skeleton-format.md, "Animation").
#include <optional>
#include <string>
#include <vector>

#include "skeleton/color.hpp"
#include "skeleton/curve.hpp"

namespace skeleton {

class Skeleton;

enum class BoneProperty { kRotate, kTranslate, kScale };

// Keys of one bone property. Rotate keeps one value per key, translate and scale two.
struct BoneTimeline {
  BoneProperty property = BoneProperty::kRotate;
  int bone = 0;
  std::vector<float> times;   // seconds, non-decreasing
  std::vector<float> values;  // 1 or 2 per key
  std::vector<Curve> curves;  // one per key: from that key to the next

  int Stride() const { return property == BoneProperty::kRotate ? 1 : 2; }
  // Value `component` (0 or 1) at `time` seconds.
  float ValueAt(float time, int component) const;
};

struct ColorTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<Color> colors;
  std::vector<Curve> curves;

  Color ValueAt(float time) const;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::optional<std::string>> names;  // empty optional: no attachment
};

// Read-only once loaded; lives as long as its SkeletonData.
class Animation {
 public:
  std::string name;
  float duration = 0;  // seconds
  std::vector<BoneTimeline> boneTimelines;
  std::vector<ColorTimeline> colorTimelines;
  std::vector<AttachmentTimeline> attachmentTimelines;

  // Poses `skeleton` at `time` seconds of playback (0 = start; looped playback may run past
  // the duration). Bone and colour timelines set their values; attachment timelines act on
  // the keys passed since `lastTime` (or, when `lastTime` is negative, on the key in force at
  // `time`). Bones the animation does not key are not touched here.
  void Apply(Skeleton& skeleton, double lastTime, double time, bool loop) const;
};

}  // namespace skeleton
