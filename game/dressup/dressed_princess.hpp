#pragma once
// The fully dressed princess of the background and pose scenes (her outfit is put on by the
// restore, by the scene's row of it), and animations played on every one of her skeletons
// together.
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
 protected:
  DressedPrincess() = default;
  DressedPrincess(const DressedPrincess&) = default;

  // Every skeleton on this object and below it that has its data.
  std::vector<engine::SkeletonPlayer*> Skeletons() const;
  // Plays `animation` on track 0 of every one; `onComplete` (if any) is told when each of
  // them completes it.
  void PlayOnAll(const std::string& animation, bool loop,
                 const std::function<void(skeleton::TrackEntry&)>& onComplete = {});
};

}  // namespace game
