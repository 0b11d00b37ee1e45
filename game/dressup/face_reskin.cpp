#include "game/dressup/face_reskin.hpp"

#include "engine/log.hpp"
#include "engine/skeleton_player.hpp"
#include "game/dressup/face_atlas.hpp"

namespace game {

void Test::Start() {
  auto* player = gameObject().GetComponent<engine::SkeletonPlayer>();
  if (!player) {
    engine::Log("Face re-skin: no skeleton on \"" + gameObject().name() + "\"");
    return;
  }
  // Built once; an existing skeleton is kept as it is.
  if (!player->valid() && !player->Initialize()) return;
  if (!face1) {
    engine::Log("Face re-skin: no face atlas on \"" + gameObject().name() + "\"");
    return;
  }
  face::Apply(*player->skeleton(), face1);
}

}  // namespace game
