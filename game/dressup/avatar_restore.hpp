#pragma once
// The avatar restore: a princess scene rebuilds the princess chosen so far from the look
// record when it starts (face, skin tone, eyebrows, make-up, hair), before it offers its
// own options. Every scene class carries the operations under the same names; this base
// holds them once, and each class picks its row of differences (RestoreForm) and exposes
// the operations its row has.
//
// Stored values come from a file on the device: a face, style or colour that names nothing
// is logged and skipped, and the resource paths built from them go through the asset root
// check. The restore keeps no state of its own: running it twice gives the same princess.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/skeleton_player.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/pressed_option.hpp"

namespace game {

// One scene class's row of the restore.
struct RestoreForm {
  // One skeleton carries face, body and hair slots (make-up scene); otherwise the princess
  // is a body, a face, a hand and three hair skeletons.
  bool singleSkeleton = false;
  // Face and tone only when their keys are present (make-up scene); else an absent key
  // reads as 0.
  bool keysOnlyWhenPresent = false;
  bool restoreMakeup = true;
  // Slots tinted on the body and hand skeletons; the face skeleton always takes its 14.
  std::vector<const char*> bodySlots, handSlots;
  // With no stored style: the hair stays as the scene set it up and no colour is applied
  // (wing scene); otherwise style "0" is loaded.
  bool absentStyleKeepsSceneHair = false;
  // What the end of InitLastScene does with the dress skeleton.
  enum class DressStep { kNone, kAlways, kWhenStored };
  DressStep dressStep = DressStep::kNone;

  // The rows, by scene class.
  static RestoreForm FaceOthers();
  static RestoreForm HairTypeAndColor();
  static RestoreForm ChangeDress();
  static RestoreForm ChangeShoes();
  static RestoreForm ChangeWing();
  static RestoreForm ChangeBag();
  static RestoreForm ChangeBG();
  static RestoreForm ChangePose();

  // How many slots get the skin tint (15, 23, 27 or 33).
  size_t TintSlotCount() const;
};

class AvatarRestore : public engine::Component {
 public:
  // Scene set-up of a multi-skeleton princess. The face, hand and hair objects lie below
  // this object, so that a hair reload rebuilds them; `body` null means the body skeleton
  // is on this object itself.
  engine::Ref<engine::GameObject> body, face, hand, hair, hairBack, hairPanel, dress;
  // The wing skeleton, in the scenes that show wings.
  engine::Ref<engine::GameObject> wing;
  // The single skeleton (make-up scene), taken from this object when the scene starts.
  engine::Ref<engine::SkeletonPlayer> skeletonRenderer;

  const RestoreForm& restoreForm() const { return form_; }

  // The resource path of hair layer data: "Sprites/Spine/HairDress/03_hair" + st +
  // "_SkeletonData" (st = layer letter and style, "U12").
  static std::string HairDataPath(const std::string& st);

 protected:
  AvatarRestore() = default;
  AvatarRestore(const AvatarRestore&) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Face, tone, eyebrows and make-up (and the dress, by row) from the look record.
  void InitLastScene();
  // Reloads the three hair layers in the stored style.
  void ChangeHairType();
  // Points one hair layer at the data of `st` (layer letter and style), rebuilds every
  // skeleton below this object and restores the look again. A style without data is
  // logged and the layer left as it is.
  void LoadSkeletonData(engine::GameObject* obj, const std::string& st);
  // Applies the stored hair colour, if any.
  void ChangeHairColor();
  // Shows hair skin "hair" + style + "_" + id on the three layers; empty id counts as "0".
  void SetHairSkins(const std::string& id);

  // The style in the initial skin of a reloaded layer: the stored "hairType" ("0" when
  // absent); the hair scene uses the style it shows.
  virtual std::string HairStyle() const;
  // LoadSkeletonData without the restore afterwards; false when nothing was reloaded.
  bool ReloadHairLayer(engine::GameObject* obj, const std::string& st);
  void ShowHairSkin(const std::string& style, const std::string& id);

  // The outfit of the scenes after the wings, put on from the record after the hair: each
  // only when its key holds a value, else the skeleton stays as the scene set it up.
  // The dress: skin "dress" + "dressId" and the setup pose.
  void RestoreStoredDress();
  // The dress skeleton in `skin`, and the hand skeleton's front sleeves to match.
  void PutOnDress(const std::string& skin);
  // The shoes: body skin "s" + "shoesId" and the setup pose, which drops the tints and the
  // face, so the restore runs again.
  void RestoreStoredShoes();
  // The wings, for a fairy only ("isFairy" present, whatever its value): skin "wing" +
  // "wingId" and the setup pose. Without the flag a stored wing number shows nothing.
  void RestoreWings();

  // Puts skin `skin` on the skeleton of `obj` and resets its slots to the setup pose; false
  // when `obj` has no skeleton.
  static bool PutOn(engine::GameObject* obj, const std::string& skin);
  // The text stored under `key`, when it is present and not empty.
  static std::optional<std::string> StoredText(const char* key);

  static skeleton::Skeleton* SkeletonOf(engine::GameObject* obj);
  skeleton::Skeleton* BodySkeleton();

  RestoreForm form_;

 private:
  void InitSingleSkeleton();
  void RestoreMakeup(skeleton::Skeleton& faceSkeleton);
  void RestoreDress();
};

// What the outfit choosers (dress, shoes, wings, bag and gloves) share besides the restore:
// the row's button template, container and selection marker, and the press on a button.
class OutfitChooser : public AvatarRestore {
 public:
  static constexpr float kButtonHeight = 150;

  // Scene set-up.
  engine::Ref<engine::GameObject> btnTemplate;
  engine::Ref<engine::GameObject> content;  // row container with a horizontal layout group
  engine::Ref<engine::GameObject> heart;    // selection marker

 protected:
  OutfitChooser() = default;
  OutfitChooser(const OutfitChooser&) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // The start of the one-row choosers: `key` = "0" (each visit starts from option 0, which
  // the scene shows from its set-up on), the restore, the stored hair style and colour.
  void StartFromOptionZero(const char* key);
  // A row of `count` buttons 150 high: option i shows `imagePrefix` + i and is named
  // `namePrefix` + (i + `firstNumber`); a press runs `onPress` on this chooser.
  template <class C>
  option::RowDesc NumberedRow(int count, const std::string& imagePrefix,
                              const std::string& namePrefix, int firstNumber,
                              void (C::*onPress)()) {
    option::RowDesc desc;
    desc.count = count;
    desc.image = option::Numbered(imagePrefix);
    desc.name = option::Numbered(namePrefix, firstNumber);
    desc.size = option::SizeRule::AtHeight(kButtonHeight);
    engine::Ref<C> self(static_cast<C*>(this));
    desc.onPress = [self, onPress] {
      if (self) (self.get()->*onPress)();
    };
    return desc;
  }
  // A press: the click, then the pressed button's option when it lies in first..last (no
  // button, no "_", no number or one outside the row is logged under `who` and ignored);
  // `apply` puts it on, then the marker moves onto the button.
  void PressOption(std::string_view who, int first, int last,
                   const std::function<void(const std::string&)>& apply);
};

}  // namespace game
