#pragma once
// The last scenes of the princess chain entered with a look record as the earlier scenes
// leave it, and what each skeleton of the princess shows and plays.
#include <string>
#include <vector>

#include "engine/skeleton_player.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/dressed_princess.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace dressedtest {

namespace look = game::look;

class DressedTest : public chaintest::ChainTest {
 protected:
  // A fairy in dress 7, shoes 4, wing 5, bag 3, gloves 6, hair 12 in pink, skin tone 2.
  void StoreFullLook() {
    prefs().SetInt(look::kRaceIndex, 2);
    prefs().SetInt(look::kFaceIndex, 3);
    prefs().SetString(look::kHairType, "12");
    prefs().SetString(look::kHairColor, "P");
    prefs().SetString(look::kDressId, "7");
    prefs().SetString(look::kShoesId, "4");
    prefs().SetInt(look::kIsFairy, 0);
    prefs().SetString(look::kWingId, "5");
    prefs().SetString(look::kBagType, "3");
    prefs().SetString(look::kGloveType, "6");
  }
  static skeleton::Skeleton& Sk(const engine::Ref<engine::GameObject>& o) {
    return *o->GetComponent<engine::SkeletonPlayer>()->skeleton();
  }
  static std::string Skin(const engine::Ref<engine::GameObject>& o) {
    const skeleton::Skin* s = Sk(o).skin();
    return s ? s->name() : "";
  }
  // What track 0 plays on every skeleton of the princess, with "(loop)" for a loop.
  static std::vector<std::string> Playing(const engine::GameObject& princess) {
    std::vector<std::string> out;
    for (engine::SkeletonPlayer* s : princess.GetComponentsInChildren<engine::SkeletonPlayer>()) {
      const skeleton::TrackEntry* e = s->state() ? s->state()->Current(0) : nullptr;
      out.push_back(e ? e->animation().name + (e->loop() ? " (loop)" : "") : "");
    }
    return out;
  }
  static std::vector<std::string> All(size_t n, const std::string& what) {
    return std::vector<std::string>(n, what);
  }
};

}  // namespace dressedtest
