#pragma once
// A princess chooser scene as one definition: title, backdrop, the princess on her stage,
// the option row, the wheel, extra buttons, tabs and the back and next controls. The kit
// builds the scene from it, puts the chooser behaviour on the princess, wires the fields
// every chooser shares (content, btnTemplate, heart, wheel, the princess layers) and binds
// the controls; `wire` sets whatever else the chooser needs. The scene's preload list comes
// from what the definition shows. Positions are on the 752 x 1336 reference, y from the top.
// docs/chooser-kit.md shows a whole scene.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/tweens.hpp"
#include "engine/world.hpp"
#include "game/dressup/avatar_restore.hpp"
#include "game/dressup/option_wheel.hpp"
#include "game/dressup/pick_feedback.hpp"
#include "game/dressup/princess_stage.hpp"
#include "game/scenes/chain_kit.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/scenes/screen_bands.hpp"

namespace game::chain {

template <class C>
using Press = std::function<void(C&)>;

// Where the princess stands, and which of her layers show. The chooser behaviour goes on
// the stand object (`name`).
struct StageDef {
  // A close-up is clipped to the soft panel from clipTop to clipBottom; her feet's y then
  // counts from that panel's top edge. A full figure stands on the canvas.
  bool closeUp = false;
  float x = 376, yFeet = 905, scale = 1;
  float clipTop = 130, clipBottom = 742;
  stage::StageLayers princess{};  // no layers: the single skeleton
  // What stands there: the princess; a picture `image` of w x h centred on (x, yFeet) (the
  // jewel); or an empty stand the scene fills itself (the pony's parts).
  enum class Figure { kPrincess, kImage, kEmpty };
  Figure figure = Figure::kPrincess;
  std::string name = "Princess";
  std::string image{};
  float w = 0, h = 0;
};

// A full-canvas picture behind everything but the backdrop colour (scene backgrounds).
struct BackdropDef {
  std::string name{}, sprite{};
};

// Numbered pictures decoded with the scene: prefix + first .. prefix + (first + count - 1).
struct ImageSet {
  std::string prefix{};
  int count = 0;
  int first = 0;
};

// The option row's tray: its centre and height, and the name of the button template that
// the chooser copies (an image button 150 x 150 on the card, kept inactive).
// A spacing that shows four 150-wide cards across the 752-wide reference: for rows whose
// spacing the scene sets itself.
inline constexpr float kFourAcrossSpacing = 752.0f / 4 - 150;

struct RowDef {
  float y = 840, height = 190;
  float spacing = 100;  // the layout group's spacing as the scene sets it up
  std::string templateName = "Option";
  std::vector<ImageSet> preload{};  // every option picture of every tab
};

// The wheel at (x, y), the pointer over its top, and one upright icon a sector, clockwise
// from the top, `iconRadius` from the centre.
struct WheelDef {
  std::string sprite{};
  float x = 376, y = 1280;
  std::vector<std::string> icons{};
  float iconRadius = 150, iconSize = 84;
  bool picks = false;  // a release chooses something on the figure: the pick feedback follows
};

// A button of the scene: face cards, the white button, tabs.
template <class C>
struct ButtonDef {
  std::string name{}, sprite{};
  float x = 376, y = 668, w = 110, h = 110;
  Press<C> press{};
  std::string icon{};     // a picture in its middle (tabs)
  std::string label{};    // a word under or in it (tabs)
  bool pinToSide = true;  // an edge control moves in on narrow screens
  bool hidden = false;    // starts hidden (the chooser shows it)
  bool click = false;     // plays "click" first (choosers mostly play their own sound)
  bool sliced = false;    // the sprite is a sliced panel (tabs on "UI/tab")
  bool pick = false;      // a press changes the figure: the pick feedback follows it
  // A tab whose options show elsewhere on the figure: after a press the pick sparkle plays
  // there (the figure's own units, as `PickFeel::sparkleAt`).
  std::optional<engine::Vec2> sparkleAt{};
};

// Tabs: buttons under one container object named `container`, child i being tab i.
template <class C>
struct TabsDef {
  std::string container = "Tabs";
  std::vector<ButtonDef<C>> tabs{};
};

// Back to `back` (none: no back control). Next runs `beforeNext` and then goes to `next()`;
// without `next` it only runs `beforeNext` (a chooser that changes the scene itself).
template <class C>
struct NavDef {
  std::string back{};
  Press<C> beforeNext{};
  std::function<std::string()> next{};
  bool hasNext = true;
};

// What the kit built, for `wire`.
struct Built {
  Frame frame{};
  std::vector<engine::GameObject*> backdrops{};  // the definition's, in its order
  stage::PrincessLayers princess{};              // stand: the object that carries the chooser
  Row row{};                                     // empty without a row
  engine::GameObject* optionTemplate = nullptr;
  engine::GameObject* heart = nullptr;
  engine::GameObject* wheel = nullptr;
  engine::GameObject* tabs = nullptr;
  std::vector<engine::GameObject*> buttons{};  // the definition's buttons, in its order
  engine::GameObject* Button(const std::string& name) const;
};

template <class C>
struct ChooserDef {
  std::string scene{}, title{};
  engine::Color backdrop{0.99f, 0.91f, 0.95f, 1};
  std::vector<BackdropDef> backdrops{};
  StageDef stage{};
  std::optional<RowDef> row{};
  std::optional<WheelDef> wheel{};
  std::vector<ButtonDef<C>> buttons{};
  std::optional<TabsDef<C>> tabs{};
  NavDef<C> nav{};
  // The selection marker's size; it lies in the row's tray, else on the canvas.
  float heartSize = kOptionSize;
  std::vector<std::string> preload{};  // other pictures the scene needs at once
  std::function<void(C&, const Built&)> wire{};
  // What a pick does besides its change (a card's pop, a sparkle, the figure's hop); none
  // for a scene that wants none of it.
  std::optional<feel::PickFeel> feel = feel::PickFeel{};
};

namespace detail {
struct ButtonParts {
  std::string name{}, sprite{}, icon{}, label{};
  kit::Box at{};
  std::function<void()> press{};
  bool pinToSide = false, hidden = false, click = false, sliced = false, pick = false;
};
engine::GameObject* MakeSceneButton(engine::GameObject* parent, const ButtonParts& b);
engine::GameObject* MakeSceneBackdrop(const Frame& f, const BackdropDef& d);
stage::PrincessLayers MakeStagePrincess(const Frame& f, const StageDef& s);
Row MakeOptionRow(const Frame& f, const RowDef& r, engine::GameObject** optionTemplate);
engine::GameObject* MakeWheelWithIcons(const Frame& f, const WheelDef& w, const WheelHandlers& h);
engine::GameObject* MakeTabsContainer(const Frame& f, const std::string& name);
std::vector<std::string> Preload(const std::optional<RowDef>& row,
                                 const std::optional<WheelDef>& wheel,
                                 const std::vector<std::string>& sprites, bool back, bool next);
// The skeletons the stage builds the princess from.
std::vector<std::string> StageSkeletons(const StageDef& stage);
// What is read when the scene is asked for: the princess's hair style's skeletons and the
// chosen face's atlas (the look so far), and the pictures of the templates the scene may
// build (the door, and with an option row the rewarded-video dialog).
std::vector<std::string> AtLoad(const engine::PreferenceStore& store, const StageDef& stage,
                                bool optionRow);
// Where the controls start: the row's tray, the wheel's pointer or the highest tab.
float ControlsTop(const std::optional<RowDef>& row, const std::optional<WheelDef>& wheel,
                  float tabsTop);

// The pick feedback of the scene of `from`, when there is one.
feel::PickFeedback* FeedbackOf(const engine::GameObject* from);

// `up`, then the pick feedback: at once, or when the wheel is at rest for a chooser whose
// wheel chooses then.
template <class C>
std::function<void()> ThenPicked(std::function<void()> up, engine::Ref<C> c) {
  return [up = std::move(up), c] {
    if (up) up();
    if (!c) return;
    float settle = 0;
    if constexpr (requires { c.get()->wheelDrag.rule.choose; })
      if (c.get()->wheelDrag.rule.choose == wheel::WheelRule::Choose::kAtRest)
        settle = c.get()->wheelDrag.rule.settleSeconds;
    engine::GameObject& stand = c.get()->gameObject();
    auto picked = [s = engine::Ref<engine::GameObject>(&stand)] {
      if (!s) return;
      if (feel::PickFeedback* f = FeedbackOf(s.get())) f->Picked(nullptr);
    };
    if (settle > 0)
      engine::Delay(stand, settle, picked);
    else
      picked();
  };
}

template <class C>
ButtonParts Parts(const ButtonDef<C>& d, engine::Ref<C> c) {
  std::function<void()> press;
  if (d.press)
    press = [c, p = d.press, spot = d.sparkleAt] {
      if (!c) return;
      p(*c);
      if (!spot) return;
      if (feel::PickFeedback* f = FeedbackOf(&c.get()->gameObject())) f->feel.sparkleAt = spot;
    };
  return {.name = d.name,
          .sprite = d.sprite,
          .icon = d.icon,
          .label = d.label,
          .at = {.x = d.x, .y = d.y, .w = d.w, .h = d.h},
          .press = std::move(press),
          .pinToSide = d.pinToSide,
          .hidden = d.hidden,
          .click = d.click,
          .sliced = d.sliced,
          .pick = d.pick};
}

// The fields every chooser shares, by their names. Gives the names of what the kit built
// that found no such field: a renamed field would otherwise be left unset without a word.
template <class C>
std::vector<std::string> AutoWire(C& c, const Built& b) {
  std::vector<std::string> missing;
  if constexpr (std::is_base_of_v<AvatarRestore, C>)
    if (!b.princess.single) b.princess.Wire(c);
  if (b.row.content) {
    if constexpr (requires { c.content = b.row.content; })
      c.content = b.row.content;
    else
      missing.push_back("content");
  }
  if (b.heart) {
    if constexpr (requires { c.heart = b.heart; })
      c.heart = b.heart;
    else
      missing.push_back("heart");
  }
  if (b.wheel) {
    if constexpr (requires { c.wheel = b.wheel; })
      c.wheel = b.wheel;
    else
      missing.push_back("wheel");
  }
  if (b.optionTemplate) {
    if constexpr (requires { c.btnTemplate = b.optionTemplate; })
      c.btnTemplate = b.optionTemplate;
    else if constexpr (requires { c.btnTemplate.begin()->get(); })
      for (auto& t : c.btnTemplate) t = b.optionTemplate;
    else
      missing.push_back("btnTemplate");
  }
  return missing;
}
// Logs what AutoWire found no field for (a scene test fails on the line).
void ReportUnwired(const std::string& scene, const std::vector<std::string>& missing);
}  // namespace detail

// Builds the scene of `def` into `w`.
template <class C>
void BuildChooser(engine::World& w, const ChooserDef<C>& def) {
  Built b;
  b.frame = MakeFrame(w, def.title, def.backdrop);
  for (const BackdropDef& d : def.backdrops)
    b.backdrops.push_back(detail::MakeSceneBackdrop(b.frame, d));
  b.princess = detail::MakeStagePrincess(b.frame, def.stage);
  C* chooser = b.princess.stand->template AddComponent<C>();
  engine::Ref<C> c(chooser);
  if (def.row) b.row = detail::MakeOptionRow(b.frame, *def.row, &b.optionTemplate);
  if (def.wheel) {
    WheelHandlers h = BindWheel(c);
    if (def.wheel->picks && def.feel) h.up = detail::ThenPicked(std::move(h.up), c);
    b.wheel = detail::MakeWheelWithIcons(b.frame, *def.wheel, h);
  }
  // Buttons over the wheel (on narrow screens the pinned ones come near it), the marker
  // over the buttons when it lies on the canvas.
  for (const auto& d : def.buttons)
    b.buttons.push_back(detail::MakeSceneButton(b.frame.canvas, detail::Parts(d, c)));
  b.heart = MakeHeart(b.row.view ? b.row.view : b.frame.canvas, def.heartSize);
  if (def.tabs) {
    b.tabs = detail::MakeTabsContainer(b.frame, def.tabs->container);
    for (const auto& d : def.tabs->tabs) detail::MakeSceneButton(b.tabs, detail::Parts(d, c));
  }
  if (!def.nav.back.empty() || def.nav.hasNext) {
    std::function<void()> before;
    if (def.nav.beforeNext)
      before = [c, p = def.nav.beforeNext] {
        if (c) p(*c);
      };
    MakeNav(b.frame, def.nav.back, std::move(before), def.nav.next, def.nav.hasNext);
  }
  detail::ReportUnwired(def.scene, detail::AutoWire(*chooser, b));
  if (def.wire) def.wire(*chooser, b);
  // Last, so the sparkle lies over whatever `wire` put on the stand.
  if (def.feel) feel::PickFeedback::Attach(*b.frame.canvas, b.princess.stand, *def.feel);
  float tabsTop = 1336;
  if (def.tabs)
    for (const auto& t : def.tabs->tabs) tabsTop = std::min(tabsTop, t.y - t.h / 2);
  kit::ScreenBands* bands = kit::AddBands(
      b.frame.canvas, {.controlsTop = detail::ControlsTop(def.row, def.wheel, tabsTop)});
  bands->Put(b.tabs, kit::Band::kControls);
  bands->AdoptChildren();
}

// The resource paths the scene of `def` decodes before it is shown: every picture it shows
// or can show (all option pictures of every tab) and the skeletons of its stage with their
// atlases. What depends on the look chosen so far comes from detail::AtLoad when the scene
// is asked for.
template <class C>
std::vector<std::string> PreloadList(const ChooserDef<C>& def) {
  std::vector<std::string> sprites = def.preload;
  for (const BackdropDef& d : def.backdrops) sprites.push_back(d.sprite);
  if (!def.stage.image.empty()) sprites.push_back(def.stage.image);
  for (const auto* list : {&def.buttons, def.tabs ? &def.tabs->tabs : nullptr})
    if (list)
      for (const auto& d : *list)
        for (const std::string* s : {&d.sprite, &d.icon})
          if (!s->empty()) sprites.push_back(*s);
  for (std::string& s : detail::StageSkeletons(def.stage)) sprites.push_back(std::move(s));
  return detail::Preload(def.row, def.wheel, sprites, !def.nav.back.empty(), def.nav.hasNext);
}

// Registers the scene under def.scene with its derived preload list.
template <class C>
void RegisterChooser(ChooserDef<C> def) {
  std::vector<std::string> assets = PreloadList(def);
  if (def.feel && def.feel->sparkleAt) assets.push_back(feel::PickSparkle::kSprite);
  std::string name = def.scene;
  std::function<std::vector<std::string>(const engine::World&)> look =
      [stage = def.stage, row = def.row.has_value()](const engine::World& w) {
        return detail::AtLoad(*w.services().prefs, stage, row);
      };
  engine::SceneRegistry::Get().Register(
      std::move(name), [def = std::move(def)](engine::World& w) { BuildChooser(w, def); },
      std::move(assets), std::move(look));
}

}  // namespace game::chain
