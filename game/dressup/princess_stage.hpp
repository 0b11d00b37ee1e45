#pragma once
// The princess on a chooser's stage. Either the one skeleton of the first scenes (face, body
// and hair in one), or the layered princess of the later ones: a skeleton a layer, all on
// one rig, stacked on one spot and drawn back to front:
//   wing, hair back (B), body, glove arms, dress, bag belt, bag, hair panel (D), face, hair (U),
//   hand, glove.
// A scene names the layers it shows; the stage makes them and hands every one back, so the
// scene can wire them into its chooser.
#include <array>
#include <map>
#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/skeleton_player.hpp"

namespace game {
class AvatarRestore;
}

namespace game::stage {

enum class Layer {
  kWing,
  kHairBack,
  kBody,
  kGloveArm,  // the gloves' forearm pieces, under the front hair; wears the glove layer's skin
  kDress,
  kBagBelt,
  kBag,
  kHairPanel,
  kFace,
  kHair,
  kHand,
  kGlove,
};
inline constexpr size_t kLayerCount = 12;

// A set of layers (bit i is layer i).
class Layers {
 public:
  constexpr Layers() = default;
  constexpr Layers(std::initializer_list<Layer> ls) {
    for (Layer l : ls) bits_ |= Bit(l);
  }
  constexpr bool Has(Layer l) const { return (bits_ & Bit(l)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr Layers operator|(Layers o) const { return FromBits(bits_ | o.bits_); }

 private:
  static constexpr unsigned Bit(Layer l) { return 1u << static_cast<unsigned>(l); }
  static constexpr Layers FromBits(unsigned b) {
    Layers s;
    s.bits_ = b;
    return s;
  }
  unsigned bits_ = 0;
};

// The three hair layers, the princess of the hair scene (hair, body, face, hand), and the
// fully dressed one.
inline constexpr Layers kHairLayers{Layer::kHairBack, Layer::kHairPanel, Layer::kHair};
inline constexpr Layers kPrincess = kHairLayers | Layers{Layer::kBody, Layer::kFace, Layer::kHand};
inline constexpr Layers kDressed =
    kPrincess | Layers{Layer::kWing, Layer::kDress, Layer::kBagBelt,
                       Layer::kBag,  Layer::kGlove, Layer::kGloveArm};

// How the figure starts in the scenes from the shoes on, before the restore puts on what is
// stored: dress 0 (its sleeves on the hand too), shoes 0 and the empty wings; no bag, no
// gloves. The dress and shoes scenes start every visit at option 0, so this is what a
// later scene shows when it is entered without them.
inline const std::map<Layer, std::string> kOutfitStart = {{Layer::kWing, "wing0"},
                                                          {Layer::kBody, "s0"},
                                                          {Layer::kDress, "dress0"},
                                                          {Layer::kHand, "dress0"}};

// The object name, skeleton data and initial skin of a layer. The hair layers' data is of
// the style `hairStyle`; their skin defaults to "hair" + style + "_0".
std::string LayerName(Layer l);
std::string LayerDataPath(Layer l, const std::string& hairStyle);

struct StageLayers {
  // Empty: the single skeleton (on the stand itself). Otherwise the layers to make.
  Layers layers{};
  std::string hairStyle = "0";
  // Initial skins by layer; a layer not named here starts in its default one (hair layers:
  // "hair" + style + "_0"; the others the skeleton's default skin).
  std::map<Layer, std::string> skins{};
};

// Every layer object the stage made (null where the scene shows no such layer).
struct PrincessLayers {
  engine::GameObject* stand = nullptr;       // the spot she stands on (her feet)
  engine::SkeletonPlayer* single = nullptr;  // the single skeleton, when used
  std::array<engine::GameObject*, kLayerCount> layer{};
  engine::GameObject* operator[](Layer l) const { return layer[static_cast<size_t>(l)]; }

  // Sets the restore's layer fields (body, face, hand, the hair, dress, wing, bag, bagBelt,
  // glove) to them.
  void Wire(AvatarRestore& restore) const;
};

// Makes the princess on `stand`: the single skeleton on the stand itself, or the layers as
// its children, back to front, every one playing the idle loop.
PrincessLayers MakePrincess(engine::GameObject* stand, const StageLayers& wanted);

// A princess skeleton (playing the idle loop) on a new child object at its parent's origin,
// or on an existing object.
engine::SkeletonPlayer* MakeSkeleton(engine::GameObject* parent, const std::string& name,
                                     const std::string& dataPath, const std::string& skin);
engine::SkeletonPlayer* AddSkeleton(engine::GameObject* o, const std::string& dataPath,
                                    const std::string& skin);

// Where a change shows on her, in her own units from her feet (y up): the middle of her face,
// her hair, her skirt, her shoes, her wings and her left hand (the right of the screen), where
// her bag hangs.
inline constexpr engine::Vec2 kFaceSpot{0, 640}, kHairSpot{0, 770}, kSkirtSpot{0, 320},
    kFeetSpot{0, 35}, kWingsSpot{0, 520}, kHandSpot{88, 320};

inline constexpr const char* kSingleSkeleton = "Sprites/Princess/princess_SkeletonData";

}  // namespace game::stage
