#include "game/dressup/change_bag.hpp"

#include "engine/log.hpp"
#include "game/base/look_record.hpp"
#include "game/base/random.hpp"

namespace game {

ChangeBag::ChangeBag() {
  form_ = RestoreForm::ChangeBag();
}

void ChangeBag::OnCloned(const engine::CloneMap& map) {
  OutfitChooser::OnCloned(map);
  engine::Remap(map, bagBtns, gloveBtns);
}

void ChangeBag::Start() {
  Restore();
  CreateBtns();
  // The body's data also holds the pose scene's poses, which bring the forearms onto the
  // hand skeleton's slots that this scene does not tint: the moves are the others.
  anis.clear();
  if (skeleton::Skeleton* b = BodySkeleton())
    for (const skeleton::Animation& a : b->data().animations())
      if (!a.name.starts_with(kPosePrefix)) anis.push_back(a.name);
}

void ChangeBag::CreateBtns() {
  option::RowDesc bags = NumberedRow(kBags, "NewImage/Bag/", "bag_", 1, &ChangeBag::ChangeBagType);
  bags.layout = option::CellsAfterSpacing(kCell);
  bagBtns = option::BuildRow(content.get(), btnTemplate.get(), bags, "ChangeBag");
  // The glove row starts hidden; the length set for the bags serves it too.
  option::RowDesc gloves =
      NumberedRow(kGloves, "NewImage/Glove/", "glove_", 1, &ChangeBag::ChangeGloveType);
  gloves.shown = false;
  gloveBtns = option::BuildRow(content.get(), btnTemplate.get(), gloves, "ChangeBag");
}

void ChangeBag::SetNowBagType(const std::string& value) {
  _nowBagType = value;
  PutOn(bag.get(), "bagL" + value);
  PutOn(bagBelt.get(), "bagL" + value);
  services().prefs->SetString(look::kBagType, value);

  if (anis.empty()) {
    engine::Log("ChangeBag: the body has no animations; the princess stays as she is");
    return;
  }
  const std::string& name =
      anis[static_cast<size_t>(rng::Range(rng::Of(services()), 0, static_cast<int>(anis.size())))];
  engine::Ref<ChangeBag> self(this);
  for (engine::SkeletonPlayer* s : gameObject().GetComponentsInChildren<engine::SkeletonPlayer>()) {
    if (!s->valid()) continue;
    skeleton::TrackEntry* entry = s->Play(name, false);
    if (!entry) continue;
    // Tied to this play: a play that another press replaced ends without completing, so it
    // can neither bring the idle back early nor leave a listener behind.
    entry->AddListener([self](skeleton::TrackEntry& e, skeleton::EventType type) {
      if (type == skeleton::EventType::kComplete && self) self->SetIdle(e);
    });
  }
}

void ChangeBag::SetIdle(skeleton::TrackEntry&) {
  for (engine::SkeletonPlayer* s : gameObject().GetComponentsInChildren<engine::SkeletonPlayer>())
    if (s->valid()) s->Play(kIdle, true);
}

void ChangeBag::SetNowGloveType(const std::string& value) {
  _nowGloveType = value;
  PutOn(glove.get(), "glove" + value);
  services().prefs->SetString(look::kGloveType, value);
}

void ChangeBag::SetNowBagBtn(bool value) {
  _nowBagBtn = value;
  // The marker stays on the last pressed button and shows and hides with its row.
  option::ShowRow(bagBtns, value);
  option::ShowRow(gloveBtns, !value);
}

void ChangeBag::ChangeBtnType(bool value) {
  SetNowBagBtn(value);
}

void ChangeBag::ChangeBagType() {
  if (std::optional<option::Pick> p = press::Current("ChangeBag")) ChangeBagType(*p);
}

void ChangeBag::ChangeBagType(const option::Pick& p) {
  PressOption("ChangeBag", 1, kBags, p, [this](const std::string& id) { SetNowBagType(id); });
}

void ChangeBag::ChangeGloveType() {
  if (std::optional<option::Pick> p = press::Current("ChangeBag")) ChangeGloveType(*p);
}

void ChangeBag::ChangeGloveType(const option::Pick& p) {
  PressOption("ChangeBag", 1, kGloves, p, [this](const std::string& id) { SetNowGloveType(id); });
}

}  // namespace game
