/*
 * Creates canvases, panels, images, buttons and texts for the scene set-up functions. Most
 * elements go through MakePanel, which creates the object and hands its box to Place; MakeImage
 * settles the size first, and MakeButton adds a press to such an image. Place reads the parent's
 * width, so a parent needs its size before its children are placed. Backdrops and page views use
 * stretching anchors instead, so their width follows the canvas.
 */
#include "game/scenes/scene_kit.hpp"

#include "engine/engine.hpp"
#include "engine/ui_event_system.hpp"
#include "engine/ui_mask.hpp"
#include "engine/ui_scroll.hpp"
#include "game/audio/audio_manager.hpp"

namespace game::kit {
namespace {
// Gives null for an empty path or a world without assets, so callers have to cope with a missing
// sprite.
std::shared_ptr<engine::Sprite> Sprite(const engine::World& w, const std::string& path) {
  engine::Assets* assets = w.services().assets;
  return (assets && !path.empty()) ? assets->LoadSprite(path) : nullptr;
}
}  // namespace

engine::GameObject* MakeCanvas(engine::World& w, const std::string& name, int order) {
  engine::GameObject* c = w.CreateUIObject(name);
  c->SetLayer(engine::GameObject::kUiLayer);
  c->AddComponent<engine::Canvas>()->SetSortingOrder(order);
  return c;
}

engine::GameObject* MakeEventSystem(engine::World& w) {
  engine::GameObject* es = w.CreateObject("EventSystem");
  es->AddComponent<engine::EventSystem>();
  return es;
}

void Place(engine::GameObject* o, float x, float yTop, float w, float h) {
  // Inside a canvas positions count on the 752-wide reference; inside anything else, from
  // the parent's own top-left corner.
  engine::GameObject* p = o->parent();
  // The x offset is taken from half of this width. On the canvas x = 672 becomes 672 - 376 = 296;
  // on a card 280 wide x = 140 becomes 0, its middle.
  float refWidth = 752;
  if (p && !p->GetComponent<engine::Canvas>()) refWidth = p->transform().rectSize().x;
  engine::Transform& t = o->transform();
  t.SetAnchors({0.5f, 1}, {0.5f, 1});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta({w, h});
  t.SetAnchoredPosition({x - refWidth / 2, -yTop});
}

void PinToSide(engine::GameObject* o) {
  engine::Transform& t = o->transform();
  const engine::Vec2 min = t.anchorMin(), pos = t.anchoredPosition();
  // Expects the centre anchors that Place sets, and a single call: a second one would read the
  // edge offset as a distance from the centre. An element at x = 80 has the offset -296 and ends
  // 80 right of the left edge; one at x = 672 ends 80 left of the right edge.
  const float side = pos.x < 0 ? 0.0f : 1.0f;  // positions count from the centre here
  t.SetAnchors({side, min.y}, {side, t.anchorMax().y});
  t.SetAnchoredPosition({pos.x + (0.5f - side) * 752, pos.y});
}

engine::GameObject* MakePanel(engine::GameObject* parent, const std::string& name, const Box& at) {
  engine::GameObject* o = parent->world().CreateUIObject(name, parent);
  o->SetLayer(engine::GameObject::kUiLayer);
  Place(o, at.x, at.y, at.w, at.h);
  return o;
}

engine::GameObject* MakePageView(engine::GameObject* canvas, const PageViewDef& def) {
  engine::GameObject* view =
      MakePanel(canvas, "Pages", {.x = 376, .y = def.top, .w = 752, .h = def.height});
  engine::Transform& vt = view->transform();
  // Replaces the placement from MakePanel: anchored to both sides with no extra width, the view is
  // as wide as the canvas, whatever its shape.
  vt.SetAnchors({0, 1}, {1, 1});
  vt.SetSizeDelta({0, def.height});
  vt.SetAnchoredPosition({0, -def.top});
  // Invisible, so a swipe between the cards moves the pages too.
  view->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;

  engine::GameObject* viewport = view->world().CreateUIObject("Viewport", view);
  viewport->transform().Stretch();
  // Across the whole screen: the neighbours still peek in, and nothing outside the strip of
  // cards is drawn or pressed.
  viewport->AddComponent<engine::Mask>();
  engine::GameObject* content = view->world().CreateUIObject("Content", viewport);
  engine::Transform& ct = content->transform();
  ct.SetAnchors({0, 0.5f}, {0, 0.5f});
  ct.SetPivot({0, 0.5f});
  // One step from page to page. With the default sizes it is 640, so page 0 is positioned at 300
  // and page 1 at 940; the content's width also counts a gap after the last page.
  const float pitch = def.pageWidth + def.gap;
  ct.SetSizeDelta({def.pages * pitch, def.height});
  scroll->viewport = viewport;
  scroll->content = content;
  for (int p = 0; p < def.pages; ++p) {
    engine::GameObject* page = view->world().CreateUIObject(std::to_string(p), content);
    engine::Transform& pt = page->transform();
    pt.SetAnchors({0, 0.5f}, {0, 0.5f});
    pt.SetSizeDelta({def.pageWidth, def.height});
    pt.SetAnchoredPosition({p * pitch + def.pageWidth / 2, 0});
  }
  return view;
}

engine::Image* MakeBackdrop(engine::GameObject* canvas, const std::string& sprite,
                            engine::Color fallback) {
  engine::GameObject* o = canvas->world().CreateUIObject("Background", canvas);
  o->SetLayer(engine::GameObject::kUiLayer);
  o->transform().Stretch();
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = Sprite(canvas->world(), sprite);
  img->raycastTarget = false;
  if (!img->sprite) img->SetColor(fallback);
  return img;
}

engine::Image* MakeImage(engine::GameObject* parent, const std::string& name,
                         const std::string& sprite, const Box& at) {
  auto s = Sprite(parent->world(), sprite);
  float w = at.w, h = at.h;
  // With one side given, the other follows the sprite: w = 560, h = 0 and a 400 x 200 sprite give
  // h = 280. A sprite side of zero gives a square instead of a division by zero, and without a
  // sprite the box stays as passed.
  if (s && (w <= 0 || h <= 0)) {
    float sw = s->rect.w, sh = s->rect.h;
    if (w <= 0 && h <= 0) {
      w = sw;
      h = sh;
    } else if (w <= 0) {
      w = sh > 0 ? h * sw / sh : h;
    } else {
      h = sw > 0 ? w * sh / sw : w;
    }
  }
  engine::GameObject* o = MakePanel(parent, name, {.x = at.x, .y = at.y, .w = w, .h = h});
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = s;
  // A missing picture shows nothing rather than a white box (the loader logged it).
  if (!s && !sprite.empty()) img->SetColor(engine::Color::Clear());
  return img;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                           const std::string& sprite, const Box& at,
                           std::function<void()> onClick) {
  engine::Image* img = MakeImage(parent, name, sprite, at);
  auto* b = img->gameObject().AddComponent<engine::Button>();
  b->targetGraphic = img;
  // An empty handler is not added, so callers may pass nullptr and add a listener once they have
  // the button to refer to.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

std::function<void()> WithClick(const engine::World& w, std::function<void()> fn) {
  // Holds the world by reference, so the returned function must not outlive it. The audio manager
  // is looked up at each press, and `fn` still runs when there is none.
  return [&w, fn = std::move(fn)] {
    if (AudioManager* am = AudioManager::instance(w)) am->PlayShortClip("click");
    if (fn) fn();
  };
}

engine::Text* MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                       const TextDef& def) {
  engine::GameObject* o = MakePanel(parent, name, def.at);
  auto* t = o->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = def.size;
  t->SetColor(def.color);
  t->alignment = def.align;
  t->bold = true;
  // Lets a press on a label go to the card or button picture behind it.
  t->raycastTarget = false;
  return t;
}

}  // namespace game::kit
