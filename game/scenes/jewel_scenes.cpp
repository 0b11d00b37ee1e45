// The jewellery scenes ("Crown", "Necklace", "Earrings"): the jewel large on a soft panel, the
// princess wearing it in the panel's corner, two tabs (shapes, gems) over one option row, and
// the home button back to "Main".
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_crown.hpp"
#include "game/dressup/change_earrings.hpp"
#include "game/dressup/change_necklace.hpp"
#include "game/dressup/diamond_shine.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/scene_kit.hpp"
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

// Where the jewel sits on the wearer's card (its centre, from the card's centre, y up) and at
// what size; earrings go one on each ear.
struct Worn {
  engine::Vec2 at;
  float scale;
};

struct JewelLook {
  const char* scene;
  const char* title;
  const char* shapeTab;  // the shape tab's icon
  engine::Color backdrop;
  float imageW, imageH;   // the shapes' images, one pixel per unit
  bool pair;              // two earrings
  float scale;            // the jewel shown larger than its pixels, gems and all
  Worn worn;              // for a pair, the left ear (the right one mirrors it)
  engine::Vec2 wearerAt;  // the wearer's card, in a corner of the panel clear of the jewel
};

// The wearer's card: its picture's size, shown a little smaller.
constexpr engine::Vec2 kWearerSize{200, 230};
constexpr float kWearerScale = 0.85f;

// A small copy of the jewel as it stands, gems and all, on the wearer: rebuilt whenever the
// jewel's picture or its gems change. Nothing of it is stored.
class WornJewel : public engine::Behaviour<WornJewel> {
 public:
  engine::Ref<GameObject> jewel;
  std::vector<engine::Vec2> spots;  // one copy per spot (two ears), from the card's centre
  float scale = 0.25f;
  float pairOffset = 0;  // the second earring's x in the jewel; its gems go to the second copy

 protected:
  void LateUpdate() override {
    GameObject* j = jewel.get();
    if (!j) return;
    std::vector<const void*> now;
    if (auto* img = j->GetComponent<engine::Image>()) now.push_back(img->sprite.get());
    for (size_t i = 0; i < j->childCount(); ++i) {
      GameObject* c = j->child(i);
      auto* img = c->GetComponent<engine::Image>();
      now.push_back(c->activeSelf() && img ? img->sprite.get() : nullptr);
      now.push_back(c);
    }
    if (now == seen_) return;
    seen_ = now;
    Rebuild(*j);
  }
  void OnCloned(const engine::CloneMap& map) override { jewel = map.Map(jewel.get()); }

 private:
  void Rebuild(GameObject& j) {
    engine::World& w = gameObject().world();
    for (size_t i = gameObject().childCount(); i-- > 0;) w.Destroy(gameObject().child(i));
    auto* src = j.GetComponent<engine::Image>();
    if (!src || !src->sprite) return;
    const engine::Vec2 size = j.transform().rectSize();
    for (size_t k = 0; k < spots.size(); ++k) {
      engine::Image* copy = kit::MakeImage(&gameObject(), "Worn" + std::to_string(k), "",
                                           {.x = 0, .y = 0, .w = size.x, .h = size.y});
      copy->sprite = src->sprite;
      copy->raycastTarget = false;
      engine::Transform& t = copy->gameObject().transform();
      t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      t.SetAnchoredPosition(spots[k]);
      t.SetLocalScale({scale, scale, 1});
      for (size_t i = 0; i < j.childCount(); ++i) {
        GameObject* c = j.child(i);
        auto* img = c->GetComponent<engine::Image>();
        if (!c->activeSelf() || !img || !img->sprite) continue;
        engine::Vec3 p = c->transform().localPosition();
        // With a pair, the second earring's own picture is the copy itself, and its gems
        // move over to the second copy.
        if (pairOffset > 0) {
          if (c->name() == "OtherEarring") continue;
          const bool second = p.x > pairOffset / 2;
          if (second != (k == 1)) continue;
          if (second) p.x -= pairOffset;
        }
        engine::Image* g = kit::MakeImage(
            &copy->gameObject(), "Gem", "",
            {.x = 0, .y = 0, .w = c->transform().rectSize().x, .h = c->transform().rectSize().y});
        g->sprite = img->sprite;
        g->raycastTarget = false;
        engine::Transform& gt = g->gameObject().transform();
        gt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        gt.SetLocalPosition(p);
        gt.SetLocalScale(c->transform().localScale());
      }
    }
  }
  std::vector<const void*> seen_;
};

