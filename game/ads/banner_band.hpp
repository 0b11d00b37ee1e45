#pragma once
// How much of the canvas the host's banner covers, for layouts and the screen report.
namespace engine {
class World;
}

namespace game {

// The host's banner covers this much of the canvas's bottom while ads are on.
inline constexpr float kBannerBand = 100;
// The banner's band now: kBannerBand while the world's hub reports ads on, else 0.
float BannerBand(const engine::World& world);

}  // namespace game
