/*
 * Builds the princess on a stand, as one skeleton or as a stack of child skeletons, and returns
 * pointers to what it made. MakePrincess walks the layers in table order, which is the drawing
 * order, and takes name, data and starting skin for each from kLayers and the caller's
 * StageLayers. Wire then copies the layer objects into an AvatarRestore. The glove arms are the
 * one layer that looks after itself, through a component that follows the glove layer's skin each
 * frame.
 */
#include "game/dressup/princess_stage.hpp"

#include "engine/world.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "skeleton/skeleton.hpp"

namespace game::stage {
namespace {

struct LayerInfo {
  const char* name;
  const char* data;  // skeleton data; a hair letter for the hair layers
  bool hair;
};
// Back to front.
constexpr std::array<LayerInfo, kLayerCount> kLayers = {{
    {"Wing", "Sprites/Princess/wing_SkeletonData", false},
    {"HairBack", "B", true},
    {"Body", "Sprites/Princess/body_SkeletonData", false},
    {"GloveArm", "Sprites/Princess/gloveArm_SkeletonData", false},
    {"Dress", "Sprites/Princess/dress_SkeletonData", false},
    {"BagBelt", "Sprites/Princess/bagBelt_SkeletonData", false},
    {"Bag", "Sprites/Princess/bag_SkeletonData", false},
    {"HairPanel", "D", true},
    {"Face", "Sprites/Princess/face_SkeletonData", false},
    {"Hair", "U", true},
    {"Hand", "Sprites/Princess/hand_SkeletonData", false},
    {"Glove", "Sprites/Princess/glove_SkeletonData", false},
}};

// Keeps the glove-arm layer in the glove layer's skin: the scenes put gloves on the glove
// skeleton only, and its forearm pieces live in the layer under the hair.
class WearSameSkin : public engine::Behaviour<WearSameSkin> {
 public:
  // Assigned by MakePrincess only after the component has been added; Update does nothing while
  // either is null.
  engine::Ref<engine::SkeletonPlayer> source, target;

 protected:
  void Update() override {
    skeleton::Skeleton* from = source ? source->skeleton() : nullptr;
    skeleton::Skeleton* to = target ? target->skeleton() : nullptr;
    if (!from || !to) return;
    // Compared by name, with "" standing for no skin, because each of the two skeletons looks the
    // skin up in its own data.
    const std::string want = from->skin() ? from->skin()->name() : "";
    const std::string have = to->skin() ? to->skin()->name() : "";
    // An empty skin is never refused: taking the gloves off (an undo) takes the arms' off too.
    if (want == have || (!want.empty() && want == refused_)) return;
    if (want.empty()) {
      // Null takes the skin off; "" is only this method's mark for that and is not passed on as a
      // name.
      to->SetSkin(nullptr);
    } else if (!to->SetSkin(want)) {
      refused_ = want;  // logged once by the skeleton; not asked again every frame
      return;
    }
    // Needed after both branches: the slots keep the attachments they have until they are set up
    // again under the new skin.
    to->SetSlotsToSetupPose();
  }
  void OnCloned(const engine::CloneMap& map) override {
    source = map.Map(source.get());
    target = map.Map(target.get());
  }

 private:
  std::string refused_;
};

// The enumerator is the index, so kLayers has to follow the order of Layer; an entry moved in one
// of them alone would give a layer another one's name and data.
const LayerInfo& Info(Layer l) {
  return kLayers[static_cast<size_t>(l)];
}

}  // namespace

std::string LayerName(Layer l) {
  return Info(l).name;
}

std::string LayerDataPath(Layer l, const std::string& hairStyle) {
  const LayerInfo& info = Info(l);
  // For the back hair in style "2" HairDataPath gets "B2"; the other layers ignore the style.
  return info.hair ? AvatarRestore::HairDataPath(info.data + hairStyle) : info.data;
}

// Layers the stage did not make are handed on as null. The glove arms have no field here, since
// they take their skin from the glove layer.
void PrincessLayers::Wire(AvatarRestore& restore) const {
  restore.body = (*this)[Layer::kBody];
  restore.face = (*this)[Layer::kFace];
  restore.hand = (*this)[Layer::kHand];
  restore.hair = (*this)[Layer::kHair];
  restore.hairBack = (*this)[Layer::kHairBack];
  restore.hairPanel = (*this)[Layer::kHairPanel];
  restore.dress = (*this)[Layer::kDress];
  restore.wing = (*this)[Layer::kWing];
  restore.bag = (*this)[Layer::kBag];
  restore.bagBelt = (*this)[Layer::kBagBelt];
  restore.glove = (*this)[Layer::kGlove];
}

PrincessLayers MakePrincess(engine::GameObject* stand, const StageLayers& wanted) {
  PrincessLayers p;
  p.stand = stand;
  // Without a stand the result has only null pointers, so a caller must test before using them.
  if (!stand) return p;
  if (wanted.layers.empty()) {
    p.single = AddSkeleton(stand, kSingleSkeleton, "");
    return p;
  }
  for (size_t i = 0; i < kLayerCount; ++i) {
    const Layer l = static_cast<Layer>(i);
    if (!wanted.layers.Has(l)) continue;
    auto named = wanted.skins.find(l);
    // A skin named by the caller wins, even an empty one. Otherwise a hair layer in style "2"
    // starts in "hair2_0".
    std::string skin = named != wanted.skins.end() ? named->second
                       : Info(l).hair              ? "hair" + wanted.hairStyle + "_0"
                                                   : "";
    p.layer[i] =
        &MakeSkeleton(stand, Info(l).name, LayerDataPath(l, wanted.hairStyle), skin)->gameObject();
  }
  engine::GameObject* glove = p[Layer::kGlove];
  engine::GameObject* arm = p[Layer::kGloveArm];
  // The follower needs both ends; glove arms made without the glove layer stay in their starting
  // skin.
  if (glove && arm) {
    auto* follow = arm->AddComponent<WearSameSkin>();
    follow->source = glove->GetComponent<engine::SkeletonPlayer>();
    follow->target = arm->GetComponent<engine::SkeletonPlayer>();
  }
  return p;
}

engine::SkeletonPlayer* MakeSkeleton(engine::GameObject* parent, const std::string& name,
                                     const std::string& dataPath, const std::string& skin) {
  // Every princess skeleton shares one rig: stacked on one spot they make one princess.
  engine::GameObject* o = parent->world().CreateUIObject(name, parent);
  o->SetLayer(engine::GameObject::kUiLayer);
  o->transform().SetSizeDelta({10, 10});
  return AddSkeleton(o, dataPath, skin);
}

engine::SkeletonPlayer* AddSkeleton(engine::GameObject* o, const std::string& dataPath,
                                    const std::string& skin) {
  auto* anim = o->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = dataPath;
  anim->initialSkin = skin;
  // The same looping animation on each layer makes the stacked skeletons move as one figure.
  anim->startAnimation = "0_idle";
  anim->loop = true;
  return anim;
}

}  // namespace game::stage
