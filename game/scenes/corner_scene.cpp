// The grown-ups' corner, reached from "Main" through the gate: calm play, sound and music
// with their loudness, the break reminder, erasing the princess's looks and the photos, where
// the data folder is, and the privacy page.
#include <iterator>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/look_record.hpp"
#include "game/base/scene_names.hpp"
#include "game/family/break_reminder.hpp"
#include "game/family/family_data.hpp"
#include "game/family/volume_slider.hpp"
#include "game/scenes/corner.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"
#include "game/ui/my_utils.hpp"

namespace game {
namespace {

using engine::GameObject;

constexpr const char* kBackdrop = "Corner/bgCorner";
constexpr const char* kRow = "UI/panel";
constexpr const char* kSwitchOn = "Corner/switchOn";
constexpr const char* kSwitchOff = "Corner/switchOff";
constexpr const char* kTrack = "Corner/sliderTrack";
constexpr const char* kFill = "Corner/sliderFill";
constexpr const char* kKnob = "Corner/sliderKnob";
constexpr const char* kChip = "Corner/chip";
constexpr const char* kChipOn = "Corner/chipOn";
constexpr const char* kEraseButton = "Corner/btnErase";
constexpr const char* kIconCalm = "Corner/iconCalm";
constexpr const char* kIconBreak = "Corner/iconBreak";
constexpr const char* kIconLooks = "Corner/iconLooks";
constexpr const char* kIconPhotos = "Corner/iconPhotos";
constexpr const char* kIconFolder = "Corner/iconFolder";
constexpr const char* kIconPrivacy = "Menu/iconPrivacy";
constexpr const char* kConfirmPanel = "Corner/gatePanel";
// RegisterCornerScene hands this list over for decoding with the scene. A picture newly used in
// BuildCorner has to be added here as well, or it is not decoded ahead.
constexpr const char* kCornerPictures[] = {kBackdrop,    kRow,
                                           kSwitchOn,    kSwitchOff,
                                           kTrack,       kFill,
                                           kKnob,        kChip,
                                           kChipOn,      kEraseButton,
                                           kIconCalm,    kIconBreak,
                                           kIconLooks,   kIconPhotos,
                                           kIconFolder,  kIconPrivacy,
                                           "UI/btnHome", "UI/btnNext",
                                           "UI/soundOn", "UI/soundOff",
                                           "UI/musicOn", "UI/musicOff",
                                           "Ads/btnYes", "Ads/btnNo",
                                           "Ads/veil",   "Corner/btnGrownups"};

// Rows: cards 580 wide (they fit the narrowest phones' canvas), 116 high, 130 apart.
constexpr float kRowWidth = 580, kRowHeight = 116, kRowGap = 128, kFirstRow = 252;
// Centres and edges inside a card, counted from its left side. The 84 wide icon covers 16 to 100,
// text starts at 112, and a 120 wide switch covers 440 to 560 of the card's 580.
constexpr float kIconX = 58, kTextX = 112, kControlX = 500;

// Null without an asset service, so callers test the result before they swap a picture.
std::shared_ptr<engine::Sprite> Sprite(const engine::World& w, const char* path) {
  engine::Assets* assets = w.services().assets;
  return assets ? assets->LoadSprite(path) : nullptr;
}

// An image whose sprite did not load keeps its type. Null is accepted, so the result of
// GetComponent can be passed straight in.
void Sliced(engine::Image* img) {
  if (img && img->sprite) img->type = engine::Image::Type::Sliced;
}

// `index` sets the height on the page: row 0 is centred at 252 and row 7 at 252 + 7 * 128 = 1148,
// ending at 1206 of the 1336. Two rows with the same index would cover each other. The child name
// "Icon" matters, because the audio rows find their picture by it.
GameObject* Row(GameObject* canvas, const std::string& name, int index, const char* icon) {
  engine::Image* card = kit::MakeImage(canvas, name, kRow,
                                       {.x = 376,
                                        .y = kFirstRow + kRowGap * static_cast<float>(index),
                                        .w = kRowWidth,
                                        .h = kRowHeight});
  Sliced(card);
  card->raycastTarget = false;
  GameObject* row = &card->gameObject();
  kit::MakeImage(row, "Icon", icon, {.x = kIconX, .y = kRowHeight / 2, .w = 84, .h = 84})
      ->raycastTarget = false;
  return row;
}

// Text boxes are placed by their centre, so half the width is added to keep the left edge at 112
// for any width. The default 320 ends at 432, just short of a switch that starts at 440.
engine::Text* Label(GameObject* row, const std::string& text, float width = 320, float size = 30) {
  return kit::MakeText(
      row, "Label", text,
      {.at = {.x = kTextX + width / 2, .y = kRowHeight / 2, .w = width, .h = kRowHeight - 16},
       .size = size,
       .color = kit::kInk,
       .align = engine::TextAnchor::MiddleLeft});
}

// An on/off switch that shows `get` and calls `set` with the new state.
engine::Button* Switch(GameObject* row, const std::string& name, std::function<bool()> get,
                       std::function<void(bool)> set, std::function<void(bool)> shown = {}) {
  // Made without a press handler, because the handler needs `show`, and `show` needs this button's
  // image.
  engine::Button* b = kit::MakeButton(
      row, name, kSwitchOn, {.x = kControlX, .y = kRowHeight / 2, .w = 120, .h = 68}, nullptr);
  engine::Ref<engine::Image> img(b->gameObject().GetComponent<engine::Image>());
  auto on = Sprite(row->world(), kSwitchOn), off = Sprite(row->world(), kSwitchOff);
  // Keeps both sprites alive for as long as the listener holds a copy. The picture changes only
  // when both have loaded, so a missing one cannot blank the switch; `shown` runs either way.
  auto show = [img, on, off, shown](bool v) {
    if (img && on && off) img->sprite = v ? on : off;
    if (shown) shown(v);
  };
  // Sets the first picture and runs `shown` once, so whatever follows the switch starts in step
  // with it. `set` is not called here.
  show(get());
  b->onClick.AddListener(kit::WithClick(b->gameObject().world(), [get, set, show] {
    // The state is read again at each press and not remembered, so a change made elsewhere in the
    // meantime is respected.
    const bool v = !get();
    set(v);
    show(v);
  }));
  return b;
}

// The track covers 120 to 390 of the card, which leaves it clear of the icon on its left and the
// switch on its right.
VolumeSlider* Slider(GameObject* row, const std::string& name, int value,
                     std::function<void(int)> onChange) {
  engine::Image* track =
      kit::MakeImage(row, name, kTrack, {.x = 255, .y = kRowHeight / 2, .w = 270, .h = 36});
  Sliced(track);
  GameObject* t = &track->gameObject();
  engine::Image* fill = kit::MakeImage(t, "Fill", kFill, {.x = 0, .y = 18, .w = 270, .h = 36});
  Sliced(fill);
  fill->raycastTarget = false;
  engine::Image* knob = kit::MakeImage(t, "Knob", kKnob, {.x = 0, .y = 18, .w = 64, .h = 64});
  knob->raycastTarget = false;
  auto* slider = t->AddComponent<VolumeSlider>();
  slider->fill = &fill->gameObject();
  slider->knob = &knob->gameObject();
  // The order matters: the fill and knob are given before the first value, and `onChange` after
  // it, so showing the stored loudness does not write it back through the handler.
  slider->SetValue(value);
  slider->onChange = std::move(onChange);
  return slider;
}

// A handle to the one question dialog, meant to be copied into callbacks. The copies share `onYes`
// through the pointer, so an action set by any of them is the one the Yes button runs.
struct Confirm {
  engine::Ref<GameObject> dialog;
  engine::Ref<engine::Text> question;
  std::shared_ptr<std::function<void()>> onYes = std::make_shared<std::function<void()>>();
  // Replaces the text and the pending action, so one dialog serves both erase rows. If the dialog
  // is gone nothing is stored and `yes` is dropped without running.
  void Ask(const std::string& text, std::function<void()> yes) const {
    if (!dialog) return;
    if (question) question->text = text;
    *onYes = std::move(yes);
    MyUtils::showDialog(dialog.get());
  }
};

// A yes/no question over the corner, hidden until asked.
Confirm MakeConfirm(GameObject* canvas) {
  Confirm c;
  GameObject* d = canvas->world().CreateUIObject("Confirm", canvas);
  d->SetLayer(GameObject::kUiLayer);
  d->transform().Stretch();
  engine::Image* veil = kit::MakeBackdrop(d, "Ads/veil", {0.29f, 0.17f, 0.23f, 0.5f});
  // The veil takes the presses that would otherwise reach the rows behind the question.
  veil->raycastTarget = true;
  engine::Image* panel = kit::MakeImage(d, MyUtils::kDialogBg, kConfirmPanel,
                                        {.x = 376, .y = 668, .w = 560, .h = 440});
  Sliced(panel);
  GameObject* p = &panel->gameObject();
  c.question = kit::MakeText(
      p, "Question", "",
      {.at = {.x = 280, .y = 150, .w = 500, .h = 200}, .size = 36, .color = kit::kInk});
  engine::Ref<GameObject> dialog(d);
  // A second pointer to the same slot. The buttons need it because `c` itself is returned and
  // copied.
  auto yes = c.onYes;
  kit::MakeButton(p, "Yes", "Ads/btnYes", {.x = 150, .y = 340, .w = 220, .h = 108},
                  kit::WithClick(p->world(), [dialog, yes] {
                    if (dialog) MyUtils::closeDialog(dialog.get());
                    // The action is moved out and the slot emptied before it runs. An action that
                    // asks another question would otherwise have its new answer wiped here.
                    auto run = std::move(*yes);
                    *yes = nullptr;
                    if (run) run();
                  }));
  kit::MakeButton(p, "No", "Ads/btnNo", {.x = 410, .y = 340, .w = 220, .h = 108},
                  kit::WithClick(p->world(), [dialog, yes] {
                    *yes = nullptr;
                    // The slot is emptied on No as well, so a refused action and what it captured
                    // are not kept until the next question.
                    if (dialog) MyUtils::closeDialog(dialog.get());
                  }));
  d->SetActive(false);
  c.dialog = d;
  return c;
}

// Serves both the row's label and the question: 1 gives "1 photo", 3 gives "3 photos". The
// question never shows "No photos", as its handler returns at zero.
std::string PhotoCount(size_t n) {
  return n == 0 ? "No photos" : n == 1 ? "1 photo" : std::to_string(n) + " photos";
}

// Lays the page out from top to bottom with row indexes 0 to 7. The callbacks keep a reference to
// the world, so it must outlive the buttons. They look the managers up again at each press, and a
// missing manager makes a press do nothing to the settings.
void BuildCorner(engine::World& w) {
  GameObject* controller = w.CreateObject("CornerController");
  auto* loader = controller->AddComponent<LoadScene>();
  kit::MakeEventSystem(w);
  // No banner here: a grown-up's page; "Main" puts it back as it starts.
  if (AdManager* hub = AdManager::instance(w)) hub->setBannerVisibility(false);

  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, kBackdrop, {0.97f, 0.93f, 0.98f, 1});
  engine::Ref<LoadScene> load(loader);
  engine::Button* home =
      kit::MakeButton(canvas, "Home", "UI/btnHome", {.x = 80, .y = 80, .w = 110, .h = 110},
                      kit::WithClick(w, [load] {
                        if (load) load->LoadSceneByName(scenes::kMain);
                      }));
  kit::PinToSide(&home->gameObject());
  kit::MakeImage(canvas, "TitleIcon", "Corner/btnGrownups", {.x = 376, .y = 80, .w = 96, .h = 96})
      ->raycastTarget = false;
  kit::MakeText(canvas, "Title", "For grown-ups",
                {.at = {.x = 376, .y = 150, .w = 500, .h = 50}, .size = 36, .color = kit::kInk});

