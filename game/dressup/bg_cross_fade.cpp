#include "game/dressup/bg_cross_fade.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/base/pressed_option.hpp"

#include <utility>

namespace game {

std::string BgCrossFade::ImagePath(int b) {
  return "NewImage/BgChoose/bg" + std::to_string(b);
}

std::string BgCrossFade::ThumbPath(int b) {
  return "NewImage/BgThumb/bg" + std::to_string(b);
}

std::optional<int> BgCrossFade::Parse(std::string_view text) {
  std::optional<int> n = press::ParseNumber(text);
  if (!n || *n >= kBackgrounds) return std::nullopt;
  // "07" would name the same image as "7" but is not a number this game writes.
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  return n;
}

BgCrossFade::BgCrossFade(const BgCrossFade& other)
    : bg(other.bg),
      bgTemp(other.bgTemp),
      bgs(other.bgs),
      available(other.available),
      services_(other.services_) {}
// (a copy runs no fade and no load of its own)

void BgCrossFade::RemapLayers(const engine::CloneMap& map) {
  engine::Remap(map, bg, bgTemp);
}

void BgCrossFade::LoadBackgrounds(engine::Services& services) {
  services_ = &services;
  engine::Assets* assets = services.assets;
  for (int b = 0; b < kBackgrounds; ++b) {
    const std::string path = ImagePath(b);
    available[static_cast<size_t>(b)] = assets && assets->Exists(path, ".png");
    if (!available[static_cast<size_t>(b)]) engine::Log("Background \"" + path + "\" is missing");
  }
}

bool BgCrossFade::CrossFadeTo(int b) {
  if (b < 0 || b >= kBackgrounds) {
    engine::Log("There is no background " + std::to_string(b) + "; the background stays");
    return false;
  }
  const auto i = static_cast<size_t>(b);
  if (!available[i] && !bgs[i]) {
    // A layer without an image would draw a plain white screen.
    engine::Log("Background " + std::to_string(b) + " has no image; the background stays");
    return false;
  }
  if (bgs[i]) {
    pending_ = -1;
    poll_ = {};
    loadStep_ = nullptr;
    FadeTo(b);
    return true;
  }
  engine::Engine* e = services_ ? services_->engine : nullptr;
  if (!e || !services_->assets) return false;
  // Decoded off the thread that draws, uploaded within a frame's budget.
  engine::PreloadPlan plan;
  plan.fixedSteps = e->world().time.fixedStep;
  plan.holdCalls = 0;
  pending_ = b;
  loadStep_ = services_->assets->Preload({ImagePath(b)}, plan);
  if (!PollLoad()) poll_ = e->AddBetweenFrames([this] { PollLoad(); });
  return true;
}

bool BgCrossFade::PollLoad() {
  if (pending_ < 0) return true;
  if (loadStep_ && loadStep_() < 1.0f) return false;
  const int b = std::exchange(pending_, -1);
  loadStep_ = nullptr;
  poll_ = {};
  engine::Assets* assets = services_ ? services_->assets : nullptr;
  std::shared_ptr<engine::Sprite> picture = assets ? assets->LoadSprite(ImagePath(b)) : nullptr;
  if (!picture) {
    available[static_cast<size_t>(b)] = false;
    engine::Log("Background " + std::to_string(b) + " has no image; the background stays");
    return true;
  }
  bgs[static_cast<size_t>(b)] = std::move(picture);
  FadeTo(b);
  return true;
}

void BgCrossFade::FadeTo(int b) {
  std::shared_ptr<engine::Sprite> chosen = bgs[static_cast<size_t>(b)];
  // The cut fade's end step puts its own choice on the front layer, opaque.
  if (bgChange.IsActive()) bgChange.Kill(false);
  if (bg) {
    bg->sprite = chosen;
    bg->SetEnabled(true);
  }
  engine::Image* front = bgTemp.get();
  // Only the chosen picture and the one it fades from are on show; the others go.
  const engine::Sprite* shown = front ? front->sprite.get() : nullptr;
  if (engine::Assets* assets = services_ ? services_->assets : nullptr) {
    for (int o = 0; o < kBackgrounds; ++o) {
      auto& held = bgs[static_cast<size_t>(o)];
      if (o == b || (held && held.get() == shown)) continue;
      held = nullptr;
      assets->ReleaseIfUnused(ImagePath(o));  // one a layer still shows stays
    }
  }
  if (!front) return;  // no fade layer: the change shows at once
  engine::Ref<engine::Image> layer(front), back = bg;
  auto settle = [layer, back, chosen] {
    engine::Image* img = layer.get();
    if (!img) return;
    img->sprite = chosen;
    img->SetColor(engine::Color::White());
    // The opaque front hides the back layer until the next fade: drawing it would only
    // cost a screenful of pixels every frame.
    if (engine::Image* under = back.get()) under->SetEnabled(false);
  };
  bgChange = engine::ColorTo(*front, {1, 1, 1, 0}, kFadeSeconds).OnKill(settle);
}

}  // namespace game
