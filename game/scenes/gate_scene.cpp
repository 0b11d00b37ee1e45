// The grown-ups' gate "Corner/Gate" and the break picture "Corner/Break", both drawn over
// whatever scene is open, and the small button on "Main" that leads into the corner.
#include <cmath>
#include <iterator>

#include "engine/ui_event_trigger.hpp"
#include "game/base/scene_names.hpp"
#include "game/family/break_reminder.hpp"
#include "game/family/parental_gate.hpp"
#include "game/scenes/corner.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"
#include "game/ui/my_utils.hpp"

namespace game {
namespace {

using engine::GameObject;

// Builds two overlays from kit widgets and wires their presses to ParentalGate, which holds the
// state; the builders only fill in its fields and forward events. A press on the hand or a key
// goes through a lambda to HoldDown, HoldUp, Digit or EraseDigit. Both builders are handed to the
// scene registry as templates, so RegisterGateTemplates has to run before anything asks for them
// by name. The break picture and the corner button each call ParentalGate::Open with a callback,
// and the step that matters, resuming or loading the corner, sits in that callback rather than in
// the press.
constexpr const char* kVeil = "Ads/veil";
constexpr const char* kButton = "Corner/btnGrownups";
constexpr const char* kPanel = "Corner/gatePanel";
constexpr const char* kClose = "Corner/btnClose";
constexpr const char* kHand = "Corner/holdHand";
constexpr const char* kDot = "Corner/holdDot";
constexpr const char* kKey = "Corner/key";
constexpr const char* kHeart = "UI/heart";
constexpr const char* kSky = "Corner/breakSky";
constexpr const char* kPicture = "Corner/breakPicture";

// Above the ad dialog, below the door; the break picture under the gate it opens.
constexpr int kGateOrder = 960, kBreakOrder = 950;

// Leaves the image type alone when the image is null or has no sprite, so callers can pass a
// GetComponent result straight in.
void Sliced(engine::Image* img) {
  if (img && img->sprite) img->type = engine::Image::Type::Sliced;
}

// With a parent the gate becomes a child stretched over it; without one it gets its own canvas at
// kGateOrder. The ParentalGate component is added first because the widgets below fill its fields
// and their callbacks refer to it.
GameObject* BuildGate(engine::World& w, GameObject* parent) {
  GameObject* root =
      parent ? w.CreateUIObject("Gate", parent) : kit::MakeCanvas(w, "Gate", kGateOrder);
  if (parent) root->transform().Stretch();
  root->SetTag(ParentalGate::kTag);
  auto* gate = root->AddComponent<ParentalGate>();
  // Callbacks capture this Ref, not the raw pointer, and test it before each use, so a press after
  // the gate is gone does nothing.
  engine::Ref<ParentalGate> g(gate);

  // The veil takes every press: nothing under the gate can be touched.
  engine::Image* veil = kit::MakeBackdrop(root, kVeil, {0.29f, 0.17f, 0.23f, 0.5f});
  veil->raycastTarget = true;

  engine::Image* panel =
      kit::MakeImage(root, MyUtils::kDialogBg, kPanel, {.x = 376, .y = 668, .w = 600, .h = 860});
  Sliced(panel);
  // Positions of children from here on are within the 600 by 860 panel, so x = 300 is its middle.
  GameObject* p = &panel->gameObject();
  kit::MakeImage(p, "Icon", kButton, {.x = 300, .y = 78, .w = 96, .h = 96})->raycastTarget = false;
  kit::MakeButton(p, "Close", kClose, {.x = 540, .y = 60, .w = 84, .h = 84},
                  kit::WithClick(p->world(), [g] {
                    if (g) g->Close();
                  }));

  // First step: hold the hand while the ring fills.
  GameObject* hold = kit::MakePanel(p, "Hold", {.x = 300, .y = 470, .w = 600, .h = 640});
  engine::Image* hand =
      kit::MakeImage(hold, "Hand", kHand, {.x = 300, .y = 250, .w = 230, .h = 230});
  auto* trigger = hand->gameObject().AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventKind::PointerDown, [g](const engine::PointerEventData&) {
    if (g) g->HoldDown();
  });
  // Sliding off the hand ends the hold just as lifting does; with PointerUp alone, a finger that
  // wandered away would still count as holding.
  for (auto kind : {engine::EventKind::PointerUp, engine::EventKind::PointerExit})
    trigger->Add(kind, [g](const engine::PointerEventData&) {
      if (g) g->HoldUp();
    });
  for (int i = 0; i < ParentalGate::kHoldDots; ++i) {
    // Dots run clockwise from the top, and holdDots keeps that order. Dot 0 has sin 0 and cos 1,
    // so it sits at (300, 82); a quarter turn on gives (468, 250). The radius of 168 leaves the
    // 36-wide dots clear of the hand, which reaches 115 from the centre.
    const float a = 6.2831853f * static_cast<float>(i) / ParentalGate::kHoldDots;
    engine::Image* dot = kit::MakeImage(
        hold, "Dot_" + std::to_string(i), kDot,
        {.x = 300 + 168 * std::sin(a), .y = 250 - 168 * std::cos(a), .w = 36, .h = 36});
    dot->raycastTarget = false;
    gate->holdDots.emplace_back(&dot->gameObject());
  }
  kit::MakeText(hold, "Hint", "Grown-ups: hold the hand for 3 seconds",
                {.at = {.x = 300, .y = 520, .w = 540, .h = 90}, .size = 30, .color = kit::kInk});
  gate->holdStep = hold;

