/*
 * Holds the rig's bone table and its hand-keyed animations, and turns them, together with slots
 * and skins added by the caller, into skeleton JSON. Bones are stored as absolute setup positions
 * with y upwards; parent offsets are worked out only on writing, and canvas boxes become
 * attachment offsets from a bone. An animation also names the arms it shows in front, from which
 * KeysOf derives the attachment keys used by both the writer and the lookups. The bone and
 * animation tables are built on first use and stay constant, so references to them remain valid.
 * Slots must be added before ToJson runs, because it drops keys for slots it does not find.
 */
#include "rig.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace artgen::rig {

// Each position is absolute, not relative to the parent, so moving a joint here leaves its
// children in place and changes their written offsets instead. Parents stand before their
// children, and ToJson keeps this order, so a reader can resolve parents in one pass.
const std::vector<Bone>& Bones() {
  static const std::vector<Bone> bones = {
      {"root", "", {0, 0}},
      {"hip", "root", {0, 380}},
      {"thighR", "hip", {-30, 372}},
      {"shinR", "thighR", {-32, 200}},
      {"footR", "shinR", {-33, 32}},
      {"thighL", "hip", {30, 372}},
      {"shinL", "thighL", {32, 200}},
      {"footL", "shinL", {33, 32}},
      {"skirt", "hip", {0, 410}},
      {"waist", "hip", {0, 400}},
      {"chest", "waist", {0, 470}},
      {"wingR", "chest", {-20, 480}},
      {"wingL", "chest", {20, 480}},
      {"neck", "chest", {0, 530}},
      {"head", "neck", {0, 556}},
      {"hairB", "head", {0, 700}},
      {"hairD", "head", {0, 650}},
      {"hairU", "head", {0, 700}},
      {"eyeR", "head", {-56, 665}},
      {"eyeL", "head", {56, 665}},
      {"upperArmR", "chest", {-66, 522}},
      {"foreArmR", "upperArmR", {-80, 425}},
      {"handR", "foreArmR", {-88, 340}},
      {"upperArmL", "chest", {66, 522}},
      {"foreArmL", "upperArmL", {80, 425}},
      {"handL", "foreArmL", {88, 340}},
  };
  return bones;
}

Pt BoneWorld(std::string_view bone) {
  for (const Bone& b : Bones()) {
    if (b.name == bone) return b.world;
  }
  // An unknown name gives a default point, which a caller cannot tell from the root's own
  // position.
  return {};
}

Pt BoneCanvas(std::string_view bone) {
  return ToCanvas(BoneWorld(bone));
}

