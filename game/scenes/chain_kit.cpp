/*
 * Builds the parts of a chooser scene as plain objects under a canvas or parent and hands back
 * pointers to them, keeping no state of its own. MakeFrame comes first, because its canvas holds
 * the other parts and its loader is what MakeNav's buttons use to change scenes. The wheel and the
 * buttons copy the functions they are given into their event handlers, so the caller's own copies
 * may go once the scene is built.
 */
#include "game/scenes/chain_kit.hpp"

#include <algorithm>

#include "engine/ui_event_trigger.hpp"
#include "engine/ui_layout.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/dressup/princess_stage.hpp"
#include "game/scenes/scene_kit.hpp"
#include "game/shell/load_scene.hpp"

namespace game::chain {

using engine::GameObject;

Frame MakeFrame(engine::World& w, const std::string& title, engine::Color backdrop) {
  Frame f;
  f.controller = w.CreateObject("SceneController");
  f.loader = f.controller->AddComponent<LoadScene>();
  kit::MakeEventSystem(w);
  f.canvas = kit::MakeCanvas(w);
  kit::MakeBackdrop(f.canvas, "", backdrop);
  engine::Image* pill =
      kit::MakeImage(f.canvas, "TitleBar", "UI/tab", {.x = 376, .y = 80, .w = 340, .h = 96});
  pill->type = engine::Image::Type::Sliced;
  pill->raycastTarget = false;
  // Positions count within the 340 x 96 pill here, so 170 is its middle.
  kit::MakeText(&pill->gameObject(), "Title", title,
                {.at = {.x = 170, .y = 50, .w = 320, .h = 80}, .size = 40, .color = kit::kInk});
  return f;
}

void MakeNav(const Frame& f, const std::string& backScene, std::function<void()> beforeNext,
             std::function<std::string()> nextScene, bool withNext) {
  engine::Ref<LoadScene> load(f.loader);
  if (!backScene.empty()) {
    engine::Button* back =
        kit::MakeButton(f.canvas, "Back", "UI/btnBack", {.x = 80, .y = 80, .w = 110, .h = 110},
                        kit::WithClick(f.canvas->world(), [load, backScene] {
                          if (load) load->LoadSceneByName(backScene);
                        }));
    kit::PinToSide(&back->gameObject());
  }
  if (!withNext) return;
  engine::Button* next =
      kit::MakeButton(f.canvas, "Next", "UI/btnNext", {.x = 672, .y = 80, .w = 110, .h = 110},
                      kit::WithClick(f.canvas->world(), [load, beforeNext, nextScene] {
                        // A press during a running transition is dropped before `beforeNext`, so
                        // its work isn't repeated by a second tap.
                        if (!load || load->isLoading) return;
                        if (beforeNext) beforeNext();
                        // Asked only after `beforeNext` has run, so the choice of scene can depend
                        // on what that did.
                        if (nextScene) load->LoadSceneByName(nextScene());
                      }));
  kit::PinToSide(&next->gameObject());
}

GameObject* MakeStand(GameObject* parent, const std::string& name, float x, float yFeet,
                      float scale) {
  GameObject* o = kit::MakePanel(parent, name, {.x = x, .y = yFeet, .w = 10, .h = 10});
  // The scale sits on the stand, so it applies to every skeleton placed under it.
  o->transform().SetLocalScale({scale, scale, 1});
  return o;
}

engine::SkeletonPlayer* MakeSkeleton(GameObject* parent, const std::string& name,
                                     const std::string& dataPath, const std::string& skin) {
  // The namespace must be written out: a bare MakeSkeleton would find this function again and
  // recurse without end. The same holds for AddSkeleton below.
  return stage::MakeSkeleton(parent, name, dataPath, skin);
}

engine::SkeletonPlayer* AddSkeleton(GameObject* o, const std::string& dataPath,
                                    const std::string& skin) {
  return stage::AddSkeleton(o, dataPath, skin);
}

GameObject* MakeStage(GameObject* canvas, float yTop, float yBottom) {
  // Turns the two edges into a centre and a height: 200 and 900 give y 550 and h 700.
  GameObject* stage = kit::MakePanel(
      canvas, "Stage", {.x = 376, .y = (yTop + yBottom) / 2, .w = 752, .h = yBottom - yTop});
  stage->AddComponent<engine::Mask>();
  return stage;
}

GameObject* MakeWheel(GameObject* canvas, const std::string& sprite, float x, float yCentre,
                      const WheelHandlers& h) {
  engine::Image* disc = kit::MakeImage(canvas, "Wheel", sprite,
                                       {.x = x, .y = yCentre, .w = kWheelSize, .h = kWheelSize});
  disc->alphaHitTestMinimumThreshold = 0.5f;  // the disc turns, not the corners around it
  GameObject* wheel = &disc->gameObject();
  auto* trigger = wheel->AddComponent<engine::EventTrigger>();
  // The functions are captured by value, since `h` is only a reference and the handlers run long
  // after this call. An unset one is skipped.
  trigger->Add(engine::EventKind::PointerDown, [d = h.down](const engine::PointerEventData&) {
    if (d) d();
  });
  trigger->Add(engine::EventKind::Drag,
               [d = h.drag, a = h.afterDrag](const engine::PointerEventData&) {
                 if (d) d();
                 if (a) a();
               });
  trigger->Add(engine::EventKind::PointerUp, [u = h.up](const engine::PointerEventData&) {
    if (u) u();
  });
  // The offset is taken from the disc's top edge. For a wheel centred on 1300 the top is at 1060
  // and the pointer's centre at 1020; being 112 high, it reaches down to 1076 and overlaps the
  // disc by 16.
  engine::Image* pointer = kit::MakeImage(
      canvas, "WheelPointer", "UI/Wheel/pointer",
      {.x = x, .y = yCentre - kWheelSize / 2 - kPointerGap, .w = 90, .h = kPointerHeight});
  // Where the pointer covers the disc, a press must still turn the wheel.
  pointer->raycastTarget = false;
  return wheel;
}

Row MakeRow(GameObject* canvas, float yCentre, float height, float spacing) {
  Row r;
  engine::Image* tray =
      kit::MakeImage(canvas, "Row", "UI/panel", {.x = 376, .y = yCentre, .w = 736, .h = height});
  tray->type = engine::Image::Type::Sliced;
  tray->SetColor({1, 1, 1, 0.85f});
  r.view = &tray->gameObject();
  r.view->AddComponent<engine::Mask>();
  // The view's origin is its left edge, so the content's local x 0 is the row's start. It
  // spans the canvas with a margin of 8 on each side, whatever the screen's width.
  engine::Transform& vt = r.view->transform();
  vt.SetAnchors({0, 1}, {1, 1});
  vt.SetPivot({0, 0.5f});
  // With the anchors at both canvas edges, -16 means the canvas width less 16. On the 752
  // reference that is 736, starting at x 8.
  vt.SetSizeDelta({-16, height});
  // Only x is replaced; y is kept from the placement by MakeImage.
  vt.SetAnchoredPosition({8, vt.anchoredPosition().y});

  engine::GameObject* content = canvas->world().CreateUIObject("Content", r.view);
  content->SetLayer(GameObject::kUiLayer);
  engine::Transform& ct = content->transform();
  // The content hangs from the middle of the view's left edge with its pivot there too, so a wider
  // row grows to the right and its first card stays at the start.
  ct.SetAnchors({0, 0.5f}, {0, 0.5f});
  ct.SetPivot({0, 0.5f});
  ct.SetSizeDelta({736, 200});
  ct.SetAnchoredPosition({0, 0});
  auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  auto* scroll = r.view->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  r.content = content;
  return r;
}

GameObject* MakeOptionTemplate(GameObject* holder, const std::string& name) {
  engine::Button* b = kit::MakeButton(
      holder, name, "UI/card", {.x = 75, .y = 75, .w = kOptionSize, .h = kOptionSize}, nullptr);
  b->colors.fadeDuration = 0.05f;
  return &b->gameObject();
}

GameObject* MakeHeart(GameObject* parent, float size) {
  // Far outside the screen until the first press moves it onto a button.
  engine::Image* heart = kit::MakeImage(parent, "Heart", "UI/heartMarker",
                                        {.x = -3000, .y = -3000, .w = size, .h = size});
  // The heart lies over a card once it is placed, and a tap on it must still choose that card.
  heart->raycastTarget = false;
  return &heart->gameObject();
}

}  // namespace game::chain
