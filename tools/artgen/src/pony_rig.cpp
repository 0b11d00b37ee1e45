/*
 * Builds the skeleton files of the pony's ten parts around one fixed bone tree and one idle loop.
 * Bones are listed at absolute canvas positions; ToSkeleton turns these into y-up coordinates
 * about the root, and ToJson and Place subtract the parent's or the bone's position to get local
 * offsets. A part adds its own slots and skins through the base class, and Write saves the result.
 * Since bones and animation come from the same tables for every part, a change to either needs all
 * the parts written again, or the layers drift apart.
 */
#include "pony_rig.hpp"

#include <algorithm>

namespace artgen::pony {

std::string SkeletonPath(std::string_view part) {
  return "Sprites/PonyRes/Spine/" + std::string(part) + "_SkeletonData";
}

// Parents must stand before their children, as readers resolve them in one pass. The legs hang
// from the root and not from the body, so the hooves stay on the ground while the body rises and
// sinks.
const std::vector<Bone>& Bones() {
  static const std::vector<Bone> bones = {
      {"root", "", {kRootX, kGroundY}}, {"legBN", "root", {290, 830}},
      {"hoofBN", "legBN", {290, 975}},  {"legBF", "root", {318, 824}},
      {"hoofBF", "legBF", {318, 967}},  {"legFN", "root", {432, 830}},
      {"hoofFN", "legFN", {432, 975}},  {"legFF", "root", {460, 824}},
      {"hoofFF", "legFF", {460, 967}},  {"body", "root", {360, 760}},
      {"tail", "body", {236, 716}},     {"wingF", "body", {322, 684}},
      {"wingN", "body", {336, 692}},    {"neck", "body", {452, 700}},
      {"head", "neck", {490, 566}},     {"earL", "head", {432, 474}},
      {"earR", "head", {548, 474}},     {"eyeL", "head", {450, 566}},
      {"eyeR", "head", {530, 566}},     {"hairD", "head", {470, 506}},
      {"hairU", "head", {490, 471}},    {"horn", "head", {490, 466}},
  };
  return bones;
}

// An unknown name gives the root's position.
Pt BoneCanvas(std::string_view bone) {
  for (const Bone& b : Bones()) {
    if (b.name == bone) return b.canvas;
  }
  return {kRootX, kGroundY};
}

namespace {

Pt ToSkeleton(Pt c) {
  return {c.x - kRootX, kGroundY - c.y};
}

// t is in seconds. For a rotation a is the angle in degrees; otherwise a and b are x and y. b
// defaults to 0, so a scale key must give both, or the bone would be squashed flat.
struct Key {
  double t, a, b = 0;
};
struct Track {
  const char* bone;
  char kind;  // 'r' rotate, 't' translate, 's' scale
  std::vector<Key> keys;
};

// The peaks follow one another, body at 1.5, head at 1.6, hair at 1.7 and 1.8, so the sway runs
// outwards. Child bones add their motion to that of their parents.
const std::vector<Track>& IdleTracks() {
  // A gentle three-second loop: breathing, head and hair sway, a tail swish, wings fanning,
  // an ear twitch and a blink. Every track ends where it starts.
  static const std::vector<Track> tracks = {
      {"body", 't', {{0, 0, 0}, {1.5, 0, 4}, {3, 0, 0}}},
      {"neck", 'r', {{0, 0}, {1.5, 1.5}, {3, 0}}},
      {"head", 'r', {{0, 0}, {1.6, -2.5}, {3, 0}}},
      {"hairU", 'r', {{0, 0}, {1.7, 2}, {3, 0}}},
      {"hairD", 'r', {{0, 0}, {1.8, -3}, {3, 0}}},
      {"tail", 'r', {{0, 0}, {1.0, 7}, {2.0, -3}, {3, 0}}},
      {"wingN", 'r', {{0, 0}, {0.75, 9}, {1.5, 0}, {2.25, 9}, {3, 0}}},
      {"wingF", 'r', {{0, 0}, {0.75, 7}, {1.5, 0}, {2.25, 7}, {3, 0}}},
      {"earL", 'r', {{0, 0}, {1.9, 0}, {2.0, 12}, {2.2, 0}, {3, 0}}},
      {"eyeL", 's', {{0, 1, 1}, {2.3, 1, 1}, {2.38, 1, 0.1}, {2.5, 1, 1}, {3, 1, 1}}},
      {"eyeR", 's', {{0, 1, 1}, {2.3, 1, 1}, {2.38, 1, 0.1}, {2.5, 1, 1}, {3, 1, 1}}},
  };
  return tracks;
}

Json IdleJson() {
  Json anim;
  anim["name"] = kIdle;
  // Must match the time of the last keys in IdleTracks, or the loop would cut them off or pause.
  anim["duration"] = 3;
  Json bones = Json::array();
  for (const Track& t : IdleTracks()) {
    Json keys = Json::array();
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
      const Key& k = t.keys[i];
      Json kj;
      kj["time"] = Round2(k.t);
      if (t.kind == 'r') {
        kj["angle"] = Round2(k.a);
      } else {
        kj["x"] = Round2(k.a);
        kj["y"] = Round2(k.b);
      }
      // Ease in and out between keys, so nothing snaps.
      if (i + 1 < t.keys.size()) kj["curve"] = Json::array({0.42, 0, 0.58, 1});
      keys.push_back(kj);
    }
    Json bj;
    bj["bone"] = t.bone;
    bj[t.kind == 'r' ? "rotate" : t.kind == 't' ? "translate" : "scale"] = keys;
    bones.push_back(bj);
  }
  anim["bones"] = bones;
  return anim;
}

}  // namespace

// The attachment's offset runs from the bone to the image's centre. An 80 x 60 image cropped at
// (300, 600) has its centre at (340, 630); on "body" at (360, 760) that gives x = -20 and y = 130,
// up being positive.
rig::Attachment Place(std::string name, std::string region, const Cropped& image,
                      std::string_view bone) {
  const Pt centre =
      ToSkeleton({image.x + image.image.width() / 2.0, image.y + image.image.height() / 2.0});
  const Pt b = ToSkeleton(BoneCanvas(bone));
  rig::Attachment a;
  a.name = std::move(name);
  a.region = std::move(region);
  a.x = centre.x - b.x;
  a.y = centre.y - b.y;
  a.width = image.image.width();
  a.height = image.image.height();
  return a;
}

Json PartSkeleton::ToJson() const {
  Json bones = Json::array();
  for (const Bone& b : Bones()) {
    // The head at (490, 566) on the neck at (452, 700) becomes the offset (38, 134). A bone
    // without a parent gets zero, which puts the root at the origin.
    const Pt offset =
        b.parent.empty() ? Pt{} : ToSkeleton(b.canvas) - ToSkeleton(BoneCanvas(b.parent));
    bones.push_back(BoneJson(b.name, b.parent, offset));
  }
  Json j = FileWith(std::move(bones));
  j["animations"] = Json::array({IdleJson()});
  return j;
}

bool PartSkeleton::Write(const Context& ctx, std::string_view path) const {
  return WriteJson(ResourceFile(ctx, path, ".json"), ToJson());
}

}  // namespace artgen::pony