  // Then: the sum in words, and the keys to type it.
  GameObject* ask = kit::MakePanel(p, "Ask", {.x = 300, .y = 470, .w = 600, .h = 640});
  gate->questionText = kit::MakeText(
      ask, "Question", "",
      {.at = {.x = 300, .y = 30, .w = 560, .h = 100}, .size = 38, .color = kit::kInk});
  gate->answerText = kit::MakeText(
      ask, "Answer", "_ _",
      {.at = {.x = 300, .y = 122, .w = 300, .h = 70}, .size = 52, .color = kit::kOutline});
  // For example, k = 4 is row 1, column 1: digit 5 at (300, 315). In the last row k = 9 is the
  // erase key at x = 150 and k = 10 is 0 at x = 300, under the 8.
  for (int k = 0; k < 11; ++k) {
    // 1..9 in three rows, then the erase key and 0.
    const int row = k / 3, col = k % 3;
    // -1 marks the erase key; the label, the object name and the click handler all test for it.
    const int digit = k < 9 ? k + 1 : k == 10 ? 0 : -1;
    const std::string label = digit >= 0 ? std::to_string(digit) : "\u2190";
    const std::string name = digit >= 0 ? "Key_" + label : "Key_erase";
    engine::Button* key = kit::MakeButton(ask, name, kKey,
                                          {.x = 150 + 150 * static_cast<float>(col),
                                           .y = 215 + 100 * static_cast<float>(row),
                                           .w = 132,
                                           .h = 86},
                                          kit::WithClick(ask->world(), [g, digit] {
                                            if (!g) return;
                                            if (digit >= 0)
                                              g->Digit(digit);
                                            else
                                              g->EraseDigit();
                                          }));
    Sliced(key->gameObject().GetComponent<engine::Image>());
    kit::MakeText(&key->gameObject(), "Label", label,
                  {.at = {.x = 66, .y = 43, .w = 120, .h = 80}, .size = 44, .color = kit::kInk});
  }
  gate->askStep = ask;
  // Both steps fill the same rectangle of the panel, so the sum starts hidden while the hold step
  // shows.
  ask->SetActive(false);

  for (int i = 0; i < ParentalGate::kTries; ++i) {
    engine::Image* heart =
        kit::MakeImage(p, "Try_" + std::to_string(i), kHeart,
                       {.x = 250 + 50 * static_cast<float>(i), .y = 812, .w = 44, .h = 0});
    heart->raycastTarget = false;
    gate->tries.emplace_back(&heart->gameObject());
  }
  return root;
}

// Parented or on its own canvas, as in BuildGate. It adds no component of its own: the reminder is
// looked up through the world.
GameObject* BuildBreak(engine::World& w, GameObject* parent) {
  GameObject* root =
      parent ? w.CreateUIObject("Break", parent) : kit::MakeCanvas(w, "Break", kBreakOrder);
  if (parent) root->transform().Stretch();
  // The sky takes every press: play waits under it.
  kit::MakeBackdrop(root, kSky, {0.72f, 0.66f, 0.9f, 1})->raycastTarget = true;
  kit::MakeImage(root, "Picture", kPicture, {.x = 376, .y = 600, .w = 640, .h = 640})
      ->raycastTarget = false;
  engine::Text* t = kit::MakeText(
      root, "Message", "Time for a little break!",
      {.at = {.x = 376, .y = 1010, .w = 560, .h = 130}, .size = 48, .color = {1, 1, 1, 1}});
  t->outlineColor = kit::kOutline;
  t->outlineWidth = 3;
  kit::MakeButton(root, "GrownUps", kButton, {.x = 376, .y = 1170, .w = 110, .h = 110},
                  kit::WithClick(w, [&w] {
                    // The reminder is fetched inside the inner callback, not at the press, so one
                    // that has gone by then is skipped. The world is captured by reference and
                    // must outlive the button.
                    ParentalGate::Open(w, [&w] {
                      if (BreakReminder* r = BreakReminder::instance(w)) r->Resume();
                    });
                  }));
  return root;
}

}  // namespace

// Names every sprite BuildGate uses, so a picture added there belongs here too. The list is built
// on the first call and the same vector is returned afterwards.
const std::vector<std::string>& GatePictures() {
  static const std::vector<std::string> pictures = {kVeil, kButton, kPanel, kClose,
                                                    kHand, kDot,    kKey,   kHeart};
  return pictures;
}

void AddGrownUpsButton(GameObject* canvas, LoadScene* loader) {
  // The loader may go away between the press and the gate's callback, so it travels as a Ref and
  // is tested just before loading.
  engine::Ref<LoadScene> load(loader);
  engine::World& w = canvas->world();
  engine::Button* b =
      kit::MakeButton(canvas, "GrownUps", kButton, {.x = 560, .y = 80, .w = 84, .h = 84},
                      kit::WithClick(w, [&w, load] {
                        ParentalGate::Open(w, [load] {
                          if (load) load->LoadSceneByName(scenes::kCorner);
                        });
                      }));
  kit::PinToSide(&b->gameObject());
}

void RegisterGateTemplates() {
  auto& reg = engine::SceneRegistry::Get();
  reg.RegisterTemplate(ParentalGate::kTemplate, BuildGate, GatePictures());
  // The break picture lists kButton as well, since its own grown-ups button draws it.
  reg.RegisterTemplate(BreakReminder::kTemplate, BuildBreak, {kSky, kPicture, kButton});
}

}  // namespace game
