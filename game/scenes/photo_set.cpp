#include "game/scenes/photo_set.hpp"

#include <algorithm>
#include <vector>

#include "engine/engine.hpp"
#include "game/base/init.hpp"
#include "game/dressup/dressed_princess.hpp"
#include "game/dressup/photo_flash.hpp"
#include "game/dressup/print_screen.hpp"
#include "game/scenes/scene_kit.hpp"

namespace game::photoset {
namespace {

constexpr const char* kVeil = "Ads/veil";

using engine::GameObject;

std::shared_ptr<engine::Sprite> Load(const engine::World& w, const std::string& path) {
  engine::Assets* assets = w.services().assets;
  return assets ? assets->LoadSprite(path) : nullptr;
}

// The art is drawn for the reference canvas; another shape scales it up to cover the whole
// canvas and loses a little at two edges rather than stretching it, again at every resize.
engine::Vec2 CoverSize(engine::Vec2 canvas) {
  const float cw = std::max(canvas.x, canvas.y * Init::preWidth / Init::preHeight);
  return {cw, cw * Init::preHeight / Init::preWidth};
}

class CoverTheCanvas : public engine::Behaviour<CoverTheCanvas>, public engine::CanvasFit {
 public:
  std::vector<engine::Ref<GameObject>> covers;
  void Fit(engine::Vec2 canvas) override {
    for (const auto& c : covers)
      if (c) c->transform().SetSizeDelta(CoverSize(canvas));
  }
};

engine::Image* CoverImage(GameObject* canvas, const std::string& name,
                          const std::shared_ptr<engine::Sprite>& sprite) {
  GameObject* o = canvas->world().CreateUIObject(name, canvas);
  engine::Transform& t = o->transform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta(CoverSize({engine::Canvas::CanvasWidth(), engine::Canvas::CanvasHeight()}));
  t.SetAnchoredPosition({0, 0});
  auto* fit = canvas->GetComponent<CoverTheCanvas>();
  if (!fit) fit = canvas->AddComponent<CoverTheCanvas>();
  fit->covers.emplace_back(o);
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  if (!sprite) img->SetColor({0.97f, 0.92f, 0.96f, 1});
  o->SetLayer(kPhotoLayer);
  return img;
}

}  // namespace

engine::Image* MakeBackgroundLayer(GameObject* canvas, const std::string& sprite,
                                   const std::string& name) {
  engine::Image* img =
      CoverImage(canvas, name, sprite.empty() ? nullptr : Load(canvas->world(), sprite));
  img->gameObject().SetAsFirstSibling();
  return img;
}

Layers MakeBackgroundLayers(GameObject* canvas, const std::string& sprite) {
  std::shared_ptr<engine::Sprite> s = sprite.empty() ? nullptr : Load(canvas->world(), sprite);
  Layers l;
  l.bg = CoverImage(canvas, "bg", s);
  l.bgTemp = CoverImage(canvas, "bgTemp", s);
  l.bg->gameObject().SetAsFirstSibling();
  l.bgTemp->gameObject().SetSiblingIndex(1);
  l.bg->SetEnabled(false);  // covered by the front layer until a fade uncovers it
  return l;
}

engine::ParticleSystem* MakeStarBurst(GameObject* parent, float x, float yTop) {
  GameObject* o = kit::MakePanel(parent, "StartVFX", {.x = x, .y = yTop, .w = 10, .h = 10});
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->sprite = Load(parent->world(), "FX/star");
  ps->blend = engine::BlendMode::Alpha;
  engine::ParticleSettings& s = ps->settings();
  s.duration = 1.6f;
  s.looping = false;
  s.emissionRate = 0;
  s.bursts = {{0, 18}, {0.25f, 10}};
  s.maxParticles = 60;
  s.startLifetime = {0.9f, 1.5f};
  s.startSpeed = {90, 260};
  s.startSize = {34, 80};
  s.startRotation = {0, 360};
  s.angularSpeed = {-120, 120};
  s.shape = engine::EmitterShape::Circle;
  s.radius = 220;
  s.gravity = {0, -40};
  s.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0.6f}};
  s.colorOverLife = {
      {0, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
  s.autoRandomSeed = false;
  return ps;
}

void PlayStars(engine::ParticleSystem* stars) {
  PlayEffect(stars);
}

GameObject* MakePhotoDialog(engine::World& w) {
  GameObject* canvas = kit::MakeCanvas(w, "PhotoCanvas", 50);
  GameObject* dialog = canvas->world().CreateUIObject("PrintScreenDialog", canvas);
  dialog->SetLayer(GameObject::kUiLayer);
  dialog->transform().Stretch();
  // A veil over the scene behind the preview, so the row and the camera button do not peek out
  // around the frame; it fades with the rest of the dialog and lets taps through as before.
  auto* veil = dialog->AddComponent<engine::Image>();
  veil->sprite = Load(w, kVeil);
  veil->raycastTarget = false;

  // The frame's window is see-through from 60 units inside its edge; the photo lies under
  // the mat there, keeping its aspect.
  engine::Image* frame =
      kit::MakeImage(dialog, "Frame", "UI/Photo/frame",
                     {.x = 376, .y = 668, .w = photo::kFrameWidth, .h = photo::kFrameHeight});
  frame->type = engine::Image::Type::Sliced;
  frame->raycastTarget = false;
  engine::Transform& ft = frame->gameObject().transform();
  ft.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  ft.SetAnchoredPosition({0, 0});

  GameObject* photo = canvas->world().CreateUIObject("Photo", &frame->gameObject());
  photo->SetLayer(GameObject::kUiLayer);
  photo->transform().Stretch();
  photo->transform().SetOffsetMin({60, 60});
  photo->transform().SetOffsetMax({-60, -60});
  auto* img = photo->AddComponent<engine::Image>();
  img->preserveAspect = true;
  img->raycastTarget = false;
  photo->SetAsFirstSibling();  // the flash looks for it there

  engine::Image* bow =
      kit::MakeImage(&frame->gameObject(), "Bow", "UI/Photo/frameBow", {.x = 0, .y = 0});
  bow->raycastTarget = false;
  engine::Transform& bt = bow->gameObject().transform();
  bt.SetAnchors({0.5f, 1}, {0.5f, 1});
  bt.SetAnchoredPosition({0, -62});  // on the frame's top edge, below the scene's title

  dialog->SetActive(false);
  return dialog;
}

engine::Button* MakePhotoButton(GameObject* canvas, float x, float yTop,
                                std::function<void()> onClick) {
  engine::Button* b = kit::MakeButton(canvas, "PhotoButton", "UI/Photo/camera",
                                      {.x = x, .y = yTop, .w = 110, .h = 110}, std::move(onClick));
  kit::PinToSide(&b->gameObject());
  return b;
}

// Reaches only the children present at the call, so parts must be attached first; a null root is
// ignored.
void PutOnPhotoLayer(GameObject* root) {
  if (!root) return;
  root->SetLayer(kPhotoLayer);
  for (size_t i = 0; i < root->childCount(); ++i) PutOnPhotoLayer(root->child(i));
}

}  // namespace game::photoset
