// The jewellery scenes ("Crown", "Necklace", "Earrings"): the jewel large on a soft panel,
// two tabs (shapes, gems) over one option row, and the home button back to "Main".
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "game/dressup/change_crown.hpp"
#include "game/dressup/change_earrings.hpp"
#include "game/dressup/change_necklace.hpp"
#include "game/dressup/diamond_shine.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/base/scene_names.hpp"
#include "game/shell/load_scene.hpp"

namespace game {
namespace {

using engine::GameObject;

// Layout, y from the top of the reference canvas.
constexpr float kPanelTop = 150, kPanelBottom = 880;
constexpr float kJewelY = 515;
constexpr float kTabY = 960, kTabW = 180, kTabH = 120, kTabGap = 40;
constexpr float kRowY = 1115, kRowH = 190;
// The earrings' second image, from the first: the art draws the pair this far apart.
constexpr engine::Vec2 kOtherEarring{355, 2.5f};

struct JewelLook {
  const char* scene;
  const char* title;
  const char* shapeTab;  // the shape tab's icon
  engine::Color backdrop;
  float imageW, imageH;  // the shapes' images, one pixel per unit
  bool pair;             // two earrings
};

// A placed gem: an image carrying a sparkle over its upper right that grows with the gem.
GameObject* MakeGemTemplate(GameObject* holder) {
  engine::Image* gem = kit::MakeImage(holder, "Diamond", "", 0, 0, 35, 35);
  gem->raycastTarget = false;
  gem->SetColor(engine::Color::White());
  GameObject* o = &gem->gameObject();
  o->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  engine::Image* shine = kit::MakeImage(o, "Shine", "Sprites/Diamond/shine", 0, 0, 0, 0);
  shine->raycastTarget = false;
  engine::Transform& st = shine->gameObject().transform();
  st.SetAnchors({0.2f, 0.2f}, {1.6f, 1.6f});
  st.SetSizeDelta({0, 0});
  st.SetAnchoredPosition({0, 0});
  shine->gameObject().AddComponent<DiamondShine>();
  return o;
}

// The soft panel behind the jewel, across the canvas with a margin whatever its width.
void MakeJewelPanel(GameObject* canvas, GameObject* jewel) {
  engine::Image* panel = kit::MakeImage(canvas, "JewelPanel", "UI/panel", 376,
                                        (kPanelTop + kPanelBottom) / 2, 720, kPanelBottom - kPanelTop);
  panel->type = engine::Image::Type::Sliced;
  panel->raycastTarget = false;
  panel->SetColor({1, 1, 1, 0.9f});
  engine::Transform& t = panel->gameObject().transform();
  t.SetAnchors({0, 1}, {1, 1});
  t.SetSizeDelta({-32, kPanelBottom - kPanelTop});
  t.SetAnchoredPosition({0, t.anchoredPosition().y});
  panel->gameObject().SetSiblingIndex(jewel->siblingIndex());
}

// The tab of the row that is shown is pink, the other white.
void PaintTabs(const GameObject& tabs, bool shapeRow) {
  engine::Engine* e = engine::Engine::Get();
  if (!e || tabs.childCount() < 2) return;
  auto on = e->assets().LoadSprite("UI/tabOn"), off = e->assets().LoadSprite("UI/tab");
  for (size_t i = 0; i < 2; ++i)
    if (auto* img = tabs.child(i)->GetComponent<engine::Image>())
      img->sprite = (i == 0) == shapeRow ? on : off;
}

template <class C>
chain::ButtonDef<C> Tab(const char* name, const char* icon, float x, bool shapeRow) {
  return {.name = name,
          .sprite = "UI/tab",
          .x = x,
          .y = kTabY,
          .w = kTabW,
          .h = kTabH,
          .press = [shapeRow](C& c) { c.ChangeBtnType(shapeRow); },
          .icon = icon,
          .pinToSide = false,
          .click = true,
          .sliced = true};
}

template <class C>
chain::ChooserDef<C> JewelScene(const JewelLook& look) {
  const JewelKind& kind = C::Kind();
  const std::string shape0 = std::string(kind.imagePrefix) + "0";
  // The pair's middle is the canvas's middle.
  const float x = look.pair ? 376 - kOtherEarring.x / 2 : 376;
  const float tabX = (kTabW + kTabGap) / 2;
  return {
      .scene = look.scene,
      .title = look.title,
      .backdrop = look.backdrop,
      .stage = {.x = x,
                .yFeet = kJewelY,
                .figure = chain::StageDef::Figure::kImage,
                .name = "Jewel",
                .image = shape0,
                .w = look.imageW,
                .h = look.imageH},
      .row = chain::RowDef{.y = kRowY,
                           .height = kRowH,
                           .templateName = "JewelOption",
                           .preload = {{kind.imagePrefix, ChangeJewel::kShapes},
                                       {std::string(ChangeJewel::kGemFolder) + "/gem",
                                        ChangeJewel::kGems}}},
      .buttons = {{.name = "Home", .sprite = "UI/btnHome", .x = 80, .y = 80, .click = true}},
      .tabs = chain::TabsDef<C>{.tabs = {Tab<C>("ShapeTab", look.shapeTab, 376 - tabX, true),
                                         Tab<C>("GemTab", "Sprites/Diamond/Tab/gem", 376 + tabX,
                                                false)}},
      .nav = {.hasNext = false},
      .preload = {"UI/tabOn", "UI/panel", "Sprites/Diamond/shine"},
      .wire =
          [pair = look.pair, w = look.imageW, h = look.imageH](C& c, const chain::Built& b) {
            (void)pair, (void)w, (void)h;  // only the earrings use them
            GameObject* jewel = b.princess.stand;
            if (auto* img = jewel->GetComponent<engine::Image>()) img->raycastTarget = false;
            MakeJewelPanel(b.frame.canvas, jewel);
            c.diamondTemplate = MakeGemTemplate(b.optionTemplate->parent());
            if constexpr (requires { c.otherEarring; }) {
              if (pair) {
                // A child of the first earring, which carries the gems of both.
                engine::Image* other = kit::MakeImage(jewel, "OtherEarring",
                                                      std::string(C::Kind().imagePrefix) + "0",
                                                      0, 0, w, h);
                other->raycastTarget = false;
                engine::Transform& t = other->gameObject().transform();
                t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                t.SetLocalPosition({kOtherEarring.x, kOtherEarring.y, 0});
                c.otherEarring = &other->gameObject();
              }
            }
            engine::Ref<LoadScene> load(b.frame.loader);
            if (GameObject* home = b.Button("Home"))
              home->GetComponent<engine::Button>()->onClick.AddListener([load] {
                if (load) load->LoadSceneByName(scenes::kMain);
              });
            // The tabs show which row is up; the chooser's press runs first.
            engine::Ref<ChangeJewel> jewelRef(&c);
            GameObject* tabs = b.tabs;
            for (size_t i = 0; i < tabs->childCount(); ++i)
              tabs->child(i)->GetComponent<engine::Button>()->onClick.AddListener(
                  [jewelRef, tabs = engine::Ref<GameObject>(tabs)] {
                    if (jewelRef && tabs) PaintTabs(*tabs, jewelRef->ShapeRowShown());
                  });
            PaintTabs(*tabs, true);
          },
      // The jewel bounces on the spot and sparkles all over.
      .feel = feel::PickFeel{.hopRule = {.height = 8, .squash = 0.06f},
                             .sparkleAt = engine::Vec2{0, 0},
                             .sparkleSize = 1.9f},
  };
}

}  // namespace

void RegisterJewelScenes() {
  chain::RegisterChooser(JewelScene<ChangeCrown>(
      {scenes::kCrown, "Crown", "Sprites/Diamond/Tab/crown", {1, 0.93f, 0.86f, 1}, 560, 520, false}));
  chain::RegisterChooser(JewelScene<ChangeNecklace>({scenes::kNecklace, "Necklace",
                                                     "Sprites/Diamond/Tab/necklace",
                                                     {0.9f, 0.95f, 1, 1}, 480, 480, false}));
  chain::RegisterChooser(JewelScene<ChangeEarrings>({scenes::kEarrings, "Earrings",
                                                     "Sprites/Diamond/Tab/earring",
                                                     {0.93f, 0.98f, 0.94f, 1}, 220, 380, true}));
}

}  // namespace game
