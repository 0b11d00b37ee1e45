// The loading scene, the menu "Main" and the door template.
#include <iterator>

#include "engine/engine.hpp"
#include "engine/skeleton_player.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_event_trigger.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/key_control.hpp"
#include "game/audio/sound_hooks.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/fairy_control.hpp"
#include "game/family/break_reminder.hpp"
#include "game/family/parental_gate.hpp"
#include "game/scenes/corner.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/screen_bands.hpp"
#include "game/shell/door_cover.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_script.hpp"
#include "game/ui/btn_scale_ani.hpp"
#include "game/ui/q_elastic.hpp"
#include "game/ui/scroll_panel.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

// Builds onto `parent` when one is given; otherwise makes a canvas of its own with order 1000,
// above scene canvases left at the default 0. The object built on is returned either way.
GameObject* BuildDoor(World& w, GameObject* parent) {
  GameObject* canvas = parent ? parent : kit::MakeCanvas(w, "DoorClose", 1000);
  auto* cover = canvas->AddComponent<DoorCover>();
  DoorCover::MakeBackings(canvas, *cover);
  GameObject* door = kit::MakePanel(canvas, "Door", {.x = 376, .y = 668, .w = 752, .h = 1336});
  auto* anim = door->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = LoadScene::kDoorSkeleton;
  anim->startAnimation = "close";
  // The closing movement plays once and is not repeated.
  anim->loop = false;
  cover->door = anim;
  if (AudioManager* am = AudioManager::instance(w)) am->PlayShortClip("whoosh");
  return canvas;
}

}  // namespace

// Creates the objects without looking for existing ones, so each call adds another set; here
// BuildLoading calls it once per build.
void BuildStartupObjects(World& w) {
  w.CreateObject("AdManager")->AddComponent<AdManager>();
  w.CreateObject("AudioManager")->AddComponent<AudioManager>();
  w.CreateObject("BreakReminder")->AddComponent<BreakReminder>();
}

