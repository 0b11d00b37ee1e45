/*
 * Samples an animation at one moment and writes the result into a skeleton's bones, slot colours
 * and slot attachments. Bone and colour timelines are continuous: Locate picks a key and an eased
 * fraction, and ValueAt blends from there. Attachment timelines are discrete, so Animation::Apply
 * also needs the previous time to know which keys were passed. Key times must ascend, because the
 * lookups are binary searches.
 */
#include "skeleton/animation.hpp"

#include <algorithm>
#include <cmath>

#include "skeleton/skeleton.hpp"

namespace skeleton {

namespace {

// Index of the last key at or before `time`, or -1 when `time` is before the first key.
int KeyBefore(const std::vector<float>& times, double time) {
  // A key exactly at `time` counts as reached: with keys 0, 0.5, 1 and time 0.5 the search stops
  // at index 2 and the result is 1.
  auto it = std::upper_bound(times.begin(), times.end(), time,
                             [](double t, float key) { return t < static_cast<double>(key); });
  return static_cast<int>(it - times.begin()) - 1;
}

// Index of the last key in (from, to], or -1.
int LastKeyIn(const std::vector<float>& times, double from, double to) {
  // Open at `from`, so back-to-back intervals report a key once; the negated test also turns NaN
  // away.
  if (!(to > from)) return -1;
  int i = KeyBefore(times, to);
  return (i >= 0 && static_cast<double>(times[static_cast<size_t>(i)]) > from) ? i : -1;
}

// Key index and fraction towards the next key for a continuous timeline.
struct Segment {
  size_t key;
  float fraction;  // already passed through the key's curve; 0 means "this key's value"
};

// Before the first key and from the last key on, the value is held with fraction 0. ValueAt reads
// key 0 even then, so a timeline needs at least one key.
Segment Locate(const std::vector<float>& times, const std::vector<Curve>& curves, float time) {
  int i = KeyBefore(times, time);
  if (i < 0) return {0, 0};
  size_t k = static_cast<size_t>(i);
  if (k + 1 >= times.size()) return {k, 0};
  float span = times[k + 1] - times[k];
  float fraction = span > 0 ? (time - times[k]) / span : 1;
  return {k, curves[k].Apply(fraction)};
}

float Lerp(float a, float b, float f) {
  return a + (b - a) * f;
}

}  // namespace

float BoneTimeline::ValueAt(float time, int component) const {
  size_t stride = static_cast<size_t>(Stride());
  Segment s = Locate(times, curves, time);
  float v0 = values[s.key * stride + static_cast<size_t>(component)];
  // Must return before key + 1 is read: the last key has no successor.
  if (s.fraction == 0) return v0;
  return Lerp(v0, values[(s.key + 1) * stride + static_cast<size_t>(component)], s.fraction);
}

Color ColorTimeline::ValueAt(float time) const {
  Segment s = Locate(times, curves, time);
  const Color& c0 = colors[s.key];
  if (s.fraction == 0) return c0;
  const Color& c1 = colors[s.key + 1];
  return {Lerp(c0.r, c1.r, s.fraction), Lerp(c0.g, c1.g, s.fraction), Lerp(c0.b, c1.b, s.fraction),
          Lerp(c0.a, c1.a, s.fraction)};
}

void Animation::Apply(Skeleton& skeleton, double lastTime, double time, bool loop) const {
  double d = duration;
  bool wraps = loop && d > 0;
  // With duration 2, time 5 becomes 1 when looping and 2 otherwise.
  double local = wraps ? std::fmod(time, d) : std::min(time, d);
  float t = static_cast<float>(local);

  std::span<Bone> bones = skeleton.bones();
  for (const BoneTimeline& tl : boneTimelines) {
    Bone& bone = bones[static_cast<size_t>(tl.bone)];
    const BoneData& setup = bone.data();
    switch (tl.property) {
      case BoneProperty::kRotate:
        // Computed from the setup pose, not the current value, so repeated calls do not
        // accumulate.
        bone.rotation = setup.rotation + tl.ValueAt(t, 0);
        break;
      case BoneProperty::kTranslate:
        bone.x = setup.x + tl.ValueAt(t, 0);
        bone.y = setup.y + tl.ValueAt(t, 1);
        break;
      case BoneProperty::kScale:
        bone.scaleX = setup.scaleX * tl.ValueAt(t, 0);
        bone.scaleY = setup.scaleY * tl.ValueAt(t, 1);
        break;
    }
  }

  std::span<Slot> slots = skeleton.slots();
  for (const ColorTimeline& tl : colorTimelines) {
    slots[static_cast<size_t>(tl.slot)].color = tl.ValueAt(t);
  }

  if (attachmentTimelines.empty()) return;
  for (const AttachmentTimeline& tl : attachmentTimelines) {
    int key = -1;
    // A negative lastTime marks the first application: show the key in force, or key 0 before any.
    if (lastTime < 0) {
      key = std::max(KeyBefore(tl.times, local), 0);
    } else if (!wraps) {
      key = LastKeyIn(tl.times, std::min(lastTime, d), local);
    } else {
      double cycles = std::floor(time / d) - std::floor(lastTime / d);
      double lastLocal = std::fmod(lastTime, d);
      if (cycles <= 0) {
        key = LastKeyIn(tl.times, lastLocal, local);
      } else {
        // Wrapped: the latest key passed is in this cycle's start, else the previous tail.
        key = KeyBefore(tl.times, local);
        // Duration 2, from 1.5 to 2.5, keys 1 and 1.8: none lies at or before 0.5, but 1.8 was
        // passed before the wrap.
        if (key < 0 && (cycles >= 2 || static_cast<double>(tl.times.back()) > lastLocal)) {
          key = static_cast<int>(tl.times.size()) - 1;
        }
      }
    }
    // No key passed: the slot keeps its attachment, even one set by other code.
    if (key < 0) continue;
    Slot& slot = slots[static_cast<size_t>(tl.slot)];
    const std::optional<std::string>& shown = tl.names[static_cast<size_t>(key)];
    slot.attachment = shown ? skeleton.GetAttachment(tl.slot, *shown) : nullptr;
  }
}

}  // namespace skeleton