  // Calm play: no ads, no locks.
  GameObject* calm = Row(canvas, "CalmPlay", 0, kIconCalm);
  // Two lines replace the usual single label: this one covers 18 to 62 of the card's 116, and the
  // hint follows from 62 to 98.
  kit::MakeText(calm, "Label", "Calm play",
                {.at = {.x = kTextX + 160, .y = 40, .w = 320, .h = 44},
                 .size = 30,
                 .color = kit::kInk,
                 .align = engine::TextAnchor::MiddleLeft});
  kit::MakeText(calm, "Hint", "No ads, every option free",
                {.at = {.x = kTextX + 160, .y = 80, .w = 320, .h = 36},
                 .size = 22,
                 .color = kit::kInk,
                 .align = engine::TextAnchor::MiddleLeft});
  Switch(
      calm, "Switch",
      [&w] {
        // Without an ad manager the switch starts as off.
        AdManager* hub = AdManager::instance(w);
        return hub && hub->calmPlay();
      },
      [&w](bool v) {
        if (AdManager* hub = AdManager::instance(w)) hub->SetCalmPlay(v);
      });

  // Sound and music: the same switches as on "Main", with their loudness.
  auto audioRow = [&](const char* name, int index, bool music) {
    // Used only for the slider's starting value, which is 100 when there is no audio manager. The
    // handlers below look it up afresh.
    AudioManager* am = AudioManager::instance(w);
    const char* onIcon = music ? "UI/musicOn" : "UI/soundOn";
    const char* offIcon = music ? "UI/musicOff" : "UI/soundOff";
    GameObject* row = Row(canvas, name, index, onIcon);
    // The row is built with the "on" picture. Switch runs its `shown` callback while it is being
    // made, and that corrects this icon if the sound or music is off.
    engine::Ref<engine::Image> icon(row->Find("Icon")->GetComponent<engine::Image>());
    auto onSprite = Sprite(w, onIcon), offSprite = Sprite(w, offIcon);
    Slider(row, "Volume", am ? (music ? am->musicVolume() : am->effectsVolume()) : 100,
           [&w, music](int v) {
             AudioManager* a = AudioManager::instance(w);
             if (!a) return;
             if (music)
               a->SetMusicVolume(v);
             else
               a->SetEffectsVolume(v);
           });
    Switch(
        row, "Switch",
        [&w, music] {
          AudioManager* a = AudioManager::instance(w);
          return a && (music ? a->musicOn() : a->soundOn());
        },
        [&w, music](bool v) {
          if (AudioManager* a = AudioManager::instance(w)) {
            if (music)
              a->SetMusicOn(v);
            else
              a->SetSoundOn(v);
          }
        },
        [icon, onSprite, offSprite](bool v) {
          if (icon && onSprite && offSprite) icon->sprite = v ? onSprite : offSprite;
        });
  };
  audioRow("Sound", 1, false);
  audioRow("Music", 2, true);