namespace {

constexpr const char* kLoadingSkeleton = "Anim/Loading/loading";

// Sets up the picture, the logo and a looping skeleton, with Loading on the same object as the
// skeleton. There is nothing to press, so no event system is made. The long-lived helpers are
// created last, with the scene itself.
void BuildLoading(World& w) {
  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgLoading", {1, 0.9f, 0.95f, 1});
  kit::MakeImage(canvas, "logo", "UI/logo", {.x = 376, .y = 430, .w = 560, .h = 0});
  GameObject* loader =
      kit::MakePanel(canvas, "LoadingAnimation", {.x = 376, .y = 930, .w = 300, .h = 300});
  auto* anim = loader->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = kLoadingSkeleton;
  anim->startAnimation = "loading";
  anim->loop = true;
  loader->AddComponent<Loading>();
  BuildStartupObjects(w);
}

// One card of the menu. The label is both the text shown and the end of the button's name,
// "Entry_" + label. The icon is added to the menu's asset list by RegisterShellScenes, so a new
// entry needs no second listing.
struct Entry {
  const char* label;
  const char* icon;
  const char* scene;
  int fairy;  // 1 sets the fairy flag, 0 clears it, -1 leaves it
};

// The menu's entries, in page order.
constexpr Entry kEntryList[] = {
    {"Princess", "Menu/iconPrincess", scenes::kRaceFace, 0},
    {"Fairy", "Menu/iconFairy", scenes::kRaceFace, 1},
    {"Crown", "Menu/iconCrown", scenes::kCrown, -1},
    {"Necklace", "Menu/iconNecklace", scenes::kNecklace, -1},
    {"Earrings", "Menu/iconEarrings", scenes::kEarrings, -1},
    {"Pony", "Menu/iconPony", scenes::kPony, -1},
    {"Album", "Menu/iconAlbum", scenes::kAlbum, -1},
};
// The menu's pictures besides the entries' icons.
constexpr const char* kMainPictures[] = {
    "Menu/bgMain", "UI/logo",     "Menu/entryCard",  "Menu/ribbon", "UI/heart",
    "FX/heart",    "UI/btnBack",  "UI/btnNext",      "UI/soundOn",  "UI/soundOff",
    "UI/musicOn",  "UI/musicOff", "Menu/iconPrivacy"};

// The menu pages: two big entry cards a page, centred on the screen, the neighbours peeking in
// from the sides on wider screens.
constexpr int kEntriesPerPage = 2;
// Each card gets half a page, 300 units, which leaves 20 between the two cards and 10 at the
// page's sides. On the 752-wide reference a centred page leaves 76 at each side; after the gap of
// 40, the neighbour shows 36 units.
constexpr float kPageWidth = 600, kPageGap = 40, kPageHeight = 460;
// The pages reach from 720 - 230 = 490 to 950. The upper edge is also where the controls band
// starts, so moving or resizing the pages moves that border too.
constexpr float kPagesTop = 720;  // centre of the pages, from the top
constexpr float kCardWidth = 280, kCardHeight = 420;

// An entry whose scene is not there yet is wrapped like a present: a ribbon with a heart
// seal across it, and a tap makes it wiggle instead of opening.
void WrapUnavailable(engine::Button* card) {
  // The card is not interactable, and without this its disabled state would change its look; the
  // ribbon alone should tell that it is closed.
  card->transition = engine::Selectable::Transition::None;
  GameObject* c = &card->gameObject();
  // A sash tied across the card, sealed with a heart.
  engine::Image* ribbon = kit::MakeImage(
      c, "Ribbon", "Menu/ribbon",
      {.x = kCardWidth / 2, .y = kCardHeight / 2 - 20, .w = kCardWidth - 10, .h = 0});
  // The ribbon and the seal ignore presses, so a tap on them still reaches the card.
  ribbon->raycastTarget = false;
  ribbon->gameObject().transform().SetLocalRotationZ(-14);
  kit::MakeImage(c, "Seal", "UI/heart",
                 {.x = kCardWidth / 2, .y = kCardHeight / 2 - 24, .w = 70, .h = 0})
      ->raycastTarget = false;
  // A button that is not interactable does not run onClick, so the tap is caught by a separate
  // trigger.
  auto* trigger = c->AddComponent<engine::EventTrigger>();
  engine::Ref<GameObject> obj(c);
  trigger->Add(engine::EventKind::PointerClick, [obj](const engine::PointerEventData&) {
    if (!obj) return;
    // A quick second tap may come in the middle of a wiggle. Stopping the old one and standing the
    // card upright makes each wiggle start from 0 rather than from a leftover tilt.
    engine::KillTweens(obj.get());
    obj->transform().SetLocalRotationZ(0);
    // The middle turn covers 12 degrees in 0.16 s and the outer ones 6 in 0.08 s, so the speed
    // stays even; the whole wiggle takes 0.32 s.
    engine::NewSequence(*obj)
        .Append(engine::LocalRotateTo(*obj, 6, 0.08f))
        .Append(engine::LocalRotateTo(*obj, -6, 0.16f))
        .Append(engine::LocalRotateTo(*obj, 0, 0.08f));
  });
}

// Builds the menu from the back forwards: controller and input, backdrop and title, the pages of
// cards, the paging controls, then the buttons along the top. Handlers keep checked references to
// the components they use, since they run long after this function has returned. The bands come
// last because they sort the canvas's children by where these were placed.
void BuildMain(World& w) {
  GameObject* controller = w.CreateObject("MainController");
  controller->AddComponent<MainScript>();
  controller->AddComponent<PlayBgm>();
  auto* loader = controller->AddComponent<LoadScene>();
  auto* fairy = controller->AddComponent<IfFairyControl>();
  auto* clips = controller->AddComponent<PlayClip>();
  kit::MakeEventSystem(w);

  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgMain", {0.98f, 0.9f, 0.95f, 1});
  kit::MakeImage(canvas, "Title", "UI/logo", {.x = 376, .y = 250, .w = 470, .h = 0})
      ->raycastTarget = false;

  constexpr int kEntries = static_cast<int>(std::size(kEntryList));
  // Rounds up, so a half-filled page still counts: 7 entries at 2 a page give (7 + 1) / 2 = 4
  // pages, the last with a single card in its left place.
  constexpr int kPages = (kEntries + kEntriesPerPage - 1) / kEntriesPerPage;
  GameObject* view = kit::MakePageView(canvas, {.pages = kPages,
                                                .top = kPagesTop,
                                                .pageWidth = kPageWidth,
                                                .gap = kPageGap,
                                                .height = kPageHeight});
  // Relies on the child names MakePageView gives; the pages are the content's children in order,
  // which the index below needs.
  GameObject* content = view->Find("Viewport/Content");

  engine::Ref<LoadScene> load(loader);
  engine::Ref<IfFairyControl> flag(fairy);
  for (int i = 0; i < kEntries; ++i) {
    const Entry& e = kEntryList[i];
    GameObject* page = content->child(static_cast<size_t>(i / kEntriesPerPage));
    // The cards' centres lie at 150 and 450 on a page 600 wide. Entry 5, for example, goes to page
    // 5 / 2 = 2, at x = 450.
    float x = kPageWidth / 4 + static_cast<float>(i % kEntriesPerPage) * kPageWidth / 2;
    // Asked once, while the menu is built; a scene registered later would stay wrapped until the
    // next build.
    bool open = engine::SceneRegistry::Get().Has(e.scene);
    std::string scene = e.scene;
    int f = e.fairy;
    engine::Button* card =
        kit::MakeButton(page, std::string("Entry_") + e.label, "Menu/entryCard",
                        {.x = x, .y = kPageHeight / 2, .w = kCardWidth, .h = kCardHeight}, nullptr);
    engine::Ref<GameObject> cardObj(&card->gameObject());
    card->onClick.AddListener(
        kit::WithClick(card->gameObject().world(), [load, flag, scene, f, cardObj] {
          if (cardObj) BtnScaleAni::Bounce(*cardObj);
          // Princess and Fairy open the same scene and differ only in this flag, so it is settled
          // before the load is asked for. Entries with -1 leave it as it was.
          if (flag && f == 1) flag->SetFairyKey();
          if (flag && f == 0) flag->DeleteFairyKey();
          if (load) load->LoadSceneByName(scene);
        }));
    if (auto* img = card->gameObject().GetComponent<engine::Image>()) {
      img->type = engine::Image::Type::Sliced;
      // MakeImage turns a missing picture fully clear; this gives the card a pale colour again, so
      // the entry stays visible.
      if (!img->sprite) img->SetColor({1, 0.96f, 0.98f, 0.9f});
    }
    card->interactable = open;
    engine::Image* icon = kit::MakeImage(&card->gameObject(), "Icon", e.icon,
                                         {.x = kCardWidth / 2, .y = 170, .w = 220, .h = 220});
    icon->raycastTarget = false;
    // The icons breathe, each a little after the one before, so they never move in step.
    QElastic::Play(icon->gameObject()).SetDelay(0.35f * static_cast<float>(i));
    kit::MakeText(&card->gameObject(), "Label", e.label,
                  {.at = {.x = kCardWidth / 2, .y = 355, .w = kCardWidth - 20, .h = 56},
                   .size = 38,
                   .color = kit::kInk});
    if (!open) WrapUnavailable(card);
  }

  // Paging: the arrows, one heart a page and the page counter under the cards.
  constexpr float kNavTop = 1020;
  auto* panel = view->AddComponent<ScrollPanel>();
  engine::Button* prev = kit::MakeButton(canvas, "PreviousPage", "UI/btnBack",
                                         {.x = 166, .y = kNavTop, .w = 110, .h = 110}, nullptr);
  engine::Button* next = kit::MakeButton(canvas, "NextPage", "UI/btnNext",
                                         {.x = 586, .y = kNavTop, .w = 110, .h = 110}, nullptr);
  engine::Ref<ScrollPanel> pager(panel);
  // The arrows sit on the canvas, not in the view, so they stay put while the pages slide and
  // reach the panel only through this reference.
  prev->onClick.AddListener(kit::WithClick(w, [pager] {
    if (pager) pager->PreviousGroup();
  }));
  next->onClick.AddListener(kit::WithClick(w, [pager] {
    if (pager) pager->NextGroup();
  }));
  panel->previousButton = &prev->gameObject();
  panel->nextButton = &next->gameObject();
  if (engine::Assets* assets = w.services().assets) {
    panel->pointerEnabled = assets->LoadSprite("UI/heart");
    panel->pointerDisabled = assets->LoadSprite("FX/heart");
  }
  for (int p = 0; p < kPages; ++p) {
    // Spreads the hearts evenly around the middle, 64 apart: 4 pages give 280, 344, 408 and 472.
    // That fits between the arrows, whose inner edges are at 221 and 531; many more pages would
    // run into them.
    float x = 376 + (static_cast<float>(p) - (kPages - 1) / 2.0f) * 64;
    engine::Image* dot = kit::MakeImage(canvas, "PagePointer_" + std::to_string(p), "FX/heart",
                                        {.x = x, .y = kNavTop - 18, .w = 52, .h = 50});
    dot->raycastTarget = false;
    panel->pointers.emplace_back(&dot->gameObject());
  }
  panel->currentGroupText = kit::MakeText(
      canvas, "PageCounter", "",
      {.at = {.x = 376, .y = kNavTop + 32, .w = 200, .h = 44}, .size = 30, .color = kit::kInk});
  // Called once the buttons, sprites, hearts and counter are all in place on the panel.
  panel->BindDrag();

  // Sound and music switches, and the privacy page.
  auto toggle = [&](const char* name, const char* key, const char* on, const char* off, float x,
                    bool music) {
    engine::Button* b =
        kit::MakeButton(canvas, name, on, {.x = x, .y = 80, .w = 110, .h = 110}, nullptr);
    // Has to follow the placement in MakeButton, whose centre offset it turns into a distance from
    // the left edge for both switches.
    kit::PinToSide(&b->gameObject());
    auto* kc = b->gameObject().AddComponent<KeyControl>();
    kc->cd = 0.3f;
    kc->controlKeyName = key;
    if (engine::Assets* assets = w.services().assets) {
      kc->oldSprite = assets->LoadSprite(on);
      kc->swapSprite = assets->LoadSprite(off);
    }
    engine::Ref<KeyControl> k(kc);
    engine::Ref<PlayClip> p(clips);
    // Captures by value, as the locals of this lambda are gone by the time of a press.
    b->onClick.AddListener([k, p, music] {
      // A press while cdKey is set is dropped whole, so the picture and the setting change
      // together or not at all.
      if (!k || !p || k->cdKey) return;
      k->OnBtnClick();
      if (music)
        p->Musickey();
      else
        p->Soundkey();
      // Asked for after the switch, so the click comes under the new setting. WithClick would play
      // it first, and on dropped presses as well.
      p->PlayShortClip("click");
    });
  };
  toggle("SoundToggle", AudioManager::kShortClipKey, "UI/soundOn", "UI/soundOff", 80, false);
  toggle("MusicToggle", AudioManager::kBgmKey, "UI/musicOn", "UI/musicOff", 200, true);
  // The privacy page and the grown-ups' corner open behind the grown-ups' gate.
  engine::Ref<MainScript> script(controller->GetComponent<MainScript>());
  // The press only opens the gate; the page is shown from the function handed to the gate, which
  // checks the script again because it runs later.
  engine::Button* privacy =
      kit::MakeButton(canvas, "Privacy", "Menu/iconPrivacy",
                      {.x = 672, .y = 80, .w = 100, .h = 100}, kit::WithClick(w, [&w, script] {
                        ParentalGate::Open(w, [script] {
                          if (script) script->showPrivacy(1);
                        });
                      }));
  kit::PinToSide(&privacy->gameObject());
  // Must come before the bands, as AdoptChildren takes only what the canvas holds at that moment.
  // The switches end at 80 + 55 = 135, within the top bar's 150, and so stay at the top.
  AddGrownUpsButton(canvas, loader);
  // The logo fills the stage; the pages and their arrows are the controls.
  kit::AddBands(canvas, {.controlsTop = kPagesTop - kPageHeight / 2, .stretchAcross = false})
      ->AdoptChildren();
}

}  // namespace

void RegisterShellScenes() {
  auto& reg = engine::SceneRegistry::Get();
  reg.Register(scenes::kLoading, BuildLoading, {"Menu/bgLoading", "UI/logo", kLoadingSkeleton});
  std::vector<std::string> menu(std::begin(kMainPictures), std::end(kMainPictures));
  for (const Entry& e : kEntryList) menu.push_back(e.icon);
  // The gate opens over the menu, so its pictures are listed with the menu's own.
  menu.insert(menu.end(), GatePictures().begin(), GatePictures().end());
  // The door's assets are looked up when this function is called, not here, which is why the
  // template may be registered after the menu.
  reg.Register(scenes::kMain, BuildMain, std::move(menu), [](const World&) {
    return engine::SceneRegistry::Get().TemplateAssets(LoadScene::kDoorTemplate);
  });
  reg.RegisterTemplate(LoadScene::kDoorTemplate, BuildDoor, {LoadScene::kDoorSkeleton});
}

}  // namespace game
