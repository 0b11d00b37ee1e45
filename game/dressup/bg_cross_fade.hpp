#pragma once
// The two-layer background of the background, pose and pony scenes: the back layer `bg`
// shows the chosen background, the front layer `bgTemp` lies over it showing the one before
// and dissolves over 2 s. At the end of a fade (or when a new choice cuts it short) the front
// layer shows the chosen background again, opaque, ready for the next change.
//
// While no fade runs the back layer is not drawn (the opaque front covers it).
//
// A scene class carries it as a base next to its behaviour base, so its fields keep their
// usual names (`bg`, `bgTemp`, `bgs`, `bgChange`); the class decides what else a change does
// (particles, the stored choice). The fades are tied to the front layer's life: leaving the
// scene mid-fade drops them without running their end step on a destroyed layer.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.hpp"
#include "engine/render.hpp"
#include "engine/ui_image.hpp"
#include "tween/tween.hpp"

namespace game {

class BgCrossFade {
 public:
  static constexpr int kBackgrounds = 31;  // numbers 0..30
  static constexpr float kFadeSeconds = 2;

  // "NewImage/BgChoose/bg" + b.
  static std::string ImagePath(int b);
  // A background number written as decimal text without sign or leading zeros ("0".."30");
  // nullopt for anything else (a stored value comes from a file on the device).
  static std::optional<int> Parse(std::string_view text);

  // Scene set-up: the back layer and, in front of it, the fade layer.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> bgTemp;
  // The background images by number, filled by LoadBackgrounds; a missing one stays null.
  std::array<std::shared_ptr<engine::Sprite>, kBackgrounds> bgs;
  // The running fade, if any.
  tween::Tween bgChange;

  // Loads the 31 background images into `bgs` (a missing one is logged).
  void LoadBackgrounds();
  // Cuts a running fade short (its end step runs: the front layer snaps to that fade's
  // choice, opaque), puts background b on the back layer and fades the front layer to
  // transparent white over 2 s; its end step puts b on the front layer, opaque white.
  // False, logged and nothing changed for a number outside 0..30 or a missing image.
  bool CrossFadeTo(int b);
  // Whether a fade is running.
  bool fading() const { return bgChange.IsActive(); }

 protected:
  BgCrossFade() = default;
  BgCrossFade(const BgCrossFade& other);
  BgCrossFade& operator=(const BgCrossFade&) = delete;
  ~BgCrossFade() = default;
  // For the scene class's OnCloned.
  void RemapLayers(const engine::CloneMap& map);
};

}  // namespace game