namespace {

// The curve of a key shapes the stretch from that key to the next one, not the way into it.
enum class Curve { kLinear, kEase, kEaseOut, kEaseIn };

// Values are relative to the setup pose: 0 is neutral for rotation and translation, 1 for scale.
// Times are in seconds and must rise within a track.
struct Key {
  double t;
  double a, b;  // rotate: a degrees; translate / scale: (a, b)
  Curve curve = Curve::kEase;
};

struct Track {
  std::string bone;
  char kind;  // 'r' rotate, 't' translate, 's' scale
  std::vector<Key> keys;
};

struct Anim {
  std::string name;
  double duration;
  std::vector<Track> tracks;
  // The names must equal a FrontArm's bodySlot, such as "armR"; KeysOf ignores any other name
  // without a message.
  std::vector<std::string> front = {};  // body slots of FrontArms() shown by their front copies
};

// The second value of each key is unused for a rotation and is not written to the file.
Track R(std::string bone, std::vector<Key> keys) {
  return {std::move(bone), 'r', std::move(keys)};
}
Track T(std::string bone, std::vector<Key> keys) {
  return {std::move(bone), 't', std::move(keys)};
}
Track S(std::string bone, std::vector<Key> keys) {
  return {std::move(bone), 's', std::move(keys)};
}

// A gentle there-and-back rotation ending where it began (loops seamlessly).
Track Sway(std::string bone, double duration, double angle, double peak = 0.5) {
  // The peak is a fraction of the duration. For the right forearm in Idle, 4 s and 0.55 put the -2
  // degrees at 2.2 s, a little after the chest's peak at 2 s, so the forearm trails the breath.
  return R(std::move(bone), {{0, 0, 0}, {duration * peak, angle, 0}, {duration, 0, 0}});
}

Anim Idle() {
  const double d = 4.0;
  Anim a{"0_idle", d, {}};
  // Chest and hip peak together at half time as one breath. Left and right limbs get opposite
  // signs to move as mirror images, and each track ends on its first value so that the loop has no
  // jump.
  a.tracks = {
      S("chest", {{0, 1, 1}, {d / 2, 1.012, 1.022}, {d, 1, 1}}),
      T("hip", {{0, 0, 0}, {d / 2, 0, 2.5}, {d, 0, 0}}),
      Sway("head", d, 1.6),
      Sway("upperArmR", d, -2.5),
      Sway("upperArmL", d, 2.5),
      Sway("foreArmR", d, -2, 0.55),
      Sway("foreArmL", d, 2, 0.55),
      Sway("hairB", d, -1.4, 0.55),
      Sway("hairD", d, 1.0, 0.55),
      Sway("hairU", d, 0.5, 0.5),
      Sway("wingR", d, 5),
      Sway("wingL", d, -5),
      S("skirt", {{0, 1, 1}, {d / 2, 1.012, 1}, {d, 1, 1}}),
  };
  // A blink a little after the middle: shut quickly, open a touch slower.
  for (const char* eye : {"eyeR", "eyeL"}) {
    // The height falls to 0.08 within 0.07 s and comes back in 0.12 s. The key at 2.9 repeats the
    // open value; without it the eye would close slowly from time 0. The ease-out sits on the shut
    // key because it shapes the opening that follows.
    a.tracks.push_back(S(eye, {{0, 1, 1, Curve::kLinear},
                               {2.9, 1, 1, Curve::kLinear},
                               {2.97, 1, 0.08, Curve::kEaseOut},
                               {3.09, 1, 1, Curve::kLinear},
                               {d, 1, 1, Curve::kLinear}}));
  }
  return a;
}

// A twirl seen from the front: she rises on her toes, sways her upper body one way and the
// other with the arms held out, and the skirt flares and swings against the sway. No flip
// through zero width: the body keeps its shape all the way.
Anim Twirl() {
  const double d = 1.4;
  Anim a{"1_twirl", d, {}};
  // The beats are quarters of 1.4 s: 0.35, 0.7 and 1.05. The waist turns -6, 6, -3 while skirt,
  // hair and head take the opposite sign at the same times. A negative angle lifts the right arm
  // outwards, a positive one the left.
  a.tracks = {
      T("hip", {{0, 0, 0}, {0.3, 0, 10}, {1.05, 0, 10}, {d, 0, 0}}),
      R("waist", {{0, 0, 0}, {0.35, -6, 0}, {0.7, 6, 0}, {1.05, -3, 0}, {d, 0, 0}}),
      R("upperArmR", {{0, 0, 0}, {0.3, -72, 0}, {1.05, -72, 0}, {d, 0, 0}}),
      R("upperArmL", {{0, 0, 0}, {0.3, 72, 0}, {1.05, 72, 0}, {d, 0, 0}}),
      R("foreArmR", {{0, 0, 0}, {0.3, -22, 0}, {1.05, -22, 0}, {d, 0, 0}}),
      R("foreArmL", {{0, 0, 0}, {0.3, 22, 0}, {1.05, 22, 0}, {d, 0, 0}}),
      S("skirt", {{0, 1, 1}, {0.35, 1.14, 0.96}, {0.7, 1.2, 0.94}, {1.05, 1.1, 0.97}, {d, 1, 1}}),
      R("skirt", {{0, 0, 0}, {0.35, 4, 0}, {0.7, -4, 0}, {1.05, 2, 0}, {d, 0, 0}}),
      R("hairB", {{0, 0, 0}, {0.35, 6, 0}, {0.7, -6, 0}, {1.05, 3, 0}, {d, 0, 0}}),
      R("hairD", {{0, 0, 0}, {0.35, 4, 0}, {0.7, -4, 0}, {1.05, 2, 0}, {d, 0, 0}}),
      R("head", {{0, 0, 0}, {0.35, 4, 0}, {0.7, -4, 0}, {1.05, 2, 0}, {d, 0, 0}}),
  };
  return a;
}

Anim Wave() {
  Anim a{"2_wave", 2.2, {}};
  // The raised arm stays out to the side, clear of the hair: the body draws it under the face
  // and the hair, while the hand is drawn over them.
  std::vector<Key> fore = {{0, 0, 0}, {0.35, -5, 0}};
  // Three beats with keys at 0.6 and 0.82, 1.05 and 1.27, 1.5 and 1.72, finished before the upper
  // arm starts to sink at 1.85. A fourth beat would run into that descent, and a fifth, at 2.4,
  // would pass the closing key at 2.2 and break the time order.
  for (int i = 0; i < 3; ++i) {
    fore.push_back({0.6 + i * 0.45, -40, 0});
    fore.push_back({0.82 + i * 0.45, -5, 0});
  }
  fore.push_back({2.2, 0, 0});
  a.tracks = {
      R("upperArmR", {{0, 0, 0, Curve::kEaseOut}, {0.35, -112, 0}, {1.85, -112, 0}, {2.2, 0, 0}}),
      R("foreArmR", fore),
      R("handR", {{0, 0, 0}, {0.35, 10, 0}, {1.85, 10, 0}, {2.2, 0, 0}}),
      R("head", {{0, 0, 0}, {0.4, 6, 0}, {1.85, 6, 0}, {2.2, 0, 0}}),
      R("chest", {{0, 0, 0}, {0.4, 2, 0}, {1.85, 2, 0}, {2.2, 0, 0}}),
      R("upperArmL", {{0, 0, 0}, {0.4, 6, 0}, {1.85, 6, 0}, {2.2, 0, 0}}),
      R("hairB", {{0, 0, 0}, {0.5, 2, 0}, {1.9, -1, 0}, {2.2, 0, 0}}),
  };
  return a;
}

// A curtsy: the left foot steps behind the right, the knees dip a little, the hands hold the
// skirt out at the sides and the head bows.
Anim Curtsy() {
  Anim a{"3_curtsy", 2.0, {}};
  // Reaches v at 0.6, holds it until 1.2, is back at 0 by 1.8 and rests until 2.0. The hip, head
  // and skirt tracks written out below use the same times, so a change here has to be made there
  // too.
  auto hold = [](double v) {
    return std::vector<Key>{{0, 0, 0}, {0.6, v, 0}, {1.2, v, 0}, {1.8, 0, 0}, {2.0, 0, 0}};
  };
  a.tracks = {
      T("hip", {{0, 0, 0}, {0.6, -4, -8}, {1.2, -4, -8}, {1.8, 0, 0}, {2.0, 0, 0}}),
      R("thighL", hold(-9)),
      R("shinL", hold(6)),
      R("thighR", hold(-3)),
      R("shinR", hold(8)),
      R("upperArmR", hold(-30)),
      R("upperArmL", hold(30)),
      R("foreArmR", hold(8)),
      R("foreArmL", hold(-8)),
      R("handR", hold(-12)),
      R("handL", hold(12)),
      R("head", hold(10)),
      T("head", {{0, 0, 0}, {0.6, 0, -6}, {1.2, 0, -6}, {1.8, 0, 0}, {2.0, 0, 0}}),
      R("chest", hold(3)),
      S("skirt", {{0, 1, 1}, {0.6, 1.14, 0.97}, {1.2, 1.14, 0.97}, {1.8, 1, 1}, {2.0, 1, 1}}),
  };
  return a;
}

Anim Jump() {
  Anim a{"4_jump", 1.3, {}};
  // The root carries the whole figure up 70 units at 0.5 and down again by 0.8, braking on the way
  // up and speeding up on the way down. The hip dips before take-off and after landing. In those
  // dips the shin turns back by twice the thigh's angle (-16 and 32), which folds the leg while
  // the hips sink and keeps the feet near the ground.
  a.tracks = {
      T("root", {{0, 0, 0},
                 {0.2, 0, 0, Curve::kEaseOut},
                 {0.5, 0, 70, Curve::kEaseIn},
                 {0.8, 0, 0},
                 {1.3, 0, 0}}),
      T("hip", {{0, 0, 0}, {0.2, 0, -18}, {0.5, 0, 4}, {0.8, 0, 0}, {0.95, 0, -14}, {1.3, 0, 0}}),
      R("thighR",
        {{0, 0, 0}, {0.2, -16, 0}, {0.5, 0, 0}, {0.8, 0, 0}, {0.95, -13, 0}, {1.3, 0, 0}}),
      R("shinR", {{0, 0, 0}, {0.2, 32, 0}, {0.5, 0, 0}, {0.8, 0, 0}, {0.95, 26, 0}, {1.3, 0, 0}}),
      R("thighL", {{0, 0, 0}, {0.2, 16, 0}, {0.5, 0, 0}, {0.8, 0, 0}, {0.95, 13, 0}, {1.3, 0, 0}}),
      R("shinL", {{0, 0, 0}, {0.2, -32, 0}, {0.5, 0, 0}, {0.8, 0, 0}, {0.95, -26, 0}, {1.3, 0, 0}}),
      // Arms out and up like a cheer: the upper arms just above the shoulders, clear of long
      // hair, the forearms rising from there.
      R("upperArmR", {{0, 0, 0}, {0.2, 14, 0}, {0.5, -98, 0}, {0.85, -36, 0}, {1.3, 0, 0}}),
      R("upperArmL", {{0, 0, 0}, {0.2, -14, 0}, {0.5, 98, 0}, {0.85, 36, 0}, {1.3, 0, 0}}),
      R("foreArmR", {{0, 0, 0}, {0.2, 6, 0}, {0.5, -34, 0}, {0.85, -10, 0}, {1.3, 0, 0}}),
      R("foreArmL", {{0, 0, 0}, {0.2, -6, 0}, {0.5, 34, 0}, {0.85, 10, 0}, {1.3, 0, 0}}),
      S("skirt", {{0, 1, 1}, {0.5, 1.06, 1.05}, {0.95, 1.1, 0.95}, {1.3, 1, 1}}),
      R("hairB", {{0, 0, 0}, {0.5, -3, 0}, {0.9, 4, 0}, {1.3, 0, 0}}),
      T("hairB", {{0, 0, 0}, {0.5, 0, -10}, {0.9, 0, 6}, {1.3, 0, 0}}),
      R("head", {{0, 0, 0}, {0.5, -4, 0}, {0.95, 3, 0}, {1.3, 0, 0}}),
  };
  return a;
}

// A pose: every listed bone turns to its angle in 0.6 s (ease out) and holds. `front`: the body
// slots of FrontArms() whose front copies it shows from its start.
struct Target {
  const char* bone;
  double angle;
};
// The number only forms the name: 4 gives "pose4_idle". The last two keys of each track are equal,
// which holds the pose from 0.6 s to the end. An empty `front` leaves both arms behind the dress.
Anim Pose(int n, std::vector<Target> turns, Pt hipShift = {}, std::vector<std::string> front = {}) {
  Anim a{"pose" + std::to_string(n) + "_idle", 1.0, {}, std::move(front)};
  for (const Target& t : turns) {
    a.tracks.push_back(
        R(t.bone, {{0, 0, 0, Curve::kEaseOut}, {0.6, t.angle, 0}, {1.0, t.angle, 0}}));
  }
  // A zero shift writes no hip track; a shift along one axis is enough to need one.
  if (hipShift.x != 0 || hipShift.y != 0) {
    a.tracks.push_back(T("hip", {{0, 0, 0, Curve::kEaseOut},
                                 {0.6, hipShift.x, hipShift.y},
                                 {1.0, hipShift.x, hipShift.y}}));
  }
  return a;
}

const std::vector<Anim>& Animations() {
  static const std::vector<Anim> anims = [] {
    // This order is also the order of AnimationNames() and of the written file: the five named
    // animations, then the poses by number.
    std::vector<Anim> v = {Idle(), Twirl(), Wave(), Curtsy(), Jump()};
    // 1 cheer, 2 hands on hips, 3 hello, 4 blown kiss, 5 hands under the chin, 6 ballerina,
    // 7 ta-da, 8 lean and sway, 9 shy, 10 star.
    // A forearm that crosses the bodice or comes up to the chin is drawn in front (4, 5, 9).
    // The others stay on the body, under the dress and the hair: hands on hips rest on the
    // bodice's edge (so a long sleeve still covers the arm), raised hands stay clear of the hair
    // and the face, and the elbows of the front forearms sit at the torso's edge, where the
    // upper arm, always behind the torso, meets them.
    v.push_back(Pose(1,
                     {{"upperArmR", -100},
                      {"foreArmR", -35},
                      {"upperArmL", 100},
                      {"foreArmL", 35},
                      {"thighL", 14},
                      {"shinL", -30},
                      {"head", -3}},
                     {-4, 2}));
    // A child bone adds its angle to its parent's. The upper arm goes out by -46 and the forearm
    // turns by 92, so it ends at 46 before the chest's 2: as far inwards as the upper arm points
    // outwards, which brings the hand back to the hip.
    v.push_back(Pose(2,
                     {{"upperArmR", -46},
                      {"foreArmR", 92},
                      {"handR", 10},
                      {"upperArmL", 46},
                      {"foreArmL", -92},
                      {"handL", -10},
                      {"head", 6},
                      {"chest", 2}},
                     {6, 0}));
    // Hello: the upper arm out at the shoulder's height, the forearm up beside the hair.
    v.push_back(Pose(3, {{"upperArmR", -92},
                         {"foreArmR", -72},
                         {"handR", -8},
                         {"upperArmL", 8},
                         {"head", 7},
                         {"chest", 2}}));
    // The left arm's angles add up to -166, where 0 hangs down and 180 points straight up, so the
    // forearm stands almost upright with the hand near the face. It crosses the bodice on the way,
    // hence the front copy of this arm alone.
    v.push_back(Pose(4,
                     {{"upperArmL", -20},
                      {"foreArmL", -146},
                      {"handL", -20},
                      {"upperArmR", -22},
                      {"foreArmR", -12},
                      {"head", -7},
                      {"chest", -2}},
                     {}, {"armL"}));
    v.push_back(Pose(5,
                     {{"upperArmR", 24},
                      {"foreArmR", 138},
                      {"upperArmL", -24},
                      {"foreArmL", -138},
                      {"head", 9},
                      {"thighL", -4},
                      {"shinL", 8}},
                     {}, {"armR", "armL"}));
    v.push_back(Pose(6,
                     {{"upperArmR", -118},
                      {"foreArmR", -22},
                      {"handR", -10},
                      {"upperArmL", 75},
                      {"foreArmL", -14},
                      {"handL", -12},
                      {"thighL", 20},
                      {"shinL", -6},
                      {"head", -5}},
                     {-8, 4}));
    v.push_back(Pose(7,
                     {{"upperArmR", -95},
                      {"foreArmR", -10},
                      {"handR", -10},
                      {"upperArmL", 46},
                      {"foreArmL", -92},
                      {"handL", -10},
                      {"head", 6},
                      {"chest", 3},
                      {"thighR", -5}},
                     {-8, 0}));
    v.push_back(Pose(8,
                     {{"waist", -4},
                      {"chest", -5},
                      {"head", 11},
                      {"upperArmR", -14},
                      {"foreArmR", 6},
                      {"upperArmL", 92},
                      {"foreArmL", 50},
                      {"thighR", 6},
                      {"shinR", -14}},
                     {10, -4}));
    // Upper arm and forearm add up to 56 degrees inwards on each side, which lays both forearms
    // across the bodice, so both need their front copies.
    v.push_back(Pose(9,
                     {{"upperArmR", 14},
                      {"foreArmR", 42},
                      {"upperArmL", -14},
                      {"foreArmL", -42},
                      {"head", -11},
                      {"thighL", -6},
                      {"shinL", 14}},
                     {0, -4}, {"armR", "armL"}));
    v.push_back(Pose(10,
                     {{"upperArmR", -88},
                      {"foreArmR", 4},
                      {"upperArmL", 88},
                      {"foreArmL", -4},
                      {"thighR", -10},
                      {"thighL", 10},
                      {"head", 4}},
                     {0, -4}));
    return v;
  }();
  return anims;
}

// Gives an array of four numbers for the eased curves and the word "linear" otherwise.
// AnimationJson leaves the curve out for linear keys and does not call this for them.
Json CurveJson(Curve c) {
  switch (c) {
    case Curve::kEase:
      return Json::array({0.42, 0, 0.58, 1});
    case Curve::kEaseOut:
      return Json::array({0.22, 0.61, 0.36, 1});
    case Curve::kEaseIn:
      return Json::array({0.55, 0.06, 0.68, 0.19});
    case Curve::kLinear:
      break;
  }
  return "linear";
}

// Five keys per arm, with an empty name meaning that the slot shows nothing. For an arm in front,
// its body slot is emptied and the hand slot shows the attachment of the same name; sleeve and
// glove follow. Both states are written out in full, so an animation's arms do not depend on what
// the one before it left in these slots.
std::vector<SlotKey> KeysOf(const Anim& a) {
  std::vector<SlotKey> keys;
  for (const FrontArm& f : FrontArms()) {
    const bool front = std::find(a.front.begin(), a.front.end(), f.bodySlot) != a.front.end();
    keys.push_back({f.bodySlot, front ? std::string() : std::string(f.bodySlot)});
    keys.push_back({f.handSlot, front ? std::string(f.bodySlot) : std::string()});
    keys.push_back({f.sleeveSlot, front ? std::string(f.sleeve) : std::string()});
    keys.push_back({f.gloveSlot, front ? std::string(f.gloveSlot) : std::string()});
    keys.push_back({f.gloveBackSlot, front ? std::string() : std::string(f.gloveSlot)});
  }
  return keys;
}

// `hasSlot` tells which slot keys this skeleton's file can hold.
Json AnimationJson(const Anim& a, const std::function<bool(std::string_view)>& hasSlot) {
  Json j;
  j["name"] = a.name;
  j["duration"] = a.duration;
  Json bones = Json::array();
  // Collects the bones in order of first appearance, so that several tracks of one bone share one
  // entry. The skirt in Twirl has a scale and a rotation, which both end up under a single
  // "skirt".
  std::vector<std::string> order;
  for (const Track& t : a.tracks) {
    if (std::find(order.begin(), order.end(), t.bone) == order.end()) order.push_back(t.bone);
  }
  for (const std::string& bone : order) {
    Json bj;
    bj["bone"] = bone;
    for (const Track& t : a.tracks) {
      if (t.bone != bone) continue;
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
        // The last key has no stretch after it and gets no curve, and linear is expressed by
        // leaving the curve out. A Sway with three keys therefore writes two curves.
        if (i + 1 < t.keys.size() && k.curve != Curve::kLinear) kj["curve"] = CurveJson(k.curve);
        keys.push_back(kj);
      }
      // A second track with the same bone and kind would replace the first here, so an animation
      // may hold one rotate, one translate and one scale track per bone.
      bj[t.kind == 'r' ? "rotate" : t.kind == 't' ? "translate" : "scale"] = keys;
    }
    bones.push_back(bj);
  }
  j["bones"] = bones;
  Json slots = Json::array();
  for (const SlotKey& k : KeysOf(a)) {
    // Body and hand skeletons hold different slots; skipping the others keeps the file from naming
    // slots it does not define.
    if (!hasSlot(k.slot)) continue;
    Json key;
    key["time"] = 0;
    // An empty name becomes null, which hides the slot; an empty string would instead read as the
    // name of an attachment.
    key["name"] = k.attachment.empty() ? Json(nullptr) : Json(k.attachment);
    Json sj;
    sj["slot"] = k.slot;
    sj["attachment"] = Json::array({key});
    slots.push_back(sj);
  }
  if (!slots.empty()) j["slots"] = slots;
  return j;
}

}  // namespace

