// The bag and glove scene ("Princess_5"): the princess in full figure with everything chosen
// so far, two tabs (a bag, a glove) over one row that shows the bags or the gloves.
#include "engine/engine.hpp"
#include "game/base/scene_names.hpp"
#include "game/dressup/change_bag.hpp"
#include "game/scenes/chooser_scene.hpp"
#include "game/scenes/scene_kit.hpp"

namespace game {
namespace {

using stage::Layer;

// MarkTab finds the tab container by this name, so the definition below must use the same
// constant.
constexpr const char* kTabs = "BagTabs";

// The tab of the row on show stands out.
void MarkTab(ChangeBag& c) {
  engine::GameObject* tabs = c.gameObject().world().Find(kTabs);
  if (!tabs) return;
  for (size_t i = 0; i < tabs->childCount(); ++i)
    if (auto* img = tabs->child(i)->GetComponent<engine::Image>()) {
      // The first child is the bag tab, so the order of the tabs in Bag() matters. With the gloves
      // on show nowBagBtn() is false: for child 0, true == false is off; for child 1, false ==
      // false is on.
      bool on = (i == 0) == c.nowBagBtn();
      // If there are no assets or the sprite can't be loaded, the tab keeps the picture it has.
      if (engine::Assets* assets = c.services().assets)
        if (auto sprite = assets->LoadSprite(on ? "UI/tabOn" : "UI/tab")) img->sprite = sprite;
    }
}

chain::ButtonDef<ChangeBag> Tab(const char* name, const char* icon, float x, bool bags) {
  return {.name = name,
          .sprite = "UI/tab",
          .x = x,
          .y = 1005,
          .w = 180,
          .h = 84,
          .press =
              [bags](ChangeBag& c) {
                // The type changes first, because MarkTab reads nowBagBtn() to decide which tab to
                // light.
                c.ChangeBtnType(bags);
                MarkTab(c);
              },
          .icon = icon,
          .pinToSide = false,
          .click = true,
          .sliced = true};
}

// The tabs stand 100 to either side of the middle at 376; being 180 wide, they leave a gap of 20.
// Both are made with the plain tab picture, so `wire` calls MarkTab once to light the right one
// before any press.
chain::ChooserDef<ChangeBag> Bag() {
  return {
      .scene = scenes::kBag,
      .title = "Bag & Gloves",
      .backdrop = {0.99f, 0.95f, 0.9f, 1},
      .stage = {.yFeet = 950,
                .scale = 0.95f,
                .princess = {.layers = stage::kDressed, .skins = stage::kOutfitStart}},
      .row = chain::RowDef{.y = 1130,
                           .spacing = chain::kFourAcrossSpacing,
                           .templateName = "BagOption",
                           .preload = {{"NewImage/Bag/", ChangeBag::kBags},
                                       {"NewImage/Glove/", ChangeBag::kGloves}}},
      .tabs = chain::TabsDef<ChangeBag>{.container = kTabs,
                                        .tabs = {Tab("BagTab", "NewImage/Bag/0", 276, true),
                                                 Tab("GloveTab", "NewImage/Glove/0", 476, false)}},
      .nav = {.back = scenes::kShoes, .next = [] { return std::string(scenes::kBackground); }},
      .preload = {"UI/tabOn"},
      .wire = [](ChangeBag& c, const chain::Built&) { MarkTab(c); },
      .feel = feel::PickFeel{.sparkleAt = stage::kHandSpot},
  };
}

}  // namespace

void RegisterBagScene() {
  chain::RegisterChooser(Bag());
}

}  // namespace game
