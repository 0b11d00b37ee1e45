/*
 * Restarts a particle effect from a reproducible seed, and plays one animation on all of the
 * object's usable skeletons, which PlayOnAll has Skeletons gather afresh on every call.
 */
#include "game/dressup/dressed_princess.hpp"

#include "game/base/random.hpp"

namespace game {

void PlayEffect(engine::ParticleSystem* effect) {
  if (!effect) return;
  // Automatic seeding goes off first, so that the restart uses the seed drawn here.
  effect->settings().autoRandomSeed = false;
  effect->settings().randomSeed = static_cast<std::uint32_t>(rng::Of(effect->services())());
  effect->Restart();
}

std::vector<engine::SkeletonPlayer*> DressedPrincess::Skeletons() const {
  std::vector<engine::SkeletonPlayer*> out;
  for (engine::SkeletonPlayer* s : gameObject().GetComponentsInChildren<engine::SkeletonPlayer>())
    if (s->valid()) out.push_back(s);
  return out;
}

void DressedPrincess::PlayOnAll(const std::string& animation, bool loop,
                                const std::function<void(skeleton::TrackEntry&)>& onComplete) {
  for (engine::SkeletonPlayer* s : Skeletons()) {
    skeleton::TrackEntry* e = s->Play(animation, loop);
    if (e && onComplete)
      e->AddListener([onComplete](skeleton::TrackEntry& entry, skeleton::EventType type) {
        // The listener holds its own copy of onComplete, because the animation can end after the
        // caller's function object is gone.
        if (type == skeleton::EventType::kComplete) onComplete(entry);
      });
  }
}

}  // namespace game
