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
#include "engine/ui_image.hpp"
#include "game/base/pressed_option.hpp"
#include "game/dressup/option_row.hpp"

namespace game {

// A piece of the dressed figure that a scene puts on from the look record after the hair.
// Each only when its key holds a value; otherwise the figure stays as the stage set it up
// (stage::kOutfitStart, the same in every scene after the shoes).
enum class Piece {
  kDress,       // "dress" + "dressId" on the dress and the hand's front sleeves
  kShoes,       // body skin "s" + "shoesId", then the restore again
  kWings,       // "wing" + "wingId", only while "isFairy" is set
  kBag,         // "bagL" + "nowBagType" on the bag and its belt
  kGloves,      // "glove" + "nowGloveType"
  kBackground,  // background "nowBgType" on the scene's background image
};

// One scene class's row of the restore: what a visit resets and what it restores. Every
// scene starts with AvatarRestore::Restore(), which reads it.
struct RestoreForm {
  // One skeleton carries face, body and hair slots (make-up scene); otherwise the princess
  // is a body, a face, a hand and three hair skeletons.
  bool singleSkeleton = false;
  // Face and tone only when their keys are present (make-up scene); else an absent key
  // reads as 0.
  bool keysOnlyWhenPresent = false;
  bool restoreMakeup = true;
  // Slots tinted on the body and hand skeletons; the face skeleton always takes its 14.
  std::vector<const char*> bodySlots{}, handSlots{};
  // The stored hair style and colour are put on (the scenes after the hair scene).
  bool hair = false;
  // With no stored style: the hair stays as the scene set it up and no colour is applied
  // (wing scene); otherwise style "0" is loaded.
  bool absentStyleKeepsSceneHair = false;
  // Before anything is restored: the keys a visit deletes, and those it starts at "0" (the
  // scene's own option, which its set-up shows).
  std::vector<const char*> clears{}, zeroes{};
  // Of `zeroes`, those a visit keeps when it comes straight from a worn look (the album's
  // "Wear this look"): the look's value stays, and the chooser shows it picked.
  std::vector<const char*> keptFromWornLook{};
  // What is put on after the hair, in this order.
  std::vector<Piece> wears{};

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

// Notes that a look was just worn: the next scene whose form keeps keys from a worn look
// keeps them. The note lives through the scene change and ends itself if no scene takes it.
void NoteWornLook(engine::World& w);

// Why a hair style can't be put on (it would leave the asset folder, or a layer has no
// skeleton data among the assets of `services`), or null when every layer has its data. The
// restore reads a stored style by it, and "Wear this look" checks a photo's style by it.
const char* HairStyleProblem(const engine::Services& services, const std::string& style);

class AvatarRestore : public engine::Component {
 public:
  // Scene set-up of a multi-skeleton princess. The face, hand and hair objects lie below
  // this object, so that a hair reload rebuilds them; `body` null means the body skeleton
  // is on this object itself.
  engine::Ref<engine::GameObject> body, face, hand, hair, hairBack, hairPanel, dress;
  // The outfit skeletons, in the scenes that show them.
  engine::Ref<engine::GameObject> wing, bag, bagBelt, glove;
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

  // The start of every visit: the form's resets, then face, tone, eyebrows and make-up, the
  // hair and the pieces it wears.
  void Restore();
  // Face, tone, eyebrows and make-up from the look record.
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

  // Whether this visit kept `key`'s stored value from a worn look (see keptFromWornLook).
  bool KeptFromWornLook(const char* key) const;

  // Puts on `piece` from the record (see Piece).
  void Wear(Piece piece);
  // The dress skeleton in `skin`, and the hand skeleton's front sleeves to match.
  void PutOnDress(const std::string& skin);
  // Body skin "s" + `id` and the setup pose, which drops the tints and the face, so the
  // restore runs again.
  void PutOnShoes(const std::string& id);
  // The image the stored background goes on (the pose scene's); none by default.
  virtual engine::Image* BackgroundImage() { return nullptr; }

  // Puts skin `skin` on the skeleton of `obj` and resets its slots to the setup pose; false
  // when `obj` has no skeleton.
  static bool PutOn(engine::GameObject* obj, const std::string& skin);
  // The text stored under `key`, when it is present and not empty; a value of another kind
  // is logged and read as absent.
  std::optional<std::string> StoredText(const char* key) const;
  // The stored hair style when every layer has data for it; one that would leave the asset
  // folder or has no data is read as absent (and logged with `log`).
  std::optional<std::string> StoredHairStyle(bool log) const;

  static skeleton::Skeleton* SkeletonOf(engine::GameObject* obj);
  skeleton::Skeleton* BodySkeleton();

  RestoreForm form_;

 private:
  std::vector<std::string> keptFromLook_;
  void InitSingleSkeleton();
  void RestoreMakeup(skeleton::Skeleton& faceSkeleton);
  void WearBackground();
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

  // A row of `count` buttons 150 high: option i shows `imagePrefix` + i and is named
  // `namePrefix` + (i + `firstNumber`); a press runs `onPress` on this chooser.
  template <class C>
  option::RowDesc NumberedRow(int count, const std::string& imagePrefix,
                              const std::string& namePrefix, int firstNumber,
                              void (C::*onPress)(const option::Pick&)) {
    return {.count = count,
            .image = option::Numbered(imagePrefix),
            .name = option::Numbered(namePrefix, firstNumber),
            .size = option::SizeRule::AtHeight(kButtonHeight),
            .onPress = option::Handler(static_cast<C*>(this), onPress)};
  }
  // A press: the click, then the pressed option when it lies in first..last (one outside
  // the row is logged under `who` and ignored); `apply` puts it on, then the marker moves
  // onto the button.
  void PressOption(std::string_view who, int first, int last, const option::Pick& p,
                   const std::function<void(const std::string&)>& apply);
};

}  // namespace game