  // The break reminder: off, 15, 30 or 60 minutes.
  GameObject* brk = Row(canvas, "BreakReminder", 3, kIconBreak);
  // Shared, because each chip's handler copies `showChips` while the list is still being filled.
  // Through the pointer even the first chip's handler sees the chips added after it; a copied
  // vector would hold only the earlier ones.
  auto chips = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
  auto showChips = [&w, chips] {
    // Read back from the preferences and not passed in, so the highlighted chip is the value
    // actually stored. If that is none of the choices, no chip is highlighted.
    const int now = BreakReminder::Minutes(*w.services().prefs);
    auto on = Sprite(w, kChipOn), off = Sprite(w, kChip);
    for (size_t i = 0; i < chips->size(); ++i)
      if (engine::Image* img = (*chips)[i].get(); img && on && off)
        img->sprite = BreakReminder::kChoices[i] == now ? on : off;
  };
  // Chip i must stand for kChoices[i], because `showChips` pairs the two lists by index. The
  // centres lie 110 apart, at 170, 280 and so on, so chips 102 wide leave a gap of 8.
  for (size_t i = 0; i < std::size(BreakReminder::kChoices); ++i) {
    const int minutes = BreakReminder::kChoices[i];
    const std::string label = minutes == 0 ? "Off" : std::to_string(minutes) + " min";
    engine::Button* chip = kit::MakeButton(
        brk, "Minutes_" + std::to_string(minutes), kChip,
        {.x = 170 + 110 * static_cast<float>(i), .y = kRowHeight / 2, .w = 102, .h = 64},
        kit::WithClick(w, [&w, minutes, showChips] {
          // Stored first, as `showChips` reads the preference again to decide which chip is on.
          BreakReminder::SetMinutes(w, minutes);
          showChips();
        }));
    auto* img = chip->gameObject().GetComponent<engine::Image>();
    Sliced(img);
    chips->emplace_back(img);
    kit::MakeText(&chip->gameObject(), "Label", label,
                  {.at = {.x = 51, .y = 32, .w = 100, .h = 60}, .size = 24, .color = kit::kInk});
  }
  // Only now are all the chips in the list, so this first pass marks the stored choice.
  showChips();

