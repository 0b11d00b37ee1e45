/*
 * Pops dialogs, switches images, times callbacks and does small geometry, keeping no state of its
 * own. showDialog and closeDialog share the scale of the "bg" child and move it by relative
 * tweens, so each finishes what still runs on it before starting. A null object to act on makes a
 * helper return without effect, or answer false.
 */
#include "game/ui/my_utils.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "engine/tweens.hpp"

namespace game {

namespace {

// `what` names the calling helper in the log. A null result tells it to switch visibility without
// animation.
engine::GameObject* DialogBg(engine::GameObject* dialog, const char* what) {
  engine::GameObject* bg = dialog->Find(MyUtils::kDialogBg);
  if (!bg)
    engine::Log(std::string(what) + ": dialog \"" + dialog->name() + "\" has no \"" +
                MyUtils::kDialogBg + "\"; at once");
  return bg;
}

}  // namespace

void MyUtils::setTouchEnabled(engine::GameObject* obj, bool value) {
  if (!obj) return;
  if (auto* img = obj->GetComponent<engine::Image>()) img->raycastTarget = value;
}

bool MyUtils::isTouchEnabled(engine::GameObject* obj) {
  auto* img = obj ? obj->GetComponent<engine::Image>() : nullptr;
  return img && img->raycastTarget;
}

std::string MyUtils::getDataPath(const engine::Services& services) {
  return services.engine ? services.engine->dataDir().string() : std::string();
}

std::string MyUtils::getStreamAssetsPath(const engine::Services& services) {
  // Without an engine the folder part is empty and the result is just "!assets".
  return getDataPath(services) + "!assets";
}

float MyUtils::getDistance(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

void MyUtils::showDialog(engine::GameObject* dialog) {
  if (!dialog) return;
  engine::GameObject* bg = DialogBg(dialog, "showDialog");
  // A close still running would hide the dialog at its end, or leave "bg" half grown.
  if (bg) engine::KillTweens(bg, true);
  // Has to follow the kill: finishing a running close also runs its callback, which hides the
  // dialog.
  dialog->SetActive(true);
  if (!bg) return;
  // The steps add to the current scale, so it must start at 0: 0 + 1.2 = 1.2, then 1.2 - 0.2 = 1.
  bg->transform().SetLocalScale({0, 0, 0});
  engine::NewSequence(*bg)
      .Append(engine::ScaleBy(*bg, {1.2f, 1.2f, 0}, kPopIn).SetEase(tween::Ease::kInSine))
      .Append(engine::ScaleBy(*bg, {-0.2f, -0.2f, 0}, kPopSettle).SetEase(tween::Ease::kOutSine));
}

void MyUtils::closeDialog(engine::GameObject* dialog) {
  if (!dialog) return;
  engine::GameObject* bg = DialogBg(dialog, "closeDialog");
  if (!bg) {
    dialog->SetActive(false);
    return;
  }
  // The relative steps below start from 1: a show still running ends there first.
  engine::KillTweens(bg, true);
  // The callback runs about 0.3 s later, when the dialog may be gone. The scale goes 1 + 0.2 =
  // 1.2, then 1.2 - 1.2 = 0, before it hides the dialog.
  engine::Ref<engine::GameObject> d(dialog);
  engine::NewSequence(*bg)
      .Append(engine::ScaleBy(*bg, {0.2f, 0.2f, 0}, kPopSettle).SetEase(tween::Ease::kInSine))
      .Append(engine::ScaleBy(*bg, {-1.2f, -1.2f, 0}, kPopIn).SetEase(tween::Ease::kOutSine))
      .OnComplete([d] {
        if (d) d->SetActive(false);
      });
}

void MyUtils::changeDrawable(engine::GameObject* obj, std::shared_ptr<engine::Sprite> sprite) {
  if (!obj) return;
  if (auto* img = obj->GetComponent<engine::Image>()) img->sprite = std::move(sprite);
}

void MyUtils::delay(engine::GameObject* obj, float time, std::function<void()> callback) {
  if (!obj) return;
  // The lambdas hold a raw pointer, which is why the tween is linked to the object's life token.
  // Each step rereads the scale and changes z alone, so x and y stay free for other tweens; z is
  // left at 0.9.
  engine::GameObject* o = obj;
  tween::To(
      engine::Tweens(), [o] { return o->transform().localScale().z; },
      [o](const float& z) {
        engine::Vec3 s = o->transform().localScale();
        s.z = z;
        o->transform().SetLocalScale(s);
      },
      0.9f, time)
      .LinkTo(obj->lifeToken())
      .SetTarget(obj)
      .OnComplete(std::move(callback));
}

engine::Vec2 MyUtils::getPoint(const engine::PointerEventData& pointer,
                               const engine::GameObject& obj) {
  return obj.transform().WorldToLocal().Apply(pointer.canvasPosition);
}

bool MyUtils::isPointInRect(const engine::Rect& rect, int x, int y) {
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Half-open on both axes: with centre x 10 and width 4, 8 is inside and 12 is outside.
  return rect.x - rect.w / 2 <= fx && fx < rect.x + rect.w / 2 && rect.y - rect.h / 2 <= fy &&
         fy < rect.y + rect.h / 2;
}

void MyUtils::playParticleAt(const engine::GameObject* particle, engine::GameObject* parent,
                             float x, float y) {
  if (!particle) return;
  engine::GameObject* copy = particle->world().Instantiate(*particle, parent);
  if (!copy) return;
  // Placed before it is shown and played, so the burst starts at the right point.
  copy->transform().SetLocalPosition({x, y, 0});
  // Templates are often kept hidden; the burst itself is meant to be seen.
  copy->SetActive(true);
  if (auto* ps = copy->GetComponent<engine::ParticleSystem>()) ps->Play();
}

void MyUtils::setRectCenter(engine::Rect& rect, float x, float y) {
  // Centre x 10 with width 4 gives rect.x = 8.
  rect.x = x - rect.w / 2;
  rect.y = y - rect.h / 2;
}

int MyUtils::random(int a, int b) {
  // The distribution requires a <= b. Equal bounds return here too, without drawing from the
  // shared generator.
  if (a >= b) return a;
  std::uniform_int_distribution<int> pick(a, b);
  return pick(rng::Generator());
}

}  // namespace game
