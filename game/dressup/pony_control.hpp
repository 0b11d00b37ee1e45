#pragma once
// The pony scene: dress the pony part by part (hair, wings, horn, boots, tail) with a tab
// per category and a row of options below, then put it in front of one of 31 backgrounds
// and take a photo. Both stages live in one scene; nothing is kept between visits.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/option_row.hpp"
#include "game/dressup/pick_history.hpp"

namespace game {

// The two background layers and their cross-fade (`bg`, `bgTemp`, `bgs`, `bgChange`) come
// with BgCrossFade, shared with the princess's background scene.
class PonyControl : public engine::Behaviour<PonyControl>, public BgCrossFade {
 public:
  static constexpr int kCategories = 5;
  static constexpr std::array<int, kCategories> kOptionCounts = {22, 30, 33, 24, 24};
  static constexpr float kOptionSize = 180;
  static constexpr float kBackgroundHeight = 150;
  static constexpr float kRowSpacing = 100;
  static constexpr float kRowHeight = 200;

  struct Category {
    const char* imagePath;             // the option number is appended
    const char* buttonPrefix;          // likewise
    const char* skinPrefix;            // likewise
    std::array<const char*, 2> parts;  // the part objects it dresses, in order; null for none
  };
  // Hair, wings, horn, boots, tail. The boots' images are "boot7", not "boot_7".
  static const std::array<Category, kCategories>& Categories();
  // The ten part objects, looked up by name among the scene object's children.
  static constexpr std::array<const char*, 10> kPartNames = {
      "boots_down", "boots_up", "hair_down", "hair_up",   "horn",
      "leg_down",   "leg_up",   "tail",      "wing_down", "wing_up"};
  // The princess's background row has the same names, so the two rows share their locks.
  static constexpr const char* kBackgroundPrefix = "bg_";
  // The background the scene starts on.
  static constexpr int kStartBackground = 9;

  // Scene set-up.
  engine::Ref<engine::GameObject> content;      // the row, with a horizontal layout group
  engine::Ref<engine::GameObject> btnTemplate;  // option and background buttons
  engine::Ref<engine::GameObject> heart;        // the selection marker
  engine::Ref<engine::GameObject> typeBtns;     // child i is the tab of category i
  engine::Ref<engine::GameObject> printScreenBtn;
  engine::Ref<engine::GameObject> printScreenDialog;  // frame at child 0, photo in its child 0

  // The part objects, found when the scene starts.
  engine::Ref<engine::GameObject> boots_down, boots_up, hair_down, hair_up, horn, leg_down, leg_up,
      tail, wing_down, wing_up;

  // The option buttons, one list per category; emptied when they go.
  std::vector<option::Buttons> btns;

  // The category shown, "0".."4". Setting it highlights its tab and shows its buttons; any
  // other value is logged and ignored.
  const std::string& btnType() const { return btnType_; }
  void SetBtnType(const std::string& value);
  // The background chosen, "0".."30", empty until the first choice. Setting it cross-fades;
  // a value that names no background with an image is logged and ignored.
  const std::string& nowBgType() const { return nowBgType_; }
  void SetNowBgType(const std::string& value);
  // True from NextScene on: the tabs and the option buttons are gone.
  bool backgroundStage() const { return backgroundStage_; }

  // Bound to the category tabs.
  void ChangeBtnType();
  // Bound to the button that ends the dressing.
  void NextScene();
  // Bound to the photo button: the photo flash with `printScreenDialog` and the PrintScreen
  // on this object; the photo is kept as a PNG too. The camera appears where next was, so
  // for kCameraWait seconds after next a press on it is the second half of a double tap on
  // next, and takes no photo.
  void PrintSceen();
  static constexpr double kCameraWait = 0.6;
  // Press handlers of the generated buttons.
  void ChangeSpine();
  void ChangeSpine(const option::Pick& p);
  void ChangeBG();
  void ChangeBG(const option::Pick& p);

  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

  // The part object named `name` (one of kPartNames), or null.
  engine::GameObject* Part(std::string_view name) const;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void FindParts();
  void CreateBtns();
  void CreateBgBtns();
  static option::LayoutRule RowRule();

  std::string btnType_ = "0";
  std::string nowBgType_;
  option::Buttons bgBtns_;
  bool backgroundStage_ = false;
  // Unscaled time of NextScene; long before any press until it runs.
  double nextAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace game