const std::vector<FrontArm>& FrontArms() {
  // The hand skeleton draws these in this order, before the hands.
  static const std::vector<FrontArm> arms = {
      {"armR", "handR2", "foreArmR", "handSleeveR", "sleeveR", "gloveArmR", "gloveArmBackR"},
      {"armL", "handL2", "foreArmL", "handSleeveL", "sleeveL", "gloveArmL", "gloveArmBackL"},
  };
  return arms;
}

// Derived once from Animations() and kept, so the returned reference stays valid. An unknown
// animation gets the shared empty list, since a reference to a local one would dangle.
const std::vector<SlotKey>& SlotKeys(std::string_view animation) {
  static const std::vector<std::pair<std::string, std::vector<SlotKey>>> all = [] {
    std::vector<std::pair<std::string, std::vector<SlotKey>>> v;
    for (const Anim& a : Animations()) v.emplace_back(a.name, KeysOf(a));
    return v;
  }();
  static const std::vector<SlotKey> none;
  for (const auto& [name, keys] : all) {
    if (name == animation) return keys;
  }
  return none;
}

// An emptied body slot is the sign that the arm has moved to the front. For "pose4_idle" this is
// true for "armL" and false for "armR"; an unknown animation or slot gives false.
bool InFront(std::string_view animation, std::string_view bodySlot) {
  for (const SlotKey& k : SlotKeys(animation)) {
    if (k.slot == bodySlot) return k.attachment.empty();
  }
  return false;
}

