#pragma once
// The make-up scene: a category wheel picks one of seven make-up rows; a press on an option
// puts its attachment on the matching face slots of the single-skeleton princess and writes
// it into the look record under the slot's name.
#include <array>
#include <map>
#include <vector>

#include "engine/math.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/option_wheel.hpp"

namespace game {

class FaceOthers : public engine::Behaviour<FaceOthers, AvatarRestore>,
                   public wheel::WheelEvents<FaceOthers> {
 public:
  struct Category {
    const char* imagePrefix;  // resource path of option i's image without the i
    int options;
    std::vector<const char*> slots;  // slots written, in this order
    bool locked;                     // odd options carry the rewarded-video lock
  };
  static constexpr int kCategories = 7;
  static const std::array<Category, kCategories>& Categories();
  // Name of option i of a category: the prefix's last path segment, "_", i ("lip_5").
  static std::string ButtonName(int category, int option);
  // The category a rest angle b (a multiple of 45, 0..360) selects.
  static int CategoryForRestAngle(int b);

  FaceOthers();

  // Scene set-up.
  engine::Ref<engine::GameObject> wheel;
  engine::Ref<engine::GameObject> content;  // row container with a horizontal layout group
  std::array<engine::Ref<engine::GameObject>, kCategories> btnTemplate;
  engine::Ref<engine::GameObject> heart;  // selection marker

  // State. The wheel settles on multiples of 45 degrees; a touch stops a settle turn.
  wheel::OptionWheel wheelDrag{{.sectorDegrees = 45}};
  std::map<int, std::vector<engine::Ref<engine::GameObject>>> btns;

  using AvatarRestore::InitLastScene;

  void CreateBtns();
  // Press handler of every option button.
  void ChangeDress();
  void ChangeDress(const option::Pick& p);
  int nowBtnType() const { return _nowBtnType; }
  void SetNowBtnType(int v);
  void ChangeDressType();

  // The wheel's pointer-up (pointer-down, drag and RecoverRotate come with WheelEvents).
  void OnPointUp();
  // How the scene's own part looks now, for an undo (pick_history.hpp).
  pick::Snapshot Look();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  int _nowBtnType = 0;
};

}  // namespace game