  // Made before the two erase rows because their handlers copy it. That puts it beneath those
  // rows, which is why it is moved to the front at the end.
  Confirm confirm = MakeConfirm(canvas);

  // The princess's looks: what she wears and every unlocked option.
  GameObject* looks = Row(canvas, "EraseLooks", 4, kIconLooks);
  Label(looks, "Erase the princess's looks", 320, 26);
  engine::Button* eraseLooks =
      kit::MakeButton(looks, "Erase", kEraseButton,
                      {.x = kControlX, .y = kRowHeight / 2, .w = 130, .h = 72}, nullptr);
  Sliced(eraseLooks->gameObject().GetComponent<engine::Image>());
  kit::MakeText(&eraseLooks->gameObject(), "Label", "Erase",
                {.at = {.x = 65, .y = 36, .w = 124, .h = 64}, .size = 26, .color = {1, 1, 1, 1}});
  // The press only asks. The erasing sits in the inner function, which waits in the shared slot
  // until Yes is pressed.
  eraseLooks->onClick.AddListener(kit::WithClick(w, [&w, confirm] {
    confirm.Ask("Erase the princess's looks and unlocked options?", [&w] {
      const int n = family::EraseLooks(*w.services().prefs);
      engine::Log("Erased the princess's looks: " + std::to_string(n) + " keys");
    });
  }));

