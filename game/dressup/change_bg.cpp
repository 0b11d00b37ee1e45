/*
 * Runs a row of background buttons and applies a press to both the scene and the stored look.
 * Start restores the princess, builds the row and collects the body's animation names. A press
 * then passes through ChangeBgType to SetNowBgType, which parses the number, asks the cross-fade
 * to accept it, and only then stores it and starts a random animation that ends in the idle loop.
 */
#include "game/dressup/change_bg.hpp"

#include "engine/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/pressed_option.hpp"
#include "game/base/random.hpp"
#include "game/dressup/option_row.hpp"

namespace game {

ChangeBG::ChangeBG() {
  form_ = RestoreForm::ChangeBG();
}

std::string ChangeBG::ButtonName(int b) {
  return "bg_" + std::to_string(b);
}

void ChangeBG::OnCloned(const engine::CloneMap& map) {
  DressedPrincess::OnCloned(map);
  // BgCrossFade is a separate base with no OnCloned of its own, so its two layers must be remapped
  // here.
  RemapLayers(map);
  engine::Remap(map, btnTemplate, content, heart, startVFX, bgBtns);
}

void ChangeBG::Start() {
  Restore();
  CreateBtns();
  anis.clear();
  if (skeleton::Skeleton* sk = BodySkeleton())
    for (const skeleton::Animation& a : sk->data().animations()) anis.push_back(a.name);
}

void ChangeBG::CreateBtns() {
  // Must run before any press: until it fills `available` and the services pointer, CrossFadeTo
  // refuses every number.
  LoadBackgrounds(services());
  bgBtns = option::BuildRow(content.get(), btnTemplate.get(),
                            {.count = kBackgrounds,
                             .image = [](int i) { return ThumbPath(i); },
                             .name = option::Numbered("bg_"),
                             .size = option::SizeRule::AtHeight(kButtonHeight),
                             .layout = option::CellsAfterSpacing(kCell),
                             .onPress = option::Handler(this, &ChangeBG::ChangeBgType)},
                            "ChangeBG");
}

void ChangeBG::ChangeBgType() {
  if (std::optional<option::Pick> p = press::Current("ChangeBG")) ChangeBgType(*p);
}

void ChangeBG::ChangeBgType(const option::Pick& p) {
  // Pressing the current background again restarts neither fade nor animation.
  if (p.text == _nowBgType) return;
  SetNowBgType(p.text);
  PlayShortClip(gameObject().world(), "click");
  option::MoveMarker(heart.get(), p.button);
}

void ChangeBG::SetNowBgType(const std::string& v) {
  std::optional<int> b = Parse(v);
  if (!b) {
    engine::Log("ChangeBG: \"" + v + "\" is not a background; nothing changes");
    return;
  }
  // True can also mean the picture is still decoding, so the stars and animation may start before
  // the fade.
  if (!CrossFadeTo(*b)) return;
  _nowBgType = v;
  PlayEffect(startVFX.get());
  services().prefs->SetString(look::kBgType, v);
  if (anis.empty()) return;
  const std::string& name =
      anis[static_cast<size_t>(rng::Range(rng::Of(services()), 0, static_cast<int>(anis.size())))];
  // The callback may outlive this object, hence a Ref tested before use.
  engine::Ref<ChangeBG> self(this);
  PlayOnAll(name, false, [self](skeleton::TrackEntry& e) {
    if (self) self->SetIdle(e);
  });
}

void ChangeBG::SetIdle(skeleton::TrackEntry& trackEntry) {
  (void)trackEntry;  // every skeleton goes back together, whichever finished first
  PlayOnAll(kIdle, true);
}

}  // namespace game