const std::vector<std::string>& AnimationNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Anim& a : Animations()) v.push_back(a.name);
    return v;
  }();
  return names;
}

namespace {
// A local static is created on the first call, so providers can register from static initialisers
// in other source files whatever order those run in.
std::vector<BodySkinProvider>& Providers() {
  static std::vector<BodySkinProvider> providers;
  return providers;
}
}  // namespace

// The constant result lets a static variable's initialiser make the call.
bool RegisterBodySkins(BodySkinProvider provider) {
  Providers().push_back(provider);
  return true;
}
const std::vector<BodySkinProvider>& BodySkinProviders() {
  return Providers();
}

// Eight hex digits in the order red, green, blue, alpha. A value of 0.5 becomes 127.5, rounds to
// 128 and is written as 80. Without the clamp, 1.2 would give 306, which needs three digits and
// shifts the rest.
std::string ColourText(Rgb c) {
  auto byte = [](double v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  // Eight digits and the terminating zero.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

// Takes the box by its top left corner on the canvas, while an attachment is placed by its centre
// relative to the bone. The face box at 236, 196 with size 280 by 268 has its centre at 376, 330.
// Subtracting the bone's position is enough because the bones have no rotation or scale in the
// setup pose.
Attachment PlaceBox(std::string name, std::string region, double x, double y, double width,
                    double height, std::string_view bone) {
  const Pt centre = ToSkeleton({x + width / 2, y + height / 2});
  const Pt b = BoneWorld(bone);
  Attachment a;
  a.name = std::move(name);
  a.region = std::move(region);
  a.x = centre.x - b.x;
  a.y = centre.y - b.y;
  a.width = width;
  a.height = height;
  return a;
}

// The cropped image brings its own canvas position, so trimming its margins does not shift the
// part.
Attachment Place(std::string name, std::string region, const Cropped& image,
                 std::string_view bone) {
  return PlaceBox(std::move(name), std::move(region), image.x, image.y, image.image.width(),
                  image.image.height(), bone);
}

// Slots are written in the order of these calls, which is the drawing order from back to front. An
// empty attachment starts the slot with nothing shown, and an empty colour is left out of the
// file.
void SkeletonFile::AddSlot(std::string name, std::string bone, std::string attachment,
                           std::string colour) {
  slots_.push_back({std::move(name), std::move(bone), std::move(attachment), std::move(colour)});
}

bool SkeletonFile::HasSlot(std::string_view slot) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.name == slot; });
}

