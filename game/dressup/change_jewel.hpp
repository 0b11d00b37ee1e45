#pragma once
// The jewellery designers: a large jewel image, a row of ten shapes and a row of 36 gems
// behind two tabs. A shape press puts that shape on the jewel and takes the placed gems
// off; a gem press places copies of the gem at the current shape's settings. The crown, the
// necklace and the earrings are one family: ChangeJewel does the work and a JewelKind holds
// what differs. Nothing here is stored: the jewel ends with its scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "game/dressup/option_row.hpp"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

// What tells one jewel of the family from the others.
struct JewelKind {
  const char* who;          // the class name, for log lines
  const char* buttonName;   // shape button n is buttonName + "_" + n
  const char* imagePrefix;  // shape n's image is imagePrefix + n
  // Row layout: spacing pitch - w0, container width (pitch - w0 + tail) x N + tail.
  float pitch;
  float tail;
  // Where w0 comes from on a tab switch. True: the first button of the row now shown;
  // false: the container's first child (the first shape button), whichever row is shown.
  bool widthFromShownRow;
};

class ChangeJewel : public engine::Component {
 public:
  static constexpr int kShapes = 10;
  static constexpr int kGems = 36;
  static constexpr const char* kGemFolder = "Sprites/Diamond/Diamon";
  static constexpr const char* kGemButtonName = "diamond";
  static constexpr float kButtonHeight = 150;
  static constexpr float kRowHeight = 200;
  static constexpr float kCardGap = 15;         // between the cards behind the pictures
  static constexpr float kGemWidth = 35;        // a placed gem is kGemWidth x s wide
  static constexpr float kTemplateWidth = 100;  // the template after a gem press

  // One gem setting: local position (x, y) in the jewel image, y up, from its pivot; z is
  // the size factor s.
  using Setting = engine::Vec3;
  using Settings = std::array<std::vector<Setting>, kShapes>;
  using Buttons = option::Buttons;

  // Scene set-up.
  Settings diamondPos;                              // by shape number, in placing order
  engine::Ref<engine::GameObject> diamondTemplate;  // kept hidden; placed gems are copies
  engine::Ref<engine::GameObject> btnTemplate;      // an image button
  engine::Ref<engine::GameObject> content;          // row container, both rows live in it
  engine::Ref<engine::GameObject> heart;            // selection marker
  Buttons diamondBtns;                              // in creation order

  const JewelKind& kind() const { return *kind_; }

  // Builds both rows (the shape row shown); what the scene does when it starts.
  void CreateBtns();
  // Press handler of the gem buttons.
  void ChangeDiamondType();
  void ChangeDiamondType(const option::Pick& p);
  // The tab switch: true shows the shapes, false the gems.
  void ChangeBtnType(bool value);

  // Whether the shape row is shown, and the current shape number (text).
  bool ShapeRowShown() const { return shapeRowShown_; }
  const std::string& ShapeType() const { return shapeType_; }

  // The gems placed on the jewel now (copies of the template), in placing order.
  const Buttons& placedGems() const { return placed_; }

 protected:
  ChangeJewel() = default;
  ChangeJewel(const ChangeJewel&) = default;
  // Each family member gives its kind and its gem settings when it is created.
  void Configure(const JewelKind& kind, Settings settings);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The flag and shape properties' setters, under each member's own names.
  void SetShapeRowShown(bool value);
  void SetShapeType(const std::string& value);
  // Press handler of the shape buttons.
  void ChangeShape();
  void ChangeShape(const option::Pick& p);
  Buttons shapeBtns_;

  // A second image that shows the same shape (the other earring); none by default.
  virtual engine::Image* SecondImage() const { return nullptr; }

 private:
  void BuildShapeRow();
  void BuildGemRow();
  void ClearPlacedGems();
  // Spacing pitch - w0 and length (pitch - w0 + tail) x N + tail over the row shown.
  option::LayoutRule RowLayout() const;
  float CardWidth() const;
  void MakeRoomForCards(const option::Buttons& row) const;

  const JewelKind* kind_ = nullptr;
  bool shapeRowShown_ = true;
  std::string shapeType_ = "0";
  Buttons placed_;
};

}  // namespace game
