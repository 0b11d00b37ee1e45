#include "game/ui/scene_fade.hpp"

#include <algorithm>

#include "engine/ui_canvas.hpp"

namespace game {

namespace {
// Soft at both ends, like the game's other eases.
float Smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}
}  // namespace

std::shared_ptr<engine::AsyncOperation> SceneFade::Change(engine::World& world,
                                                          const std::string& scene) {
  std::shared_ptr<engine::AsyncOperation> op = world.LoadSceneAsync(scene);
  if (!op) return nullptr;
  op->allowSceneActivation = false;
  engine::GameObject* canvas = world.CreateUIObject("SceneFade");
  canvas->SetLayer(engine::GameObject::kUiLayer);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  engine::GameObject* veil = world.CreateUIObject("Veil", canvas);
  veil->SetLayer(engine::GameObject::kUiLayer);
  veil->transform().Stretch();
  auto* img = veil->AddComponent<engine::Image>();
  img->SetColor({kVeil.r, kVeil.g, kVeil.b, 0});
  // The new scene answers taps while the veil lifts; the old one has its input off already.
  img->raycastTarget = false;
  auto* fade = canvas->AddComponent<SceneFade>();
  fade->op_ = op;
  fade->veil_ = img;
  world.DontDestroyOnLoad(canvas);
  return op;
}

float SceneFade::level() const {
  return veil_ ? veil_->color().a : 0;
}

void SceneFade::Update() {
  engine::World& world = gameObject().world();
  t_ += world.time.unscaledDeltaTime;
  if (!fadingOut_) {
    const float a = Smooth(t_ / kInSeconds);
    // Up: the scene may come in under it (at the end of a frame, once it is loaded).
    if (a >= 1 && op_) op_->allowSceneActivation = true;
    if (op_ && op_->isDone()) {
      fadingOut_ = true;
      t_ = 0;
    }
    if (veil_) veil_->SetColor({kVeil.r, kVeil.g, kVeil.b, a});
    return;
  }
  const float a = 1 - Smooth(t_ / kOutSeconds);
  if (veil_) veil_->SetColor({kVeil.r, kVeil.g, kVeil.b, a});
  if (a <= 0) world.Destroy(&gameObject());
}

void SceneFade::OnCloned(const engine::CloneMap& map) {
  engine::Remap(map, veil_);
}

}  // namespace game
