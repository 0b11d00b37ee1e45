// The loading scene, the menu "Main" and the door template.
#include "engine/engine.hpp"
#include "engine/skeleton_player.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/key_control.hpp"
#include "game/audio/sound_hooks.hpp"
#include "game/dressup/fairy_control.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/shell/load_scene.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/main_script.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

GameObject* BuildDoor(World& w, GameObject* parent) {
  GameObject* canvas = parent ? parent : kit::MakeCanvas(w, "DoorClose", 1000);
  GameObject* door = kit::MakePanel(canvas, "Door", 376, 668, 752, 1336);
  auto* anim = door->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = "Anim/Door/door";
  anim->startAnimation = "close";
  anim->loop = false;
  if (AudioManager* am = AudioManager::instance()) am->PlayShortClip("whoosh");
  return canvas;
}

}  // namespace

void BuildStartupObjects(World& w) {
  w.CreateObject("AdManager")->AddComponent<AdManager>();
  w.CreateObject("AudioManager")->AddComponent<AudioManager>();
}

namespace {

void BuildLoading(World& w) {
  GameObject* canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(canvas, "Menu/bgLoading", {1, 0.9f, 0.95f, 1});
  kit::MakeImage(canvas, "logo", "UI/logo", 376, 430, 560, 0);
  GameObject* loader = kit::MakePanel(canvas, "LoadingAnimation", 376, 930, 300, 300);
  auto* anim = loader->AddComponent<engine::SkeletonPlayer>();
  anim->dataPath = "Anim/Loading/loading";
  anim->startAnimation = "loading";
  anim->loop = true;
  loader->AddComponent<Loading>();
  BuildStartupObjects(w);
}

struct Entry {
  const char* label;
  const char* icon;
  const char* scene;
  int fairy;  // 1 sets the fairy flag, 0 clears it, -1 leaves it
};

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
  kit::MakeImage(canvas, "Title", "UI/logo", 376, 250, 470, 0)->raycastTarget = false;

  const Entry entries[] = {
      {"Princess", "Menu/iconPrincess", scenes::kRaceFace, 0},
      {"Fairy", "Menu/iconFairy", scenes::kRaceFace, 1},
      {"Crown", "Menu/iconCrown", scenes::kCrown, -1},
      {"Necklace", "Menu/iconNecklace", scenes::kNecklace, -1},
      {"Earrings", "Menu/iconEarrings", scenes::kEarrings, -1},
      {"Pony", "Menu/iconPony", scenes::kPony, -1},
  };
  engine::Ref<LoadScene> load(loader);
  engine::Ref<IfFairyControl> flag(fairy);
  for (int i = 0; i < 6; ++i) {
    const Entry& e = entries[i];
    // Two columns that stay whole on the narrowest phones (a canvas 616 wide).
    float x = i % 2 == 0 ? 216 : 536;
    float y = 560 + static_cast<float>(i / 2) * 260;
    bool open = engine::SceneRegistry::Get().Has(e.scene);
    std::string scene = e.scene;
    int f = e.fairy;
    engine::Button* card = kit::MakeButton(
        canvas, std::string("Entry_") + e.label, "Menu/entryCard", x, y, 290, 250,
        kit::WithClick([load, flag, scene, f] {
          if (flag && f == 1) flag->SetFairyKey();
          if (flag && f == 0) flag->DeleteFairyKey();
          if (load) load->LoadSceneByName(scene);
        }));
    if (auto* img = card->gameObject().GetComponent<engine::Image>()) {
      img->type = engine::Image::Type::Sliced;
      if (!img->sprite) img->SetColor({1, 0.96f, 0.98f, 0.9f});
    }
    card->interactable = open;
    kit::MakeImage(&card->gameObject(), "Icon", e.icon, 145, 105, 170, 170)->raycastTarget = false;
    kit::MakeText(&card->gameObject(), "Label", e.label, 145, 215, 270, 50, 34, kit::kInk);
  }

  // Sound and music switches, and the privacy page.
  auto toggle = [&](const char* name, const char* key, const char* on, const char* off, float x,
                    bool music) {
    engine::Button* b = kit::MakeButton(canvas, name, on, x, 80, 110, 110, nullptr);
    kit::PinToSide(&b->gameObject());
    auto* kc = b->gameObject().AddComponent<KeyControl>();
    kc->cd = 0.3f;
    kc->controlKeyName = key;
    if (engine::Engine* eng = engine::Engine::Get()) {
      kc->oldSprite = eng->assets().LoadSprite(on);
      kc->swapSprite = eng->assets().LoadSprite(off);
    }
    engine::Ref<KeyControl> k(kc);
    engine::Ref<PlayClip> p(clips);
    b->onClick.AddListener([k, p, music] {
      if (!k || !p || k->cdKey) return;
      k->OnBtnClick();
      if (music) p->Musickey();
      else p->Soundkey();
      p->PlayShortClip("click");
    });
  };
  toggle("SoundToggle", AudioManager::kShortClipKey, "UI/soundOn", "UI/soundOff", 80, false);
  toggle("MusicToggle", AudioManager::kBgmKey, "UI/musicOn", "UI/musicOff", 200, true);
  engine::Ref<MainScript> script(controller->GetComponent<MainScript>());
  engine::Button* privacy = kit::MakeButton(canvas, "Privacy", "Menu/iconPrivacy", 672, 80, 100,
                                            100, kit::WithClick([script] {
                                              if (script) script->showPrivacy(1);
                                            }));
  kit::PinToSide(&privacy->gameObject());
}

}  // namespace

void RegisterShellScenes() {
  auto& reg = engine::SceneRegistry::Get();
  reg.Register(scenes::kLoading, BuildLoading,
               {"Menu/bgLoading", "UI/logo"});
  reg.Register(scenes::kMain, BuildMain,
               {"Menu/bgMain", "UI/logo", "Menu/entryCard", "Menu/iconPrincess", "Menu/iconFairy",
                "Menu/iconCrown", "Menu/iconNecklace", "Menu/iconEarrings", "Menu/iconPony"});
  reg.RegisterTemplate(LoadScene::kDoorTemplate, BuildDoor);
}

}  // namespace game
