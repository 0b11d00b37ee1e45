#include "game/dressup/bg_cross_fade.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "game/dressup/pressed_option.hpp"

namespace game {

std::string BgCrossFade::ImagePath(int b) {
  return "NewImage/BgChoose/bg" + std::to_string(b);
}

std::optional<int> BgCrossFade::Parse(std::string_view text) {
  std::optional<int> n = press::ParseNumber(text);
  if (!n || *n >= kBackgrounds) return std::nullopt;
  // "07" would name the same image as "7" but is not a number this game writes.
  if (text.size() > 1 && text.front() == '0') return std::nullopt;
  return n;
}

BgCrossFade::BgCrossFade(const BgCrossFade& other)
    : bg(other.bg), bgTemp(other.bgTemp), bgs(other.bgs) {}  // a copy runs no fade of its own

void BgCrossFade::RemapLayers(const engine::CloneMap& map) {
  engine::Remap(map, bg, bgTemp);
}

void BgCrossFade::LoadBackgrounds() {
  engine::Engine* e = engine::Engine::Get();
  for (int b = 0; b < kBackgrounds; ++b) {
    const std::string path = ImagePath(b);
    bgs[static_cast<size_t>(b)] = e ? e->assets().LoadSprite(path) : nullptr;
    if (!bgs[static_cast<size_t>(b)]) engine::Log("Background \"" + path + "\" is missing");
  }
}

bool BgCrossFade::CrossFadeTo(int b) {
  if (b < 0 || b >= kBackgrounds) {
    engine::Log("There is no background " + std::to_string(b) + "; the background stays");
    return false;
  }
  std::shared_ptr<engine::Sprite> chosen = bgs[static_cast<size_t>(b)];
  if (!chosen) {
    // A layer without an image would draw a plain white screen.
    engine::Log("Background " + std::to_string(b) + " has no image; the background stays");
    return false;
  }
  // The cut fade's end step puts its own choice on the front layer, opaque.
  if (bgChange.IsActive()) bgChange.Kill(false);
  if (bg) {
    bg->sprite = chosen;
    bg->SetEnabled(true);
  }
  engine::Image* front = bgTemp.get();
  if (!front) return true;  // no fade layer: the change shows at once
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
  return true;
}

}  // namespace game
