#pragma once
// The hair scene: a row of 36 style buttons and a colour wheel, with a white button that
// sets the hair back to colour "0". The princess is built from several skeletons and
// restored from the look record when the scene starts; each choice shows at once and is
// written into the look record ("hairType", "hairColor").
#include <array>
#include <string>

#include "engine/math.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/option_wheel.hpp"

namespace game {

class HairTypeAndColor : public engine::Behaviour<HairTypeAndColor, AvatarRestore>,
                         public wheel::WheelEvents<HairTypeAndColor> {
 public:
  static constexpr int kStyles = 36;
  // Style i's picture is kImagePrefix + i.
  static constexpr const char* kImagePrefix = "Sprites/Spine/HairDress/03_hairU";
  // Buttons shown turned by -90 degrees (their pictures are wider than tall).
  static constexpr std::array<int, 8> kTurnedButtons = {2, 3, 6, 9, 11, 21, 22, 35};
  // Colour id of each wheel sector (40 degrees each); sector 9 is 360, the same as 0.
  static constexpr std::array<const char*, 10> kSectorColours = {"BL", "B", "G", "O",  "P",
                                                                 "R",  "V", "Y", "BR", "BL"};
  static constexpr float kButtonHeight = 150;
  // The pitch the row's length assumes for every button but the first.
  static constexpr float kAssumedButtonWidth = 80;

  HairTypeAndColor();

  // Scene set-up (the face, hand and hair layers are the restore's fields).
  engine::Ref<engine::GameObject> wheel;
  engine::Ref<engine::GameObject> whiteBtn;
  engine::Ref<engine::GameObject> btnTemplate;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> heart;

  // State. The wheel settles on multiples of 40 degrees; a touch stops a settle turn.
  wheel::OptionWheel wheelDrag{{.sectorDegrees = 40}};
  int hairType = 0;

  // The colour id a wheel angle selects.
  static const char* ColourForAngle(float u);
  // The row's length for a first button `w0` wide: (277 - w0 + 80) x 35 + 80.
  static float RowWidth(float w0);

  using AvatarRestore::InitLastScene;
  using AvatarRestore::LoadSkeletonData;

  void CreateHairTypeBtns();
  // Press handler of every style button.
  void ChangeHairType();
  void ChangeHairType(const option::Pick& p);
  void ChangeHairColor();
  // Stores the colour and shows it on the three layers in the current style.
  void SetHairSkins(const std::string& id);
  void ColorWhite();

  // Pointer-up on the wheel (pointer-down, drag and RecoverRotate come with WheelEvents).
  void OnPointUp();
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();
  // A surprise's colour: the wheel turned to a random colour, as a release there.
  void Surprise();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
  std::string HairStyle() const override { return std::to_string(hairType); }
};

}  // namespace game
