#pragma once
// The fully dressed princess of the background and pose scenes: the avatar restore, then
// the outfit the earlier scenes stored (dress, shoes, wings for a fairy, bag with its belt,
// gloves), and animations played on every one of her skeletons together.
#include <string>
#include <vector>

#include "engine/particle_system.hpp"
#include "engine/skeleton_player.hpp"
#include "game/dressup/avatar_restore.hpp"

namespace game {

// Plays a particle effect afresh (the stars of a change), its randomness drawn from the
// game's generator so that a scripted run repeats. Null does nothing.
void PlayEffect(engine::ParticleSystem* effect);

class DressedPrincess : public AvatarRestore {
 public:
  // Scene set-up: the objects with the wing, bag, bag-belt and glove skeletons (the dress is
  // the restore's).
  engine::Ref<engine::GameObject> wing, bag, bagBelt, glove;

 protected:
  DressedPrincess() = default;
  DressedPrincess(const DressedPrincess&) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // After the restore and the hair: the dress ("dress" + "dressId"), the shoes ("s" +
  // "shoesId", a body skin, so the restore runs again), the wings ("wing" + "wingId", only
  // while "isFairy" is set), the bag and its belt ("bagL" + "nowBagType") and the gloves
  // ("glove" + "nowGloveType"). Each only when its key holds a value; each skin change goes
  // back to the setup pose.
  void WearStoredOutfit();

  // Every skeleton on this object and below it that has its data.
  std::vector<engine::SkeletonPlayer*> Skeletons() const;
  // Plays `animation` on track 0 of every one; `onComplete` (if any) is told when each of
  // them completes it.
  void PlayOnAll(const std::string& animation, bool loop,
                 const std::function<void(skeleton::TrackEntry&)>& onComplete = {});
};

}  // namespace game
