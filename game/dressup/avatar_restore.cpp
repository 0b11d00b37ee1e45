/*
 * Rebuilds the dressed princess from the preference store when a scene starts, each scene
 * supplying a RestoreForm that says what to reset and what to put on. Restore runs the visit: it
 * resets keys first, then applies face, tone and make-up, then hair, then the worn pieces. That
 * order matters because a hair reload rebuilds the skeletons and a shoe change resets the body's
 * slots, so both run InitLastScene again. Stored text goes through StoredText, and hair styles
 * also through HairStyleProblem, so an unusable value leaves the figure as it is or falls back to
 * a default. The outfit choosers add the handling of button presses on top.
 */
#include "game/dressup/avatar_restore.hpp"

#include <algorithm>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/bg_cross_fade.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/skin_tone.hpp"

namespace game {
namespace {

// Copies the pointers, not the text, so the slot names must outlive every form built from them.
std::vector<const char*> Join(std::initializer_list<std::span<const char* const>> lists) {
  std::vector<const char*> out;
  for (auto l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

// The shared base of the rows that load the stored hair; each row then adds its own resets and
// pieces. These rows tint the legs too, which HairTypeAndColor does not.
RestoreForm LaterScene(std::vector<const char*> hands) {
  RestoreForm f;
  f.hair = true;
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

// The object's name is the whole signal: NoteWornLook creates it under this name and Restore looks
// it up by the same one.
constexpr const char* kWornLookNote = "WornLook";

// Ends itself after the door and the load, with room to spare, when no scene took it.
class WornLookNote : public engine::Behaviour<WornLookNote> {
 public:
  int framesLeft = 600;

 protected:
  void Update() override {
    // Counting down from 600, the value reaches 0 on the 600th update and -1 on the 601st, which
    // destroys the note.
    if (--framesLeft < 0) gameObject().world().Destroy(&gameObject());
  }
};

}  // namespace

// A note that is still alive is left alone, so a second call neither adds another nor restarts its
// countdown.
void NoteWornLook(engine::World& w) {
  if (w.Find(kWornLookNote)) return;
  engine::GameObject* note = w.CreateObject(kWornLookNote);
  w.DontDestroyOnLoad(note);
  note->AddComponent<WornLookNote>();
}

RestoreForm RestoreForm::FaceOthers() {
  RestoreForm f;
  f.singleSkeleton = true;
  f.keysOnlyWhenPresent = true;
  f.restoreMakeup = false;
  // Every visit starts the make-up afresh; the blush and mask key "xoa_pink" stays.
  f.clears = {look::kMakeupKeys.begin(), look::kMakeupKeys.end()};
  return f;
}

// Hair stays false here, so Restore loads no hair layers, and the cleared keys make the stored
// style and colour read as absent until new ones are stored.
RestoreForm RestoreForm::HairTypeAndColor() {
  RestoreForm f;
  f.bodySlots = Join({tone::kBodySlots});
  f.handSlots = ShortHands();
  f.clears = {look::kHairColor, look::kHairType};
  return f;
}

RestoreForm RestoreForm::ChangeDress() {
  RestoreForm f = LaterScene(ShortHands());
  // Keys in keptFromWornLook have an effect only if they are listed in zeroes as well, because
  // Restore consults that list while zeroing.
  f.zeroes = {look::kDressId};
  // Straight from the album's "Wear this look" the look's dress stays on.
  f.keptFromWornLook = {look::kDressId};
  return f;
}

RestoreForm RestoreForm::ChangeShoes() {
  RestoreForm f = LaterScene(ShortHands());
  f.zeroes = {look::kShoesId};
  f.wears = {Piece::kDress};
  return f;
}

RestoreForm RestoreForm::ChangeWing() {
  RestoreForm f = LaterScene(ShortHands());
  f.absentStyleKeepsSceneHair = true;
  // "0" until a wing is picked: the empty wing0 the scene sets up.
  f.zeroes = {look::kWingId};
  f.wears = {Piece::kDress};
  return f;
}

RestoreForm RestoreForm::ChangeBag() {
  RestoreForm f = LaterScene(ShortHands());
  // Every visit starts without bag and gloves.
  f.clears = {look::kBagType, look::kGloveType};
  f.wears = {Piece::kDress, Piece::kShoes, Piece::kWings};
  return f;
}

RestoreForm RestoreForm::ChangeBG() {
  RestoreForm f = LaterScene(LongHands());
  // The scene's own background stays until a press; the pose scene shows bg0 meanwhile.
  f.zeroes = {look::kBgType};
  f.wears = {Piece::kDress, Piece::kShoes, Piece::kWings, Piece::kBag, Piece::kGloves};
  return f;
}

// The one row that clears and zeroes nothing: it only reads what the earlier scenes stored.
RestoreForm RestoreForm::ChangePose() {
  RestoreForm f = LaterScene(LongHands());
  f.wears = {Piece::kDress, Piece::kShoes,  Piece::kWings,
             Piece::kBag,   Piece::kGloves, Piece::kBackground};
  return f;
}

// The make-up scene gives 14 + 1 = 15. For the others the form's lists decide: leg slots raise 23
// to 27, and long hands in place of short ones raise 27 to 33.
size_t RestoreForm::TintSlotCount() const {
  if (singleSkeleton) return tone::kFaceSlots.size() + 1;
  return tone::kFaceSlots.size() + bodySlots.size() + handSlots.size();
}

std::string AvatarRestore::HairDataPath(const std::string& st) {
  return "Sprites/Spine/HairDress/03_hair" + st + "_SkeletonData";
}

void AvatarRestore::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, body, face, hand, hair, hairBack, hairPanel, dress, wing, bag, bagBelt, glove,
                skeletonRenderer);
}

// Gives null for a missing object as well as for one without a player, so callers need a single
// test.
skeleton::Skeleton* AvatarRestore::SkeletonOf(engine::GameObject* obj) {
  if (!obj) return nullptr;
  auto* anim = obj->GetComponent<engine::SkeletonPlayer>();
  return anim ? anim->skeleton() : nullptr;
}

skeleton::Skeleton* AvatarRestore::BodySkeleton() {
  return SkeletonOf(body ? body.get() : &gameObject());
}

// Safe to repeat, and it has to be: LoadSkeletonData and PutOnShoes call it after wiping tints and
// attachments. Each skeleton is tested separately, so without a face the body and hand still get
// their tone.
void AvatarRestore::InitLastScene() {
  if (form_.singleSkeleton) {
    InitSingleSkeleton();
    return;
  }
  engine::PreferenceStore& store = *services().prefs;
  skeleton::Skeleton* faceSk = SkeletonOf(face.get());

  int faceIndex = store.GetInt(look::kFaceIndex);
  // A stored -1 means no face is applied; an absent key reads as 0 and applies face 0.
  if (faceIndex != -1 && faceSk)
    face::Apply(*faceSk, face::LoadAtlas(services().assets, faceIndex));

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
    // The message says that the skin tone id that was set is not right. The slots then keep their
    // colours and the eyebrows stay, but make-up is still restored.
    engine::Log("设置的肤色id不对");
  }

