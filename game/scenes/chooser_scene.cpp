/*
 * Builds the parts of a chooser scene that do not depend on the chooser's type, so the templates
 * in the header only fill plain structs and bind the callbacks. BuildChooser calls the Make
 * functions one after another and collects their results in a Built, which AutoWire and
 * ReportUnwired then check against the chooser's fields. Pictures are listed in two steps: Preload
 * and StageSkeletons work from the definition alone when the scene is registered, while AtLoad
 * reads the saved look when the scene is asked for. Pick feedback and undo history are looked up
 * from scene objects at the time of a press.
 */
#include "game/scenes/chooser_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/ui_scroll.hpp"
#include "game/ads/item_lock.hpp"
#include "game/base/look_record.hpp"
#include "game/dressup/face_atlas.hpp"
#include "game/dressup/surprise.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"

namespace game::chain {

using engine::GameObject;

// A linear search that gives the first match, so of two buttons with one name only the earlier is
// found. BuildChooser does not add tabs to this list; reach those through `tabs`.
GameObject* Built::Button(const std::string& name) const {
  for (GameObject* b : buttons)
    if (b && b->name() == name) return b;
  return nullptr;
}

namespace detail {

GameObject* MakeSceneButton(GameObject* parent, const ButtonParts& d) {
  std::function<void()> press = d.click ? kit::WithClick(parent->world(), d.press) : d.press;
  engine::Button* b = kit::MakeButton(parent, d.name, d.sprite, d.at, press);
  GameObject* o = &b->gameObject();
  if (d.sliced)
    if (auto* img = o->GetComponent<engine::Image>()) img->type = engine::Image::Type::Sliced;
  // Both sides come from the button's height, so the icon stays square on a wide tab: 110 high
  // gives 77 x 77. It takes no raycasts, so a press on it goes to the button.
  if (!d.icon.empty())
    kit::MakeImage(o, "Icon", d.icon,
                   {.x = d.at.w / 2, .y = d.at.h / 2, .w = d.at.h * 0.7f, .h = d.at.h * 0.7f})
        ->raycastTarget = false;
  if (!d.label.empty())
    kit::MakeText(o, "Label", d.label,
                  {.at = {.x = d.at.w / 2, .y = d.at.h / 2, .w = d.at.w, .h = d.at.h},
                   .size = d.at.h * 0.36f,
                   .color = kit::kInk});
  if (d.pick)
    b->onClick.AddListener([card = engine::Ref<GameObject>(o)] {
      // The feedback is looked up at the press and not here, because BuildChooser attaches it only
      // after the buttons are made.
      if (!card) return;
      if (feel::PickFeedback* f = FeedbackOf(card.get())) f->Picked(card.get());
    });
  if (d.pinToSide) kit::PinToSide(o);
  if (d.hidden) o->SetActive(false);
  return o;
}

void ReportUnwired(const std::string& scene, const std::vector<std::string>& missing) {
  for (const std::string& field : missing)
    engine::Log("Scene \"" + scene + "\": the chooser has no field \"" + field +
                "\" for what the kit built; it is not wired");
}

// Searches upwards from `from`, so a card, the stand or the history can each reach feedback held
// further up. Callers must expect null: a scene may be defined without any.
feel::PickFeedback* FeedbackOf(const GameObject* from) {
  return from ? from->GetComponentInParent<feel::PickFeedback>() : nullptr;
}

// The look has to be noted before `down` changes it, or undo would return to the changed look.
// Without a history on the canvas `down` still runs.
std::function<void()> NotedFirst(std::function<void()> down, GameObject* canvas) {
  return [down = std::move(down), canvas = engine::Ref<GameObject>(canvas)] {
    if (canvas)
      if (pick::History* h = pick::History::Of(canvas.get())) h->BeforePick();
    if (down) down();
  };
}

// Reads the canvas, the row and the heart from `b`, so these must be built before the call.
// Without a row `content` is null, and the surprise then relies on `extra` alone.
void MakePickButtons(Built& b, const PickButtonsDef& d, PickHooks hooks) {
  GameObject* canvas = b.frame.canvas;
  auto* history = canvas->AddComponent<pick::History>();
  history->capture = std::move(hooks.capture);
  engine::Ref<pick::History> h(history);
  engine::Ref<GameObject> content(b.row.content), marker(b.heart);

  engine::World& w = canvas->world();
  engine::Button* undo = kit::MakeButton(
      canvas, "Undo", "UI/btnUndo", {d.undoX, d.y, d.size, d.size}, kit::WithClick(w, [h, marker] {
        if (!h || !h->Undo() || !marker) return;
        // The card the marker went back to swipes into view.
        GameObject* card = marker->parent();
        // The marker may also lie straight in the tray or on the canvas, where there is nothing to
        // scroll to. Only a parent that sits in a RowSet counts as a card.
        if (card && card->activeInHierarchy() && card->parent() &&
            card->parent()->GetComponent<option::RowSet>())
          engine::ScrollIntoView(*card);
      }));
  std::function<void()> pickAll = [h, content, marker, extra = std::move(hooks.extra)] {
    if (!h) return;
    // One step for the whole surprise: the look before its first pick.
    h->BeginBatch();
    // Inside the batch, so this note and those made by the picks below count as one step. `extra`
    // also runs before EndBatch and is taken back with the rest.
    h->BeforePick();
    std::vector<GameObject*> cards = surprise::PickRows(content.get(), marker.get());
    if (extra) extra();
    h->EndBatch();
    // One feedback for the whole surprise, on the first card picked; null when no row gave a card.
    if (feel::PickFeedback* f = FeedbackOf(&h->gameObject()))
      f->Picked(cards.empty() ? nullptr : cards.front());
  };
  // The rows' presses sound their own click; a scene without a row sounds one here.
  if (!content) pickAll = kit::WithClick(w, std::move(pickAll));
  engine::Button* surprise = kit::MakeButton(
      canvas, "Surprise", "UI/btnSurprise", {d.surpriseX, d.y, d.size, d.size}, std::move(pickAll));
  // The title's pill narrows to leave them room; a long title takes a smaller size.
  if (GameObject* pill = canvas->Find("TitleBar")) {
    pill->transform().SetSizeDelta({d.titleWidth, pill->transform().rectSize().y});
    if (GameObject* t = pill->Find("Title")) {
      t->transform().SetSizeDelta({d.titleWidth - 20, t->transform().rectSize().y});
      if (auto* text = t->GetComponent<engine::Text>(); text && !text->text.empty()) {
        // First an estimate of 0.62 of the font size per character: a title width of 400 leaves
        // 364, and 12 characters then allow about 48.9. The min only ever shrinks the title, and
        // the test for empty text above keeps the division from zero.
        const float room = d.titleWidth - 36;
        text->fontSize =
            std::min(text->fontSize, room / (0.62f * static_cast<float>(text->text.size())));
        // Bold capitals run wider than the estimate: measured, a word never breaks in two.
        engine::Vec2 size;
        // Scales in proportion: 400 measured against 364 of room gives 0.91 of the size. If
        // measuring fails, the estimate stands.
        if (text->PreferredSize(size) && size.x > room) text->fontSize *= room / size.x;
      }
    }
  }
  // Both stay put beside back and next, whatever the screen's width.
  kit::PinToSide(&undo->gameObject());
  kit::PinToSide(&surprise->gameObject());
  b.undo = &undo->gameObject();
  b.surprise = &surprise->gameObject();
  // Faded while there is nothing to take back.
  history->changed =
      [h, img = engine::Ref<engine::Image>(undo->gameObject().GetComponent<engine::Image>())] {
        if (h && img) img->SetColor({1, 1, 1, h->CanUndo() ? 1.0f : 0.45f});
      };
  // Called once by hand so that Undo has the right fade before the first pick.
  history->changed();
}

GameObject* MakeSceneBackdrop(const Frame& f, const BackdropDef& d) {
  engine::Image* img = kit::MakeBackdrop(f.canvas, d.sprite, engine::Color::Clear());
  img->gameObject().SetName(d.name);
  return &img->gameObject();
}

// BuildChooser adds the chooser to `stand` without a check, so each kind of figure has to return
// one. A picture or an empty stand returns nothing else, and the layer fields keep their defaults.
stage::PrincessLayers MakeStagePrincess(const Frame& f, const StageDef& s) {
  GameObject* parent = s.closeUp ? MakeStage(f.canvas, s.clipTop, s.clipBottom) : f.canvas;
  if (s.figure == StageDef::Figure::kImage) {
    stage::PrincessLayers p;
    p.stand = &kit::MakeImage(parent, s.name, s.image, {.x = s.x, .y = s.yFeet, .w = s.w, .h = s.h})
                   ->gameObject();
    return p;
  }
  GameObject* stand = MakeStand(parent, s.name, s.x, s.yFeet, s.scale);
  if (s.figure == StageDef::Figure::kEmpty) return {.stand = stand};
  return stage::MakePrincess(stand, s.princess);
}

// `optionTemplate` is written without a check and must not be null.
Row MakeOptionRow(const Frame& f, const RowDef& r, GameObject** optionTemplate) {
  Row row = MakeRow(f.canvas, r.y, r.height, r.spacing);
  GameObject* templates = kit::MakePanel(f.canvas, "Templates", {.x = 0, .y = 0, .w = 10, .h = 10});
  *optionTemplate = MakeOptionTemplate(templates, r.templateName);
  // The holder is switched off, which hides the template under it; a copy placed in the row no
  // longer depends on the holder.
  templates->SetActive(false);
  return row;
}

GameObject* MakeWheelWithIcons(const Frame& f, const WheelDef& d, const WheelHandlers& h) {
  GameObject* wheel = MakeWheel(f.canvas, d.sprite, d.x, d.y, h);
  const float half = kWheelSize / 2;
  // Eight icons give 45 degrees each. The test for an empty list avoids dividing by zero.
  const float sector = d.icons.empty() ? 0 : 360.0f / static_cast<float>(d.icons.size());
  for (size_t s = 0; s < d.icons.size(); ++s) {
    // Measured clockwise from the top, with y growing downwards, hence the minus before the
    // cosine. With eight icons, icon 0 sits straight above the centre and icon 2, at 90 degrees,
    // straight to its right.
    float a = static_cast<float>(s) * sector * 3.14159265f / 180.0f;
    kit::MakeImage(wheel, "Icon" + std::to_string(s), d.icons[s],
                   {.x = half + d.iconRadius * std::sin(a),
                    .y = half - d.iconRadius * std::cos(a),
                    .w = d.iconSize,
                    .h = d.iconSize})
        ->raycastTarget = false;
  }
  return wheel;
}

GameObject* MakeTabsContainer(const Frame& f, const std::string& name) {
  // As wide as the reference canvas and centred, so tab positions read as canvas ones.
  return kit::MakePanel(f.canvas, name, {.x = 376, .y = 668, .w = 752, .h = 1336});
}

std::vector<std::string> Preload(const std::optional<RowDef>& row,
                                 const std::optional<WheelDef>& wheel,
                                 const std::vector<std::string>& sprites, bool back, bool next) {
  std::vector<std::string> assets = {"UI/tab", "UI/heartMarker"};
  if (wheel) {
    assets.push_back(wheel->sprite);
    assets.push_back("UI/Wheel/pointer");
    assets.insert(assets.end(), wheel->icons.begin(), wheel->icons.end());
  }
  if (back) assets.push_back("UI/btnBack");
  if (next) assets.push_back("UI/btnNext");
  if (row) {
    assets.push_back("UI/panel");
    assets.push_back("UI/card");
    // Every second option wears the rewarded-video badge while ads are on.
    assets.push_back(std::string(ItemLock::kBadgePrefix) + "0");
    for (const ImageSet& set : row->preload)
      for (int i = 0; i < set.count; ++i)
        assets.push_back(set.prefix + std::to_string(set.first + i));
  }
  assets.insert(assets.end(), sprites.begin(), sprites.end());
  // Each once, in the order first named.
  std::vector<std::string> once;
  // A linear search keeps the order, which a sorted set would lose. Empty paths, such as a wheel
  // without a sprite, are dropped here.
  for (std::string& s : assets)
    if (!s.empty() && std::find(once.begin(), once.end(), s) == once.end())
      once.push_back(std::move(s));
  return once;
}

// Uses the hair style written in the definition; the style the player saved is added by AtLoad.
std::vector<std::string> StageSkeletons(const StageDef& stage) {
  if (stage.figure != StageDef::Figure::kPrincess) return {};
  if (stage.princess.layers.empty()) return {stage::kSingleSkeleton};
  std::vector<std::string> paths;
  for (size_t i = 0; i < stage::kLayerCount; ++i) {
    const auto l = static_cast<stage::Layer>(i);
    if (stage.princess.layers.Has(l))
      paths.push_back(stage::LayerDataPath(l, stage.princess.hairStyle));
  }
  return paths;
}

std::vector<std::string> AtLoad(const engine::PreferenceStore& store, const StageDef& stage,
                                bool optionRow) {
  // The door every chooser's back and next controls close over it, and the dialog of a
  // locked option.
  const engine::SceneRegistry& reg = engine::SceneRegistry::Get();
  std::vector<std::string> paths = reg.TemplateAssets(LoadScene::kDoorTemplate);
  if (optionRow)
    for (std::string& p : reg.TemplateAssets(std::string(ItemLock::kDialogPrefix) + "0"))
      paths.push_back(std::move(p));
  if (stage.figure != StageDef::Figure::kPrincess) return paths;
  // The key is tested first, so a face never chosen is not taken for a stored number. A negative
  // index adds no atlas.
  if (store.HasKey(look::kFaceIndex))
    if (int face = store.GetInt(look::kFaceIndex); face >= 0)
      paths.push_back(face::AtlasPath(face));
  // The stored text becomes part of a resource path, so it is used only if IsSafePath accepts it.
  // Otherwise no hair skeletons are added here. Only the hair layers this stage shows are listed.
  const std::string style = store.GetString(look::kHairType);
  if (!style.empty() && engine::Assets::IsSafePath(style))
    for (stage::Layer l : {stage::Layer::kHairBack, stage::Layer::kHairPanel, stage::Layer::kHair})
      if (stage.princess.layers.Has(l)) paths.push_back(stage::LayerDataPath(l, style));
  return paths;
}

// The smallest y wins, as y counts from the top. A default row at 840, 190 high, starts at 745 and
// beats the 1336 that BuildChooser passes when there are no tabs.
float ControlsTop(const std::optional<RowDef>& row, const std::optional<WheelDef>& wheel,
                  float tabsTop) {
  float top = tabsTop;
  if (row) top = std::min(top, row->y - row->height / 2);
  if (wheel) top = std::min(top, wheel->y - kWheelSize / 2 - kPointerGap - kPointerHeight / 2);
  return top;
}

}  // namespace detail
}  // namespace game::chain