// Makes sure the skin exists even if it never gets an attachment; a second call with the same name
// changes nothing.
void SkeletonFile::AddSkin(std::string_view skin) {
  if (std::none_of(skins_.begin(), skins_.end(), [&](const Skin& s) { return s.name == skin; })) {
    skins_.push_back({std::string(skin), {}});
  }
}

// Creates the skin and its slot entry when they are first needed. The slot name is not compared
// with those given to AddSlot, and attachments pile up in call order.
void SkeletonFile::Add(std::string_view skin, std::string_view slot, Attachment a) {
  auto sit =
      std::find_if(skins_.begin(), skins_.end(), [&](const Skin& s) { return s.name == skin; });
  if (sit == skins_.end()) {
    skins_.push_back({std::string(skin), {}});
    // push_back may move the vector's contents and invalidate the old iterator, so it is taken
    // anew from the end.
    sit = skins_.end() - 1;
  }
  auto lit = std::find_if(sit->slots.begin(), sit->slots.end(),
                          [&](const SkinSlot& s) { return s.slot == slot; });
  if (lit == sit->slots.end()) {
    sit->slots.push_back({std::string(slot), {}});
    lit = sit->slots.end() - 1;
  }
  lit->attachments.push_back(std::move(a));
}

Json SkeletonFile::BoneJson(const std::string& name, const std::string& parent, Pt offset) {
  Json bj;
  bj["name"] = name;
  // A bone without a parent gets neither parent nor offset; the passed offset is ignored.
  if (!parent.empty()) {
    bj["parent"] = parent;
    bj["x"] = Round2(offset.x);
    bj["y"] = Round2(offset.y);
  }
  return bj;
}

