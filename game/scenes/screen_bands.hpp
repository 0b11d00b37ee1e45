#pragma once
// How a scene laid out on the 752 x 1336 reference fills other screens. The canvas's direct
// children fall into three bands by where they lie on the reference: the top bar, the stage
// (the figure and what stands beside it) and the controls (rows, tabs, wheels), from
// `controlsTop` down. On an upright screen the top bar stays at the top, the controls sit at
// the bottom above the banner's band (a wheel cut by the reference's bottom edge comes up
// whole when there is room), and the stage is fitted between them. On a screen wider than
// tall the stage takes the left half and the controls the right, each fitted to the height.
// On the reference itself every object keeps the place the scene gave it.
#include <vector>

#include "engine/object.hpp"
#include "engine/ui_canvas.hpp"
#include "game/ads/banner_band.hpp"

namespace game::kit {

using game::BannerBand;
using game::kBannerBand;

enum class Band { kTop, kStage, kControls };

struct BandsDef {
  float topBottom = 150;     // the top bar ends here
  float controlsTop = 1336;  // the controls start here (reference y, from the top)
  // Stretched controls (rows) keep spanning an upright screen's width; off: they stay as
  // wide as on the reference (the menu's pages, whose neighbours would show cut).
  bool stretchAcross = true;
};

// The controls' top of a chooser-like scene: the highest of these tops (reference y).
float ControlsTop(std::initializer_list<float> tops);

class ScreenBands : public engine::Behaviour<ScreenBands>, public engine::CanvasFit {
 public:
  BandsDef def;

  // Puts `o`, a direct child of the canvas, in `band` whatever its place.
  void Put(engine::GameObject* o, Band band);
  // Every direct child of the canvas not put yet, by its place on the reference: wholly above
  // topBottom the top bar, from controlsTop down the controls, else the stage. Full-canvas
  // objects (backdrops) and objects parked off the canvas are left as they are.
  void AdoptChildren();
  void Fit(engine::Vec2 canvasSize) override;

  // A band's map from the reference: x' = x0 + s * x, y' = y0 + s * y (canvas units, y from
  // the top); `pinned` keeps the scene's own anchors and only moves by y0 (s = 1).
  struct Map {
    float x0 = 0, y0 = 0, s = 1;
    bool pinned = true;
  };
  Map MapOf(Band band, engine::Vec2 canvasSize, float banner) const;

 private:
  struct Item {
    engine::Ref<engine::GameObject> object;
    Band band;
    engine::Vec2 anchorMin, anchorMax, pivot, position, size;
    engine::Vec3 scale;
    float top, bottom;  // on the reference, from the top
  };
  void Capture(engine::GameObject* o, Band band);
  void Apply(const Item& item, const Map& map, engine::Vec2 canvasSize) const;
  float ControlsBottom() const;
  std::vector<Item> items_;
  engine::Vec2 fitted_{-1, -1};
  float fittedBanner_ = -1;
};

// Bands on `canvas` (a root canvas), adopting what it holds now.
ScreenBands* AddBands(engine::GameObject* canvas, const BandsDef& def);

}  // namespace game::kit
