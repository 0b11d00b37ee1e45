// The jewellery scenes ("Crown", "Necklace", "Earrings"): the jewel large on a soft stage,
// two tabs (shapes, gems) over one option row, and the home button back to "Main".
#include <functional>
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
#include "game/dressup/option_image.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/shell/load_scene.hpp"

namespace game {
namespace {

using engine::GameObject;

// Layout, y from the top of the reference canvas.
constexpr float kStageTop = 150, kStageBottom = 880;
constexpr float kJewelY = 515;
constexpr float kTabY = 960, kTabW = 180, kTabH = 120, kTabIcon = 100;
constexpr float kRowY = 1115, kRowH = 190;
// The earrings' second image, from the first (the art draws the pair this far apart).
constexpr engine::Vec2 kOtherEarring{355, 2.5f};

struct JewelScene {
  const char* scene;
  const char* title;
  const char* shapeTab;  // the shape tab's icon
  engine::Color backdrop;
  float imageW, imageH;  // the shapes' images, one pixel per unit
  bool pair;             // two earrings
  std::function<ChangeJewel*(GameObject*)> attach;
};

// A placed gem: an image that carries a sparkle over its upper right, growing with the gem.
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
  st.SetPivot({0.5f, 0.5f});
  st.SetSizeDelta({0, 0});
  st.SetAnchoredPosition({0, 0});
  shine->gameObject().AddComponent<DiamondShine>();
  return o;
}

// A tab: a pill with the row's icon on it; a press plays the click and runs `onPress`.
engine::Image* MakeTab(GameObject* canvas, const std::string& name, const std::string& icon,
                       float x, std::function<void()> onPress) {
  engine::Button* tab = kit::MakeButton(canvas, name, "UI/tab", x, kTabY, kTabW, kTabH,
                                        kit::WithClick(std::move(onPress)));
  auto* img = tab->gameObject().GetComponent<engine::Image>();
  img->type = engine::Image::Type::Sliced;
  kit::MakeImage(&tab->gameObject(), "Icon", icon, kTabW / 2, kTabH / 2, kTabIcon, kTabIcon)
      ->raycastTarget = false;
  return img;
}

// The tab of the row that is shown is pink, the other white.
struct Tabs {
  engine::Ref<engine::Image> shapes, gems;
  void Paint(bool shapeRow) const {
    engine::Engine* e = engine::Engine::Get();
    if (!e) return;
    auto on = e->assets().LoadSprite("UI/tabOn"), off = e->assets().LoadSprite("UI/tab");
    if (shapes) shapes->sprite = shapeRow ? on : off;
    if (gems) gems->sprite = shapeRow ? off : on;
  }
};

void BuildJewel(engine::World& w, const JewelScene& def) {
  chain::Frame f = chain::MakeFrame(w, def.title, def.backdrop);
  engine::Ref<LoadScene> load(f.loader);
  engine::Button* home = kit::MakeButton(f.canvas, "Home", "UI/btnHome", 80, 80, 110, 110,
                                         kit::WithClick([load] {
                                           if (load) load->LoadSceneByName(scenes::kMain);
                                         }));
  kit::PinToSide(&home->gameObject());

  // The stage spans the canvas with a margin, whatever the screen's width.
  engine::Image* stage = kit::MakeImage(f.canvas, "Stage", "UI/panel", 376,
                                        (kStageTop + kStageBottom) / 2, 720,
                                        kStageBottom - kStageTop);
  stage->type = engine::Image::Type::Sliced;
  stage->raycastTarget = false;
  stage->SetColor({1, 1, 1, 0.9f});
  engine::Transform& stageT = stage->gameObject().transform();
  stageT.SetAnchors({0, 1}, {1, 1});
  stageT.SetSizeDelta({-32, kStageBottom - kStageTop});
  stageT.SetAnchoredPosition({0, stageT.anchoredPosition().y});

  // The jewel at its native size, the shape 0 until one is picked. The pair's middle is
  // the canvas's middle.
  const float jewelX = def.pair ? 376 - kOtherEarring.x / 2 : 376;
  engine::Image* jewel =
      kit::MakeImage(f.canvas, "Jewel", "", jewelX, kJewelY, def.imageW, def.imageH);
  jewel->raycastTarget = false;
  GameObject* jewelObject = &jewel->gameObject();
  ChangeJewel* chooser = def.attach(jewelObject);
  const std::string shape0 = std::string(chooser->kind().imagePrefix) + "0";
  jewel->sprite = option::LoadImage(shape0);
  jewel->SetColor(engine::Color::White());
  if (def.pair) {
    engine::Image* other = kit::MakeImage(jewelObject, "OtherEarring", shape0, 0, 0, def.imageW,
                                          def.imageH);
    other->raycastTarget = false;
    engine::Transform& ot = other->gameObject().transform();
    ot.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ot.SetLocalPosition({kOtherEarring.x, kOtherEarring.y, 0});
    if (auto* earrings = dynamic_cast<ChangeEarrings*>(chooser))
      earrings->otherEarring = &other->gameObject();
  }

  GameObject* templates = kit::MakePanel(f.canvas, "Templates", 0, 0, 10, 10);
  templates->SetActive(false);
  chooser->diamondTemplate = MakeGemTemplate(templates);
  chooser->btnTemplate = chain::MakeOptionTemplate(templates, "JewelOption");

  chain::Row row = chain::MakeRow(f.canvas, kRowY, kRowH);
  chooser->content = row.content;
  chooser->heart = chain::MakeHeart(row.view, chain::kOptionSize);

  engine::Ref<ChangeJewel> c(chooser);
  auto tabs = std::make_shared<Tabs>();
  auto show = [c, tabs](bool shapeRow) {
    if (!c) return;
    c->ChangeBtnType(shapeRow);
    tabs->Paint(c->ShapeRowShown());
  };
  tabs->shapes = MakeTab(f.canvas, "ShapeTab", def.shapeTab, 376 - kTabW / 2 - 20,
                         [show] { show(true); });
  tabs->gems = MakeTab(f.canvas, "GemTab", "Sprites/Diamond/Tab/gem", 376 + kTabW / 2 + 20,
                       [show] { show(false); });
  tabs->Paint(true);
}

template <class Jewel>
ChangeJewel* Attach(GameObject* o) {
  return o->AddComponent<Jewel>();
}

const JewelScene& Crown() {
  static const JewelScene d{scenes::kCrown, "Crown", "Sprites/Diamond/Tab/crown",
                            {1, 0.93f, 0.86f, 1}, 560, 520, false, &Attach<ChangeCrown>};
  return d;
}
const JewelScene& Necklace() {
  static const JewelScene d{scenes::kNecklace, "Necklace", "Sprites/Diamond/Tab/necklace",
                            {0.9f, 0.95f, 1, 1}, 480, 480, false, &Attach<ChangeNecklace>};
  return d;
}
const JewelScene& Earrings() {
  static const JewelScene d{scenes::kEarrings, "Earrings", "Sprites/Diamond/Tab/earring",
                            {0.93f, 0.98f, 0.94f, 1}, 220, 380, true, &Attach<ChangeEarrings>};
  return d;
}

// What a scene decodes before it shows: its shapes, the gems and the frame's pictures.
std::vector<std::string> Assets(const JewelKind& kind, const JewelScene& def) {
  std::vector<std::string> a = {"UI/panel", "UI/tab", "UI/tabOn", "UI/btnHome", "UI/heartMarker",
                                "Sprites/Diamond/shine", "Sprites/Diamond/Tab/gem", def.shapeTab};
  for (int n = 0; n < ChangeJewel::kShapes; ++n) a.push_back(kind.imagePrefix + std::to_string(n));
  for (int i = 0; i < ChangeJewel::kGems; ++i)
    a.push_back(std::string(ChangeJewel::kGemFolder) + "/gem" + std::to_string(i));
  return a;
}

void Register(const JewelKind& kind, const JewelScene& def) {
  engine::SceneRegistry::Get().Register(
      def.scene, [&def](engine::World& w) { BuildJewel(w, def); }, Assets(kind, def));
}

}  // namespace

void RegisterJewelScenes() {
  Register(ChangeCrown::Kind(), Crown());
  Register(ChangeNecklace::Kind(), Necklace());
  Register(ChangeEarrings::Kind(), Earrings());
}

}  // namespace game