Json SkeletonFile::FileWith(Json bones) const {
  Json j;
  j["format"] = "princess-skeleton";
  j["version"] = 1;
  j["atlas"] = atlas_;
  j["bones"] = std::move(bones);
  Json slots = Json::array();
  for (const Slot& s : slots_) {
    Json sj;
    sj["name"] = s.name;
    sj["bone"] = s.bone;
    if (!s.colour.empty()) sj["color"] = s.colour;
    sj["attachment"] = s.attachment.empty() ? Json(nullptr) : Json(s.attachment);
    slots.push_back(sj);
  }
  j["slots"] = slots;
  Json skins = Json::array();
  auto skinJson = [&](const Skin& skin) {
    Json kj;
    kj["name"] = skin.name;
    Json list = Json::array();
    for (const SkinSlot& ss : skin.slots) {
      Json sj;
      sj["slot"] = ss.slot;
      Json atts = Json::array();
      for (const Attachment& a : ss.attachments) {
        Json aj;
        aj["name"] = a.name;
        // Values equal to the default are left out to keep the file small: the path when it
        // matches the name, opaque white, no rotation, a scale of 1. A reader has to fill in the
        // same defaults.
        if (!a.region.empty() && a.region != a.name) aj["path"] = a.region;
        if (!a.color.empty() && a.color != "FFFFFFFF") aj["color"] = a.color;
        aj["x"] = Round2(a.x);
        aj["y"] = Round2(a.y);
        if (a.rotation != 0) aj["rotation"] = Round2(a.rotation);
        if (a.scaleX != 1) aj["scaleX"] = Round2(a.scaleX);
        if (a.scaleY != 1) aj["scaleY"] = Round2(a.scaleY);
        aj["width"] = a.width;
        aj["height"] = a.height;
        atts.push_back(aj);
      }
      sj["attachments"] = atts;
      list.push_back(sj);
    }
    kj["slots"] = list;
    return kj;
  };
  // The default skin goes first whatever the order of the Add calls, and an empty one is written
  // if nobody filled it, so a lookup that falls back to "default" finds it.
  bool hasDefault = false;
  for (const Skin& s : skins_) {
    if (s.name == "default") {
      skins.push_back(skinJson(s));
      hasDefault = true;
    }
  }
  if (!hasDefault) skins.push_back(skinJson({"default", {}}));
  for (const Skin& s : skins_) {
    if (s.name != "default") skins.push_back(skinJson(s));
  }
  j["skins"] = skins;
  return j;
}

Json SkeletonBuilder::ToJson() const {
  Json bones = Json::array();
  for (const Bone& b : Bones()) {
    // Turns absolute positions into offsets from the parent. For foreArmR, (-80, 425) minus
    // upperArmR's (-66, 522) gives (-14, -97).
    bones.push_back(
        BoneJson(b.name, b.parent, b.parent.empty() ? Pt{} : b.world - BoneWorld(b.parent)));
  }
  Json j = FileWith(std::move(bones));
  Json anims = Json::array();
  for (const Anim& a : Animations()) {
    // The test sees the slots added so far, so a slot added after this call would lack its keys in
    // the result.
    anims.push_back(AnimationJson(a, [this](std::string_view slot) { return HasSlot(slot); }));
  }
  j["animations"] = anims;
  return j;
}

// Builds the JSON afresh on each call and passes on whether writing succeeded; the caller has to
// check it.
bool SkeletonBuilder::Write(const Context& ctx, std::string_view path) const {
  return WriteJson(ResourceFile(ctx, path, ".json"), ToJson());
}

}  // namespace artgen::rig