  if (form_.restoreMakeup && faceSk) RestoreMakeup(*faceSk);
}

// Needs skeletonRenderer, which Restore sets just before. Unlike the multi-skeleton path, an
// absent face key leaves the skeleton's own face instead of applying face 0.
void AvatarRestore::InitSingleSkeleton() {
  skeleton::Skeleton* sk = skeletonRenderer ? skeletonRenderer->skeleton() : nullptr;
  if (!sk) return;
  engine::PreferenceStore& store = *services().prefs;
  if (store.HasKey(look::kFaceIndex)) {
    int faceIndex = store.GetInt(look::kFaceIndex);
    if (faceIndex != -1) face::Apply(*sk, face::LoadAtlas(services().assets, faceIndex));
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

// Each make-up key is also the name of the slot it fills, so the stored value goes straight in as
// that slot's attachment.
void AvatarRestore::RestoreMakeup(skeleton::Skeleton& faceSk) {
  engine::PreferenceStore& store = *services().prefs;
  for (const char* key : look::kMakeupKeys) {
    if (!store.HasKey(key)) continue;
    std::string name = store.GetString(key);
    if (name.empty()) {
      // An empty (or non-text) value names no attachment; the slot keeps what it shows.
      engine::Log(std::string("Make-up \"") + key + "\" stores no attachment name; skipped");
      continue;
    }
    // Both lips go back to white, which leaves an attachment's own colours unchanged, before the
    // stored upper lip is shown. The comparison goes through string_view because comparing two
    // char pointers would compare addresses.
    if (std::string_view(key) == "xoa_lip_up") {
      tone::TintSlot(faceSk, "xoa_lip_up", engine::Color::White());
      tone::TintSlot(faceSk, "xoa_lip_down", engine::Color::White());
    }
    faceSk.SetAttachment(key, name);  // an unknown name is logged and ignored
  }
}

void AvatarRestore::Restore() {
  engine::PreferenceStore& store = *services().prefs;
  // Resets come before any reading, so the steps below already see the deleted and zeroed keys as
  // this visit wants them.
  for (const char* key : form_.clears) store.DeleteKey(key);
  keptFromLook_.clear();
  engine::World& w = gameObject().world();
  // Only a form that keeps keys looks for the note; other scenes leave it for a later one. It is
  // used up even if no key ends up kept, and after Destroy the pointer serves only as a flag.
  engine::GameObject* note = form_.keptFromWornLook.empty() ? nullptr : w.Find(kWornLookNote);
  if (note) w.Destroy(note);
  for (const char* key : form_.zeroes) {
    const auto& kept = form_.keptFromWornLook;
    // With a note and a stored dress "7", the key stays "7" and is remembered in keptFromLook_;
    // without a note, or with no stored dress, it becomes "0". Keys are matched by text, not by
    // pointer.
    if (note && store.HasKey(key) && std::find_if(kept.begin(), kept.end(), [&](const char* k) {
                                       return std::string_view(k) == key;
                                     }) != kept.end()) {
      keptFromLook_.emplace_back(key);
      continue;
    }
    store.SetString(key, "0");
  }
  // Must come before InitLastScene, whose single-skeleton path does nothing without it.
  if (form_.singleSkeleton) skeletonRenderer = gameObject().GetComponent<engine::SkeletonPlayer>();
  InitLastScene();
  // Style before colour, since a reload starts the layer in its "_0" skin. Hair before the pieces,
  // since the reload takes every skeleton below this object back to its setup.
  if (form_.hair) {
    ChangeHairType();
    ChangeHairColor();
  }
  for (Piece piece : form_.wears) Wear(piece);
}

// Meaningful only after Restore, which empties and refills the list on each visit.
bool AvatarRestore::KeptFromWornLook(const char* key) const {
  return std::find(keptFromLook_.begin(), keptFromLook_.end(), key) != keptFromLook_.end();
}

// PutOnDress takes the whole skin name, because Rewear also passes it an initial skin; PutOnShoes
// takes the bare number and adds the "s" itself.
void AvatarRestore::Wear(Piece piece) {
  switch (piece) {
    case Piece::kDress:
      if (std::optional<std::string> id = StoredText(look::kDressId)) PutOnDress("dress" + *id);
      return;
    case Piece::kShoes:
      if (std::optional<std::string> id = StoredText(look::kShoesId)) PutOnShoes(*id);
      return;
    case Piece::kWings:
      // Without the flag a stored wing number shows nothing.
      if (!services().prefs->HasKey(look::kIsFairy)) return;
      if (std::optional<std::string> id = StoredText(look::kWingId))
        PutOn(wing.get(), "wing" + *id);
      return;
    case Piece::kBag:
      if (std::optional<std::string> id = StoredText(look::kBagType)) {
        PutOn(bag.get(), "bagL" + *id);
        PutOn(bagBelt.get(), "bagL" + *id);
      }
      return;
    case Piece::kGloves:
      if (std::optional<std::string> id = StoredText(look::kGloveType))
        PutOn(glove.get(), "glove" + *id);
      return;
    case Piece::kBackground:
      WearBackground();
      return;
  }
}

// Brings the listed pieces in line with the record: a piece with stored text goes through Wear,
// one without goes back to the skin its player started with.
void AvatarRestore::Rewear(std::initializer_list<Piece> pieces) {
  auto asStarted = [](engine::GameObject* o) {
    auto* p = o ? o->GetComponent<engine::SkeletonPlayer>() : nullptr;
    if (p) PutOn(o, p->initialSkin);
  };
  for (Piece piece : pieces) {
    // Each piece's key, and how its layers started.
    const char* key = nullptr;
    std::function<void()> start;
    switch (piece) {
      case Piece::kDress:
        key = look::kDressId;
        // Goes through PutOnDress rather than asStarted so that the sleeves on the hand skeleton
        // return together with the dress.
        start = [this] {
          if (auto* p = dress ? dress->GetComponent<engine::SkeletonPlayer>() : nullptr)
            PutOnDress(p->initialSkin);
        };
        break;
      case Piece::kShoes:
        key = look::kShoesId;
        // Putting on the starting skin resets the body's slots, tint included, so the look has to
        // be restored afterwards.
        start = [this, asStarted] {
          asStarted(body ? body.get() : &gameObject());
          InitLastScene();
        };
        break;
      case Piece::kWings:
        key = look::kWingId;
        start = [this, asStarted] { asStarted(wing.get()); };
        break;
      case Piece::kBag:
        key = look::kBagType;
        start = [this, asStarted] {
          asStarted(bag.get());
          asStarted(bagBelt.get());
        };
        break;
      case Piece::kGloves:
        key = look::kGloveType;
        start = [this, asStarted] { asStarted(glove.get()); };
        break;
      // A background has no starting skin to return to; the key stays null and the loop passes
      // over it.
      case Piece::kBackground:
        break;
    }
    if (!key) continue;
    if (StoredText(key))
      Wear(piece);
    else
      start();
  }
}

// Every early return leaves the current image in place, and the sprite is replaced only once the
// new one has loaded.
void AvatarRestore::WearBackground() {
  std::optional<std::string> v = StoredText(look::kBgType);
  if (!v) return;
  std::optional<int> b = BgCrossFade::Parse(*v);
  if (!b) {
    engine::Log("ChangePose: stored background \"" + v->substr(0, 40) +
                "\" is not one of 0..30; the scene's own stays");
    return;
  }
  engine::Assets* assets = services().assets;
  std::shared_ptr<engine::Sprite> s =
      assets ? assets->LoadSprite(BgCrossFade::ImagePath(*b)) : nullptr;
  if (!s) {
    engine::Log("ChangePose: background " + *v + " has no image; the scene's own stays");
    return;
  }
  if (engine::Image* bg = BackgroundImage()) bg->sprite = s;
}

void AvatarRestore::PutOnDress(const std::string& skin) {
  PutOn(dress.get(), skin);
  // The hand skeleton's front forearms wear the same dress's sleeves (its skins are named
  // after the dresses); no setup-pose reset there, which would undo the skin tint.
  if (skeleton::Skeleton* h = SkeletonOf(hand.get())) {
    // The hand skeleton may lack a skin for this dress; it then keeps the sleeves it has.
    if (h->data().FindSkin(skin)) h->SetSkin(skin);
  }
}

void AvatarRestore::PutOnShoes(const std::string& id) {
  // For id "4" the skin is "s4". The restore runs even when that skin is unknown, because PutOn
  // has reset the slots either way.
  if (PutOn(body ? body.get() : &gameObject(), "s" + id)) InitLastScene();
}

// True means that a skeleton was there, not that the skin exists. The reset also drops slot tints,
// so a caller working on a tinted skeleton must restore them.
bool AvatarRestore::PutOn(engine::GameObject* obj, const std::string& skin) {
  skeleton::Skeleton* sk = SkeletonOf(obj);
  if (!sk) return false;
  sk->SetSkin(skin);  // an unknown skin is logged by the runtime and changes nothing
  sk->SetSlotsToSetupPose();
  return true;
}

std::optional<std::string> AvatarRestore::StoredText(const char* key) const {
  engine::PreferenceStore& store = *services().prefs;
  if (!store.HasKey(key)) return std::nullopt;
  std::string value = store.GetString(key);
  if (value.empty()) {
    // Empty text counts as absent without a word; only a value of another kind is logged.
    if (store.KindOf(key) != engine::PreferenceStore::ValueKind::kText)
      engine::Log(std::string("Stored \"") + key + "\" is not text; read as not stored");
    return std::nullopt;
  }
  return value;
}

// Style "12" is tried as U12, B12 and D12, and the first layer that fails decides. The path is
// checked before anything is loaded from it. The reasons are worded to follow the style's name in
// a log line.
const char* HairStyleProblem(const engine::Services& services, const std::string& style) {
  engine::Assets* assets = services.assets;
  for (const char* layer : {"U", "B", "D"}) {
    const std::string path = AvatarRestore::HairDataPath(layer + style);
    if (!engine::Assets::IsSafePath(path)) return "would leave the asset folder";
    if (!assets || !assets->LoadSkeletonData(path)) return "has no skeleton data";
  }
  return nullptr;
}

// Only ChangeHairType asks for logging; the other callers pass false, so a bad style isn't
// reported again at each lookup.
std::optional<std::string> AvatarRestore::StoredHairStyle(bool log) const {
  std::optional<std::string> s = StoredText(look::kHairType);
  if (!s) return std::nullopt;
  const char* why = HairStyleProblem(services(), *s);
  if (!why) return s;
  if (log)
    engine::Log("Stored hair style \"" + s->substr(0, 40) + "\" " + why + "; read as no style");
  return std::nullopt;
}

// Falls back to "0" just as ChangeHairType does, so the initial skin matches the data loaded for
// an absent or unusable style.
std::string AvatarRestore::HairStyle() const {
  return StoredHairStyle(false).value_or("0");
}

void AvatarRestore::ChangeHairType() {
  std::optional<std::string> s = StoredHairStyle(true);
  if (!s) {
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  LoadSkeletonData(hair.get(), "U" + *s);
  LoadSkeletonData(hairBack.get(), "B" + *s);
  LoadSkeletonData(hairPanel.get(), "D" + *s);
}

// All checks come before the player is touched, so a failed reload changes nothing. The layer must
// lie below this object, or the rebuild loop won't reach it.
bool AvatarRestore::ReloadHairLayer(engine::GameObject* obj, const std::string& st) {
  if (!obj) return false;
  const std::string path = HairDataPath(st);
  engine::Assets* assets = services().assets;
  if (!engine::Assets::IsSafePath(path)) {
    engine::Log("Hair \"" + st + "\" would leave the asset folder; layer left as it is");
    return false;
  }
  if (!assets || !assets->LoadSkeletonData(path)) {
    engine::Log("Hair \"" + st + "\" has no skeleton data; layer left as it is");
    return false;
  }
  auto* anim = obj->GetComponent<engine::SkeletonPlayer>();
  if (!anim) return false;
  anim->dataPath = path;
  // Style "12" starts as "hair12_0"; the stored colour is put on afterwards by ChangeHairColor.
  anim->initialSkin = "hair" + HairStyle() + "_0";
  // A full rebuild of every skeleton below: skins, attachments and colours go back to the
  // data's setup and every animation restarts together, so the layers stay in step.
  for (engine::SkeletonPlayer* s : gameObject().GetComponentsInChildren<engine::SkeletonPlayer>())
    s->Initialize(s == anim);
  return true;
}

// The rebuild throws away face, tints and make-up, hence the restore after a success. Outfit
// pieces are not put back here; Restore adds them once the hair is done.
void AvatarRestore::LoadSkeletonData(engine::GameObject* obj, const std::string& st) {
  if (ReloadHairLayer(obj, st)) InitLastScene();
}

void AvatarRestore::ChangeHairColor() {
  if (std::optional<std::string> id = StoredText(look::kHairColor)) SetHairSkins(*id);
}

// Style "12" with id "3" shows "hair12_3" on all three layers.
void AvatarRestore::SetHairSkins(const std::string& id) {
  std::optional<std::string> s = StoredHairStyle(false);
  if (!s) {
    if (form_.absentStyleKeepsSceneHair) return;
    s = "0";
  }
  ShowHairSkin(*s, id.empty() ? "0" : id);
}

void AvatarRestore::ShowHairSkin(const std::string& style, const std::string& id) {
  for (engine::GameObject* layer : {hair.get(), hairBack.get(), hairPanel.get()})
    if (skeleton::Skeleton* sk = SkeletonOf(layer)) sk->SetSkin("hair" + style + "_" + id);
}

// The base remaps its own references first; without both steps a clone would keep pointing at
// objects of the original.
void OutfitChooser::OnCloned(const engine::CloneMap& map) {
  AvatarRestore::OnCloned(map);
  engine::Remap(map, btnTemplate, content, heart);
}

// The click sounds even for a press that is then ignored. With a range of 1 to 12, number 13 is
// logged, `apply` isn't called and the marker stays where it was.
void OutfitChooser::PressOption(std::string_view who, int first, int last, const option::Pick& p,
                                const std::function<void(const std::string&)>& apply) {
  PlayShortClip(gameObject().world(), "click");
  if (p.number < first || p.number > last) {
    engine::Log(std::string(who) + ": button \"" + p.button->name() + "\" names no option of " +
                std::to_string(first) + " to " + std::to_string(last) + "; press ignored");
    return;
  }
  // Stored and shown without leading zeros, whatever the name carries.
  apply(std::to_string(p.number));
  option::MoveMarker(heart.get(), p.button);
}

}  // namespace game
