/*
 * Dresses the princess from the look record and plays animations on her skeletons together.
 * WearStoredOutfit reads one key after another and puts the matching skin on its layer, passing
 * over absent or empty values. PlayOnAll collects the usable skeletons anew at each call, so
 * layers loaded since the last call are included.
 */
#include "game/dressup/dressed_princess.hpp"

#include "game/shell/look_record.hpp"
#include "game/shell/random.hpp"

namespace game {
namespace {

// The stored text of `key` when the key is there and not empty.
bool StoredValue(const char* key, std::string& value) {
  engine::PreferenceStore& store = look::Store();
  if (!store.HasKey(key)) return false;
  value = store.GetString(key);
  return !value.empty();
}

void Wear(engine::GameObject* obj, const std::string& skin) {
  auto* anim = obj ? obj->GetComponent<engine::SkeletonPlayer>() : nullptr;
  if (skeleton::Skeleton* sk = anim ? anim->skeleton() : nullptr) {
    sk->SetSkin(skin);  // an unknown skin is logged by the runtime and changes nothing
    // This runs even after an unknown skin, so slot changes made earlier are dropped either way.
    sk->SetSlotsToSetupPose();
  }
}

}  // namespace

void PlayEffect(engine::ParticleSystem* effect) {
  if (!effect) return;
  // Automatic seeding has to be off and the seed set before Restart, or the drawn seed would not
  // decide the run.
  effect->settings().autoRandomSeed = false;
  effect->settings().randomSeed = static_cast<std::uint32_t>(rng::Generator()());
  effect->Restart();
}

void DressedPrincess::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  for (auto* r : {&wing, &bag, &bagBelt, &glove}) *r = map.Map(r->get());
}

void DressedPrincess::WearStoredOutfit() {
  std::string v;
  if (StoredValue(look::kDressId, v)) PutOnDress("dress" + v);  // with the front sleeves
  if (StoredValue(look::kShoesId, v)) {
    Wear(body ? body.get() : &gameObject(), "s" + v);
    InitLastScene();  // the body skin took the skin tone off arms and legs
  }
  // The flag counts by presence alone: a stored 0 still lets the wings on.
  if (look::Store().HasKey(look::kIsFairy) && StoredValue(look::kWingId, v))
    Wear(wing.get(), "wing" + v);
  if (StoredValue(look::kBagType, v)) {
    Wear(bag.get(), "bagL" + v);
    Wear(bagBelt.get(), "bagL" + v);
  }
  if (StoredValue(look::kGloveType, v)) Wear(glove.get(), "glove" + v);
}

std::vector<engine::SkeletonPlayer*> DressedPrincess::Skeletons() const {
  std::vector<engine::SkeletonPlayer*> out;
  for (engine::SkeletonPlayer* s :
       gameObject().GetComponentsInChildren<engine::SkeletonPlayer>())
    if (s->valid()) out.push_back(s);
  return out;
}

void DressedPrincess::PlayOnAll(const std::string& animation, bool loop,
                                const std::function<void(skeleton::TrackEntry&)>& onComplete) {
  for (engine::SkeletonPlayer* s : Skeletons()) {
    skeleton::TrackEntry* e = s->Play(animation, loop);
    // Each listener keeps its own copy of the callback. With four skeletons that all finish, it
    // runs four times, so a caller wanting a single reaction has to guard for that.
    if (e && onComplete)
      e->AddListener([onComplete](skeleton::TrackEntry& entry, skeleton::EventType type) {
        if (type == skeleton::EventType::kComplete) onComplete(entry);
      });
  }
}

}  // namespace game
