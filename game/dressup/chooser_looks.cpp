// What each chooser adds to the history's note of the scene (pick_history.hpp): the state it
// keeps besides the stored look, and how its figure goes back to what the record says. The
// record itself and the marker are noted by the kit for every scene, and brought back first.
#include "engine/skeleton_player.hpp"
#include "game/base/look_record.hpp"
#include "game/base/random.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/dressup/change_bg.hpp"
#include "game/dressup/change_dress.hpp"
#include "game/dressup/change_pose.hpp"
#include "game/dressup/change_shoes.hpp"
#include "game/dressup/change_wing.hpp"
#include "game/dressup/face_others.hpp"
#include "game/dressup/hair_type_and_color.hpp"
#include "game/dressup/pony_control.hpp"
#include "game/dressup/princess_face_race.hpp"
#include "game/dressup/surprise.hpp"

namespace game {
namespace {

std::string Or(const std::optional<std::string>& v) {
  return v ? "=" + *v : "-";
}

// Every skeleton of the figure back to its idle loop (a pick's move cut short).
void Idle(engine::GameObject& figure, const char* idle) {
  for (engine::SkeletonPlayer* s : figure.GetComponentsInChildren<engine::SkeletonPlayer>())
    if (s->valid()) s->Play(idle, true);
}

}  // namespace

pick::Snapshot ChangeDress::Look() {
  return {Or(chosen_), [self = engine::Ref<ChangeDress>(this), id = chosen_] {
            if (!self || !self->dress) return;
            self->chosen_ = id;
            // As a press puts it on: the dress alone (this scene's hand wears no sleeves).
            auto* p = self->dress->GetComponent<engine::SkeletonPlayer>();
            std::optional<std::string> stored = self->StoredText(look::kDressId);
            PutOn(self->dress.get(), stored ? "dress" + *stored : p ? p->initialSkin : "dress0");
          }};
}

pick::Snapshot NumberedOutfitChooser::PieceLook(Piece piece) {
  return {Or(chosen_), [self = engine::Ref<NumberedOutfitChooser>(this), id = chosen_, piece] {
            if (!self) return;
            self->chosen_ = id;
            self->Rewear({piece});
          }};
}

pick::Snapshot ChangeShoes::Look() {
  return PieceLook(Piece::kShoes);
}

pick::Snapshot ChangeWing::Look() {
  return PieceLook(Piece::kWings);
}

pick::Snapshot ChangeBag::Look() {
  return {_nowBagType + "/" + _nowGloveType,
          [self = engine::Ref<ChangeBag>(this), bagType = _nowBagType, gloveType = _nowGloveType] {
            if (!self) return;
            const bool moved = self->_nowBagType != bagType;
            self->_nowBagType = bagType;
            self->_nowGloveType = gloveType;
            self->Rewear({Piece::kBag, Piece::kGloves});
            if (moved) Idle(self->gameObject(), kIdle);
          }};
}

pick::Snapshot ChangeBG::Look() {
  return {_nowBgType, [self = engine::Ref<ChangeBG>(this), bgType = _nowBgType] {
            if (!self || self->_nowBgType == bgType) return;
            // The scene's own background until the first pick is background 0.
            self->CrossFadeTo(Parse(bgType).value_or(0));
            self->_nowBgType = bgType;
            self->PlayOnAll(kIdle, true);
          }};
}

pick::Snapshot ChangePose::Look() {
  return {_PoseType, [self = engine::Ref<ChangePose>(this), pose = _PoseType] {
            if (!self || self->_PoseType == pose) return;
            self->_PoseType = pose;
            if (pose.empty())
              self->PlayOnAll(ChangeBG::kIdle, true);
            else
              self->PlayOnAll(AnimationName(pose), false);
          }};
}

pick::Snapshot HairTypeAndColor::Look() {
  engine::GameObject* white = whiteBtn.get();
  return pick::Joined({pick::WheelTurn(wheel.get()),
                       {std::to_string(hairType) + (white && white->activeSelf() ? "w" : ""),
                        [self = engine::Ref<HairTypeAndColor>(this), style = hairType,
                         whiteShown = white && white->activeSelf()] {
                          if (!self) return;
                          HairTypeAndColor& c = *self;
                          if (c.whiteBtn) c.whiteBtn->SetActive(whiteShown);
                          // The record is back: its style (or the scene's first) and colour, as a
                          // visit starts.
                          if (c.hairType != style) {
                            c.hairType = style;
                            c.AvatarRestore::ChangeHairType();
                          }
                          c.ShowHairSkin(std::to_string(style),
                                         c.StoredText(look::kHairColor).value_or("0"));
                        }}});
}

void HairTypeAndColor::Surprise() {
  if (!wheel) return;
  // Nine colours, 40 degrees apart.
  wheel::OptionWheel::TurnTo(wheel.get(), surprise::WheelAngle(9, 40));
  if (whiteBtn) whiteBtn->SetActive(true);
  ChangeHairColor();
}

pick::Snapshot FaceOthers::Look() {
  // The make-up keys are in the record; the face's slots show them.
  return pick::Slots(&gameObject());
}

pick::Snapshot PrincessFaceRace::Look() {
  return pick::Joined(
      {pick::WheelTurn(wheel.get()),
       pick::Slots(&gameObject()),
       {std::to_string(faceIndex) + "/" + std::to_string(raceIndex),
        [self = engine::Ref<PrincessFaceRace>(this), face = faceIndex, race = raceIndex] {
          if (!self) return;
          self->faceIndex = face;
          self->raceIndex = race;
        }}});
}

void PrincessFaceRace::Surprise() {
  if (wheel) {
    // Eight rest places, 45 degrees apart, each in one tone's band.
    wheel::OptionWheel::TurnTo(wheel.get(), surprise::WheelAngle(8, 45));
    ChangeRace();
  }
  if (faces.empty()) return;
  const int face = rng::Range(0, static_cast<int>(faces.size()));
  ChangeFace(face, gameObject().world().Find("face_" + std::to_string(face)));
}

pick::Snapshot PonyControl::Look() {
  std::vector<engine::GameObject*> parts;
  for (const char* name : kPartNames) parts.push_back(Part(name));
  return pick::Joined({pick::Skins(parts),
                       {nowBgType_, [self = engine::Ref<PonyControl>(this), bgType = nowBgType_] {
                          if (!self || self->nowBgType_ == bgType) return;
                          self->CrossFadeTo(Parse(bgType).value_or(kStartBackground));
                          self->nowBgType_ = bgType;
                        }}});
}

}  // namespace game
