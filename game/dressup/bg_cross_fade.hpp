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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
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
  // "NewImage/BgThumb/bg" + b: the same picture shrunk, for the rows' cards.
  static std::string ThumbPath(int b);
  // A background number written as decimal text without sign or leading zeros ("0".."30");
  // nullopt for anything else (a stored value comes from a file on the device).
  static std::optional<int> Parse(std::string_view text);

  // Scene set-up: the back layer and, in front of it, the fade layer.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> bgTemp;
  // The full-size background images by number. Only those on show are held (the chosen
  // one and the one it fades from): 31 of them would be 124 MB of textures. The others
  // stay null until chosen.
  std::array<std::shared_ptr<engine::Sprite>, kBackgrounds> bgs;
  // Which backgrounds have an image, filled by LoadBackgrounds.
  std::array<bool, kBackgrounds> available{};
  // The running fade, if any.
  tween::Tween bgChange;

  // Finds which of the 31 backgrounds have an image in the assets of `services` (a missing
  // one is logged); their pictures load from there when chosen. `services` must outlive
  // the fade (they are the world's that holds it).
  void LoadBackgrounds(engine::Services& services);
  // Cuts a running fade short (its end step runs: the front layer snaps to that fade's
  // choice, opaque), puts background b on the back layer and fades the front layer to
  // transparent white over 2 s; its end step puts b on the front layer, opaque white.
  // A picture not loaded yet is decoded in the background first and the fade starts once
  // it is in (at once with fixed steps); a later choice meanwhile replaces it.
  // False, logged and nothing changed for a number outside 0..30 or a missing image.
  bool CrossFadeTo(int b);
  // Whether a fade is running.
  bool fading() const { return bgChange.IsActive(); }
  // Whether a chosen picture is still being loaded.
  bool loading() const { return pending_ >= 0; }

 protected:
  BgCrossFade() = default;
  BgCrossFade(const BgCrossFade& other);
  BgCrossFade& operator=(const BgCrossFade&) = delete;
  ~BgCrossFade() = default;
  // For the scene class's OnCloned.
  void RemapLayers(const engine::CloneMap& map);

 private:
  // Starts the fade to b, whose picture is in bgs; lets go of pictures no layer shows.
  void FadeTo(int b);
  // True once the pending picture is in (and its fade started, or its failure logged).
  bool PollLoad();

  engine::Services* services_ = nullptr;
  int pending_ = -1;
  std::function<float()> loadStep_;
  engine::CallbackHandle poll_;
};

}  // namespace game