void MakeWearer(GameObject* canvas, GameObject* jewel, const JewelLook& look) {
  engine::Image* card = kit::MakeImage(
      canvas, "Wearer", "Sprites/Diamond/wearer",
      {.x = look.wearerAt.x, .y = look.wearerAt.y, .w = kWearerSize.x, .h = kWearerSize.y});
  card->raycastTarget = false;
  card->gameObject().transform().SetLocalScale({kWearerScale, kWearerScale, 1});
  auto* worn = card->gameObject().AddComponent<WornJewel>();
  worn->jewel = jewel;
  worn->scale = look.worn.scale;
  if (look.pair) {
    worn->spots = {look.worn.at, {-look.worn.at.x, look.worn.at.y}};
    worn->pairOffset = kOtherEarring.x;
  } else {
    worn->spots = {look.worn.at};
  }
}

// A placed gem: an image carrying a sparkle over its upper right that grows with the gem.
GameObject* MakeGemTemplate(GameObject* holder) {
  engine::Image* gem = kit::MakeImage(holder, "Diamond", "", {.x = 0, .y = 0, .w = 35, .h = 35});
  gem->raycastTarget = false;
  gem->SetColor(engine::Color::White());
  GameObject* o = &gem->gameObject();
  o->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  engine::Image* shine =
      kit::MakeImage(o, "Shine", "Sprites/Diamond/shine", {.x = 0, .y = 0, .w = 0, .h = 0});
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
  engine::Image* panel = kit::MakeImage(
      canvas, "JewelPanel", "UI/panel",
      {.x = 376, .y = (kPanelTop + kPanelBottom) / 2, .w = 720, .h = kPanelBottom - kPanelTop});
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
  engine::Assets* assets = tabs.world().services().assets;
  if (!assets || tabs.childCount() < 2) return;
  auto on = assets->LoadSprite("UI/tabOn"), off = assets->LoadSprite("UI/tab");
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
  const float x = look.pair ? 376 - kOtherEarring.x * look.scale / 2 : 376;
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
      .preload = {"UI/tabOn", "UI/panel", "Sprites/Diamond/shine", "Sprites/Diamond/wearer"},
      .wire =
          [look, pair = look.pair, w = look.imageW, h = look.imageH](C& c, const chain::Built& b) {
            (void)pair, (void)w, (void)h;  // only the earrings use them
            GameObject* jewel = b.princess.stand;
            if (auto* img = jewel->GetComponent<engine::Image>()) img->raycastTarget = false;
            jewel->transform().SetLocalScale({look.scale, look.scale, 1});
            MakeJewelPanel(b.frame.canvas, jewel);
            MakeWearer(b.frame.canvas, jewel, look);
            c.diamondTemplate = MakeGemTemplate(b.optionTemplate->parent());
            if constexpr (requires { c.otherEarring; }) {
              if (pair) {
                // A child of the first earring, which carries the gems of both.
                engine::Image* other =
                    kit::MakeImage(jewel, "OtherEarring", std::string(C::Kind().imagePrefix) + "0",
                                   {.x = 0, .y = 0, .w = w, .h = h});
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
  // The three pieces: scene, title, tab icon, backdrop, image size, pair, shown scale, worn
  // spot and size, the wearer's corner.
  // clang-format off
  chain::RegisterChooser(JewelScene<ChangeCrown>(
      {scenes::kCrown, "Crown", "Sprites/Diamond/Tab/crown", {1, 0.93f, 0.86f, 1}, 560, 520,
       false, 1.2f, {{0, 115}, 0.26f}, {642, 785}}));
  chain::RegisterChooser(JewelScene<ChangeNecklace>(
      {scenes::kNecklace, "Necklace", "Sprites/Diamond/Tab/necklace", {0.9f, 0.95f, 1, 1}, 480,
       480, false, 1.35f, {{0, -92}, 0.16f}, {642, 785}}));
  chain::RegisterChooser(JewelScene<ChangeEarrings>(
      {scenes::kEarrings, "Earrings", "Sprites/Diamond/Tab/earring", {0.93f, 0.98f, 0.94f, 1},
       220, 380, true, 1.25f, {{-59, -26}, 0.18f}, {376, 770}}));
  // clang-format on
}

}  // namespace game
