/*
 * Rebuilds a princess from the look record by writing skins, attachments and slot colours onto her
 * skeletons, with a RestoreForm row choosing the steps for each scene class. InitLastScene applies
 * face, tone, make-up and dress. A new hair style swaps a layer's skeleton data, which resets the
 * skeletons below this object, so InitLastScene runs again after it; hair colour is applied
 * separately and has to follow the style. The chooser at the end turns a button press into an
 * option number, hands it to a callback and moves the marker.
 */
#include "game/dressup/avatar_restore.hpp"

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/skin_tone.hpp"
#include "game/shell/look_record.hpp"

namespace game {
namespace {

// Concatenates the lists in order. Only the pointers are copied, so the slot names have to outlive
// the form.
std::vector<const char*> Join(std::initializer_list<std::span<const char* const>> lists) {
  std::vector<const char*> out;
  for (auto l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

// The common row of the scenes that tint body and legs; the caller picks the short or the long
// hand list.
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

// The slot lists stay empty: the single-skeleton path tints through tone::ApplyToSingleSkeleton
// and does not read them.
RestoreForm RestoreForm::FaceOthers() {
  RestoreForm f;
  f.singleSkeleton = true;
  f.keysOnlyWhenPresent = true;
  f.restoreMakeup = false;
  return f;
}

// Unlike the LaterScene rows, this one leaves the leg slots untinted.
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
  // The 14 face slots plus one more, hence 15.
  if (singleSkeleton) return tone::kFaceSlots.size() + 1;
  return tone::kFaceSlots.size() + bodySlots.size() + handSlots.size();
}

std::string AvatarRestore::HairDataPath(const std::string& st) {
  return "Sprites/Spine/HairDress/03_hair" + st + "_SkeletonData";
}

// A copied component starts with the original's references; mapping them makes the clone restore
// its own skeletons.
void AvatarRestore::OnCloned(const engine::CloneMap& map) {
  for (auto* r : {&body, &face, &hand, &hair, &hairBack, &hairPanel, &dress, &wing})
    *r = map.Map(r->get());
  skeletonRenderer = map.Map(skeletonRenderer.get());
}

// Callers test for null, so a scene may leave a layer unset.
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

  // An absent key reads as 0 and applies face 0; a stored -1 leaves the face as it is.
  int faceIndex = store.GetInt(look::kFaceIndex);
  if (faceIndex != -1 && faceSk) face::Apply(*faceSk, face::LoadAtlas(faceIndex));

  int race = store.GetInt(look::kRaceIndex);
  // A race number without a tone skips tint and eyebrows only; make-up and dress below still run.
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
  // Here an absent key keeps the scene's own face, where the multi-skeleton path would apply face
  // 0.
  if (store.HasKey(look::kFaceIndex)) {
    int faceIndex = store.GetInt(look::kFaceIndex);
    if (faceIndex != -1) face::Apply(*sk, face::LoadAtlas(faceIndex));
  }
  // No tone chosen yet is the first tone, as the race chooser starts with it: the skeleton's
  // own skin is the untinted base, not a tone.
  const int race = store.HasKey(look::kRaceIndex) ? store.GetInt(look::kRaceIndex) : 0;
  const tone::RaceTone* t = tone::ForRace(race);
  if (!t) {
    engine::Log("设置的肤色id不对");
    return;
  }
  tone::ApplyToSingleSkeleton(*sk, *t);
}

void AvatarRestore::RestoreMakeup(skeleton::Skeleton& faceSk) {
  engine::PreferenceStore& store = look::Store();
  // Each key doubles as the slot name, and its stored value is the attachment shown in that slot.
  for (const char* key : look::kMakeupKeys) {
    if (!store.HasKey(key)) continue;
    std::string name = store.GetString(key);
    if (name.empty()) {
      // An empty (or non-text) value names no attachment; the slot keeps what it shows.
      engine::Log(std::string("Make-up \"") + key + "\" stores no attachment name; skipped");
      continue;
    }
    // Compared as text, since == on two char pointers would compare addresses. White leaves an
    // image's own colours unchanged, so no earlier tint on either lip slot mixes with the stored
    // lip.
    if (std::string_view(key) == "xoa_lip_up") {
      tone::TintSlot(faceSk, "xoa_lip_up", engine::Color::White());
      tone::TintSlot(faceSk, "xoa_lip_down", engine::Color::White());
    }
    faceSk.SetAttachment(key, name);  // an unknown name is logged and ignored
  }
}

void AvatarRestore::RestoreDress() {
  switch (form_.dressStep) {
    case RestoreForm::DressStep::kNone:
      return;
    case RestoreForm::DressStep::kWhenStored:
      RestoreStoredDress();
      return;
    case RestoreForm::DressStep::kAlways:
      // An absent or empty number gives "dress0"; a stored "7" gives "dress7".
      PutOnDress("dress" + StoredText(look::kDressId).value_or("0"));
      return;
  }
}

void AvatarRestore::PutOnDress(const std::string& skin) {
  PutOn(dress.get(), skin);
  // The hand skeleton's front forearms wear the same dress's sleeves (its skins are named
  // after the dresses); no setup-pose reset there, which would undo the skin tint.
  if (skeleton::Skeleton* h = SkeletonOf(hand.get())) {
    // Looked up first, so a dress without a matching hand skin leaves the sleeves alone and logs
    // nothing.
    if (h->data().FindSkin(skin)) h->SetSkin(skin);
  }
}

// True means the slots were reset, even if the skin name was unknown, so the caller knows that
// tints and attachments set earlier are gone.
bool AvatarRestore::PutOn(engine::GameObject* obj, const std::string& skin) {
  skeleton::Skeleton* sk = SkeletonOf(obj);
  if (!sk) return false;
  sk->SetSkin(skin);  // an unknown skin is logged by the runtime and changes nothing
  // Follows SetSkin so that the slots take their setup attachments from the new skin.
  sk->SetSlotsToSetupPose();
  return true;
}

std::optional<std::string> AvatarRestore::StoredText(const char* key) {
  engine::PreferenceStore& store = look::Store();
  if (!store.HasKey(key)) return std::nullopt;
  std::string value = store.GetString(key);
  if (value.empty()) return std::nullopt;
  return value;
}


void AvatarRestore::RestoreStoredDress() {
  if (std::optional<std::string> id = StoredText(look::kDressId)) PutOnDress("dress" + *id);
}

void AvatarRestore::RestoreStoredShoes() {
  std::optional<std::string> id = StoredText(look::kShoesId);
  if (!id) return;
  // The rerun does not come back here, because InitLastScene has a dress step but no shoe step.
  if (PutOn(body ? body.get() : &gameObject(), "s" + *id)) InitLastScene();
}

void AvatarRestore::RestoreWings() {
  if (!look::Store().HasKey(look::kIsFairy)) return;
  if (std::optional<std::string> id = StoredText(look::kWingId)) PutOn(wing.get(), "wing" + *id);
}

std::string AvatarRestore::HairStyle() const {
  std::string s = look::Store().GetString(look::kHairType);
  return s.empty() ? "0" : s;
}

void AvatarRestore::ChangeHairType() {
  // Reads the raw value instead of HairStyle(), which would turn an absent style into "0" and hide
  // the case that absentStyleKeepsSceneHair tests.
  std::string s = look::Store().GetString(look::kHairType);
  if (s.empty()) {
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  // Style "12" loads "U12", "B12" and "D12". Each layer that reloads triggers its own rebuild and
  // restore.
  LoadSkeletonData(hair.get(), "U" + s);
  LoadSkeletonData(hairBack.get(), "B" + s);
  LoadSkeletonData(hairPanel.get(), "D" + s);
}

bool AvatarRestore::ReloadHairLayer(engine::GameObject* obj, const std::string& st) {
  if (!obj) return false;
  const std::string path = HairDataPath(st);
  engine::Engine* e = engine::Engine::Get();
  // The style can come from stored text, so the path is checked before the loader gets it.
  if (!engine::Assets::IsSafePath(path)) {
    engine::Log("Hair \"" + st + "\" would leave the asset folder; layer left as it is");
    return false;
  }
  // Loading before the player is touched means a style without data changes nothing on the layer.
  if (!e || !e->assets().LoadSkeletonData(path)) {
    engine::Log("Hair \"" + st + "\" has no skeleton data; layer left as it is");
    return false;
  }
  auto* anim = obj->GetComponent<engine::SkeletonPlayer>();
  if (!anim) return false;
  // Path and initial skin have to be in place before Initialize rebuilds the layer. The skin
  // always starts in colour 0, for example "hair12_0".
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
  // The rebuild wipes face, tint and make-up, hence the restore. Hair colour is not part of it:
  // callers apply that afterwards.
  if (ReloadHairLayer(obj, st)) InitLastScene();
}

void AvatarRestore::ChangeHairColor() {
  engine::PreferenceStore& store = look::Store();
  if (!store.HasKey(look::kHairColor)) return;
  std::string id = store.GetString(look::kHairColor);
  // With no stored colour the layers keep the skin they have, which after a reload is colour 0.
  if (!id.empty()) SetHairSkins(id);
}

void AvatarRestore::SetHairSkins(const std::string& id) {
  std::string s = look::Store().GetString(look::kHairType);
  if (s.empty()) {
    // Without a style no skin name can be formed for the scene's own hair, so the colour is left
    // alone too.
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  ShowHairSkin(s, id.empty() ? "0" : id);
}

// Style "3" with colour "2" shows "hair3_2" on whichever of the three layers have a skeleton.
void AvatarRestore::ShowHairSkin(const std::string& style, const std::string& id) {
  for (engine::GameObject* layer : {hair.get(), hairBack.get(), hairPanel.get()})
    if (skeleton::Skeleton* sk = SkeletonOf(layer)) sk->SetSkin("hair" + style + "_" + id);
}

void OutfitChooser::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  for (auto* r : {&btnTemplate, &content, &heart}) *r = map.Map(r->get());
}

void OutfitChooser::StartFromOptionZero(const char* key) {
  // Written before the restore, so a dress step that reads this same key already sees "0". Colour
  // comes last because each hair reload falls back to colour 0.
  look::Store().SetString(key, "0");
  InitLastScene();
  ChangeHairType();
  ChangeHairColor();
}

void OutfitChooser::PressOption(std::string_view who, int first, int last,
                                const std::function<void(const std::string&)>& apply) {
  // Plays ahead of the checks, so a press that is then ignored still clicks.
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("click");
  std::optional<press::Pressed> p = press::Current(who);
  if (!p) return;
  if (p->number < first || p->number > last) {
    engine::Log(std::string(who) + ": button \"" + p->button->name() + "\" names no option of " +
                std::to_string(first) + " to " + std::to_string(last) + "; press ignored");
    return;
  }
  // Stored and shown without leading zeros, whatever the name carries.
  apply(std::to_string(p->number));
  // Reached only for an accepted option, so the marker stays where it was after an ignored press.
  option::MoveMarker(heart.get(), p->button);
}

}  // namespace game