  // The photos in the data folder.
  GameObject* photos = Row(canvas, "ErasePhotos", 5, kIconPhotos);
  engine::Ref<engine::Text> count(Label(photos, PhotoCount(family::Photos(w.services()).size())));
  engine::Button* erasePhotos =
      kit::MakeButton(photos, "Erase", kEraseButton,
                      {.x = kControlX, .y = kRowHeight / 2, .w = 130, .h = 72}, nullptr);
  Sliced(erasePhotos->gameObject().GetComponent<engine::Image>());
  kit::MakeText(&erasePhotos->gameObject(), "Label", "Erase",
                {.at = {.x = 65, .y = 36, .w = 124, .h = 64}, .size = 26, .color = {1, 1, 1, 1}});
  engine::Ref<engine::Button> photoButton(erasePhotos);
  // Counts the photos again each time, so the label follows what is really there. With none left
  // the button is disabled.
  auto refresh = [&w, count, photoButton] {
    const size_t n = family::Photos(w.services()).size();
    if (count) count->text = PhotoCount(n);
    if (photoButton) photoButton->interactable = n > 0;
  };
  // Sets the button's first state; the label above already has its text, but an empty folder must
  // also disable Erase.
  refresh();
  erasePhotos->onClick.AddListener(kit::WithClick(w, [&w, confirm, refresh] {
    // Counted again at the press, since the photos may have changed after the last refresh, and
    // the question should name the present number. Zero returns without asking.
    const size_t n = family::Photos(w.services()).size();
    if (n == 0) return;
    confirm.Ask("Erase " + PhotoCount(n) + "?", [&w, refresh] {
      family::ErasePhotos(w.services());
      // Runs after the erasing, so a photo that could not be removed still shows in the count and
      // keeps the button usable.
      refresh();
    });
  }));

  // Where the game keeps it all.
  GameObject* folder = Row(canvas, "DataFolder", 6, kIconFolder);
  // This row has no control, so the path may use 450, from 112 to 562 of the card. The smaller
  // type leaves room for a long one.
  kit::MakeText(folder, "Path", MyUtils::getDataPath(w.services()),
                {.at = {.x = kTextX + 225, .y = kRowHeight / 2, .w = 450, .h = kRowHeight - 12},
                 .size = 20,
                 .color = kit::kInk,
                 .align = engine::TextAnchor::MiddleLeft});

  GameObject* privacy = Row(canvas, "Privacy", 7, kIconPrivacy);
  Label(privacy, "Privacy");
  kit::MakeButton(privacy, "Open", "UI/btnNext",
                  {.x = kControlX, .y = kRowHeight / 2, .w = 84, .h = 84}, kit::WithClick(w, [&w] {
                    if (AdManager* hub = AdManager::instance(w)) hub->showPrivacy(1);
                  }));
  // Over every row.
  if (confirm.dialog) confirm.dialog->SetAsLastSibling();
}

}  // namespace

void RegisterGateTemplates();

void RegisterCornerScene() {
  RegisterGateTemplates();
  std::vector<std::string> pictures(std::begin(kCornerPictures), std::end(kCornerPictures));
  engine::SceneRegistry::Get().Register(
      scenes::kCorner, BuildCorner, std::move(pictures), [](const engine::World&) {
        // Asked for when the scene is loaded and not while it is registered, so the door template
        // may be registered after the corner.
        return engine::SceneRegistry::Get().TemplateAssets(LoadScene::kDoorTemplate);
      });
}

}  // namespace game
