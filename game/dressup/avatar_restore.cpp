#include "game/dressup/avatar_restore.hpp"

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/shell/look_record.hpp"

namespace game {
namespace {

std::vector<const char*> Join(std::initializer_list<std::span<const char* const>> lists) {
  std::vector<const char*> out;
  for (auto l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

RestoreForm LaterScene(std::vector<const char*> hands) {
  RestoreForm f;
  f.bodySlots = Join({tone::kBodySlots, tone::kLegSlots});
  f.handSlots = std::move(hands);
  return f;
}

std::vector<const char*> ShortHands() {
  return Join({tone::kHandShortSlots});
}
std::vector<const char*> LongHands() {
  return Join({tone::kHandLongSlots});
}

}  // namespace

RestoreForm RestoreForm::FaceOthers() {
  RestoreForm f;
  f.singleSkeleton = true;
  f.keysOnlyWhenPresent = true;
  f.restoreMakeup = false;
  return f;
}

RestoreForm RestoreForm::HairTypeAndColor() {
  RestoreForm f;
  f.bodySlots = Join({tone::kBodySlots});
  f.handSlots = ShortHands();
  return f;
}

RestoreForm RestoreForm::ChangeDress() {
  return LaterScene(ShortHands());
}
RestoreForm RestoreForm::ChangeBag() {
  return LaterScene(ShortHands());
}
RestoreForm RestoreForm::ChangeBG() {
  return LaterScene(LongHands());
}
RestoreForm RestoreForm::ChangePose() {
  return LaterScene(LongHands());
}

RestoreForm RestoreForm::ChangeShoes() {
  RestoreForm f = LaterScene(ShortHands());
  f.dressStep = DressStep::kAlways;
  return f;
}

RestoreForm RestoreForm::ChangeWing() {
  RestoreForm f = LaterScene(ShortHands());
  f.absentStyleKeepsSceneHair = true;
  f.dressStep = DressStep::kWhenStored;
  return f;
}

size_t RestoreForm::TintSlotCount() const {
  if (singleSkeleton) return tone::kFaceSlots.size() + 1;
  return tone::kFaceSlots.size() + bodySlots.size() + handSlots.size();
}

std::string AvatarRestore::HairDataPath(const std::string& st) {
  return "Sprites/Spine/HairDress/03_hair" + st + "_SkeletonData";
}

void AvatarRestore::OnCloned(const engine::CloneMap& map) {
  for (auto* r : {&body, &face, &hand, &hair, &hairBack, &hairPanel, &dress})
    *r = map.Map(r->get());
  skeletonRenderer = map.Map(skeletonRenderer.get());
}

skeleton::Skeleton* AvatarRestore::SkeletonOf(engine::GameObject* obj) {
  if (!obj) return nullptr;
  auto* anim = obj->GetComponent<engine::SkeletonPlayer>();
  return anim ? anim->skeleton() : nullptr;
}

skeleton::Skeleton* AvatarRestore::BodySkeleton() {
  return SkeletonOf(body ? body.get() : &gameObject());
}

void AvatarRestore::InitLastScene() {
  if (form_.singleSkeleton) {
    InitSingleSkeleton();
    return;
  }
  engine::PreferenceStore& store = look::Store();
  skeleton::Skeleton* faceSk = SkeletonOf(face.get());

  int faceIndex = store.GetInt(look::kFaceIndex);
  if (faceIndex != -1 && faceSk) face::Apply(*faceSk, face::LoadAtlas(faceIndex));

  int race = store.GetInt(look::kRaceIndex);
  if (const tone::RaceTone* t = tone::ForRace(race)) {
    if (faceSk) tone::TintSlots(*faceSk, tone::kFaceSlots, t->skin);
    if (skeleton::Skeleton* b = BodySkeleton()) tone::TintSlots(*b, form_.bodySlots, t->skin);
    if (skeleton::Skeleton* h = SkeletonOf(hand.get()))
      tone::TintSlots(*h, form_.handSlots, t->skin);
    if (faceSk) {
      faceSk->SetAttachment(tone::kBrowR, t->ebR);
      faceSk->SetAttachment(tone::kBrowL, t->ebL);
    }
  } else {
    engine::Log("设置的肤色id不对");
  }

  if (form_.restoreMakeup && faceSk) RestoreMakeup(*faceSk);
  RestoreDress();
}

void AvatarRestore::InitSingleSkeleton() {
  skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  if (!sk) return;
  engine::PreferenceStore& store = look::Store();
  if (store.HasKey(look::kFaceIndex)) {
    int faceIndex = store.GetInt(look::kFaceIndex);
    if (faceIndex != -1) face::Apply(*sk, face::LoadAtlas(faceIndex));
  }
  if (!store.HasKey(look::kRaceIndex)) return;
  const tone::RaceTone* t = tone::ForRace(store.GetInt(look::kRaceIndex));
  if (!t) {
    engine::Log("设置的肤色id不对");
    return;
  }
  tone::ApplyToSingleSkeleton(*sk, *t);
}

void AvatarRestore::RestoreMakeup(skeleton::Skeleton& faceSk) {
  engine::PreferenceStore& store = look::Store();
  for (const char* key : look::kMakeupKeys) {
    if (!store.HasKey(key)) continue;
    std::string name = store.GetString(key);
    if (name.empty()) {
      // An empty (or non-text) value names no attachment; the slot keeps what it shows.
      engine::Log(std::string("Make-up \"") + key + "\" stores no attachment name; skipped");
      continue;
    }
    if (std::string_view(key) == "xoa_lip_up") {
      tone::TintSlot(faceSk, "xoa_lip_up", engine::Color::White());
      tone::TintSlot(faceSk, "xoa_lip_down", engine::Color::White());
    }
    faceSk.SetAttachment(key, name);  // an unknown name is logged and ignored
  }
}

void AvatarRestore::RestoreDress() {
  if (form_.dressStep == RestoreForm::DressStep::kNone) return;
  engine::PreferenceStore& store = look::Store();
  std::string id = store.GetString(look::kDressId);
  if (form_.dressStep == RestoreForm::DressStep::kWhenStored &&
      (!store.HasKey(look::kDressId) || id.empty()))
    return;
  if (id.empty()) id = "0";
  if (skeleton::Skeleton* d = SkeletonOf(dress.get())) {
    d->SetSkin("dress" + id);
    d->SetSlotsToSetupPose();
  }
}

std::string AvatarRestore::HairStyle() const {
  std::string s = look::Store().GetString(look::kHairType);
  return s.empty() ? "0" : s;
}

void AvatarRestore::ChangeHairType() {
  std::string s = look::Store().GetString(look::kHairType);
  if (s.empty()) {
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  LoadSkeletonData(hair.get(), "U" + s);
  LoadSkeletonData(hairBack.get(), "B" + s);
  LoadSkeletonData(hairPanel.get(), "D" + s);
}

bool AvatarRestore::ReloadHairLayer(engine::GameObject* obj, const std::string& st) {
  if (!obj) return false;
  const std::string path = HairDataPath(st);
  engine::Engine* e = engine::Engine::Get();
  if (!engine::Assets::IsSafePath(path)) {
    engine::Log("Hair \"" + st + "\" would leave the asset folder; layer left as it is");
    return false;
  }
  if (!e || !e->assets().LoadSkeletonData(path)) {
    engine::Log("Hair \"" + st + "\" has no skeleton data; layer left as it is");
    return false;
  }
  auto* anim = obj->GetComponent<engine::SkeletonPlayer>();
  if (!anim) return false;
  anim->dataPath = path;
  anim->initialSkin = "hair" + HairStyle() + "_0";
  // A full rebuild of every skeleton below: skins, attachments and colours go back to the
  // data's setup and every animation restarts together, so the layers stay in step.
  for (engine::SkeletonPlayer* s :
       gameObject().GetComponentsInChildren<engine::SkeletonPlayer>())
    s->Initialize(s == anim);
  return true;
}

void AvatarRestore::LoadSkeletonData(engine::GameObject* obj, const std::string& st) {
  if (ReloadHairLayer(obj, st)) InitLastScene();
}

void AvatarRestore::ChangeHairColor() {
  engine::PreferenceStore& store = look::Store();
  if (!store.HasKey(look::kHairColor)) return;
  std::string id = store.GetString(look::kHairColor);
  if (!id.empty()) SetHairSkins(id);
}

void AvatarRestore::SetHairSkins(const std::string& id) {
  std::string s = look::Store().GetString(look::kHairType);
  if (s.empty()) {
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  ShowHairSkin(s, id.empty() ? "0" : id);
}

void AvatarRestore::ShowHairSkin(const std::string& style, const std::string& id) {
  for (engine::GameObject* layer : {hair.get(), hairBack.get(), hairPanel.get()})
    if (skeleton::Skeleton* sk = SkeletonOf(layer)) sk->SetSkin("hair" + style + "_" + id);
}

}  // namespace game
