#pragma once
// Pieces the princess chooser scenes share: the scene frame with its back and next
// controls, the princess's skeletons, a wheel with its pointer, and a scrolling row of
// option buttons. Positions are on the 752 x 1336 reference, y from the top (scene_kit).
#include <functional>
#include <string>

#include "engine/skeleton_player.hpp"
#include "engine/world.hpp"

namespace game {
class LoadScene;
}

namespace game::chain {

// Layout of the chooser scenes: the title bar on top, the princess in the middle, the option
// row below her and a wheel at the bottom, whose lower part the reference screen cuts off so
// that a thumb turns its upper half; the pointer stands on its top. Other screens and the
// banner's band are handled by the scene's bands (screen_bands.hpp).
inline constexpr float kWheelSize = 480;
inline constexpr float kPointerGap = 40,
                       kPointerHeight = 112;  // the pointer's centre above the disc
inline constexpr float kOptionSize = 150;

struct Frame {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* controller = nullptr;  // carries the door transition
  LoadScene* loader = nullptr;
};

// Canvas, event system, a pastel backdrop, a title and the transition component.
Frame MakeFrame(engine::World& w, const std::string& title, engine::Color backdrop);
// Back (top left) and next (top right). `beforeNext` runs first; `nextScene` is asked for
// the scene to go to at the press (null: next only runs `beforeNext`). An empty `backScene`
// or `withNext` false leaves that control out.
void MakeNav(const Frame& f, const std::string& backScene, std::function<void()> beforeNext,
             std::function<std::string()> nextScene, bool withNext = true);

// A princess skeleton (playing the idle loop) on a new child object at its parent's origin.
engine::SkeletonPlayer* MakeSkeleton(engine::GameObject* parent, const std::string& name,
                                     const std::string& dataPath, const std::string& skin);
// The same on an existing object.
engine::SkeletonPlayer* AddSkeleton(engine::GameObject* o, const std::string& dataPath,
                                    const std::string& skin);
// Where the princess stands: the root of every princess skeleton is at her feet.
engine::GameObject* MakeStand(engine::GameObject* parent, const std::string& name, float x,
                              float yFeet, float scale);

// A soft panel that clips what is inside it (the princess close-ups).
engine::GameObject* MakeStage(engine::GameObject* canvas, float yTop, float yBottom);

// A wheel centred on (x, yCentre) with the pointer over its top; its pointer-down, drag and
// pointer-up events call the three functions, and `drag` is followed by `afterDrag`.
struct WheelHandlers {
  std::function<void()> down, drag, up, afterDrag;
};
engine::GameObject* MakeWheel(engine::GameObject* canvas, const std::string& sprite, float x,
                              float yCentre, const WheelHandlers& h);
// A chooser's OnPointDown, OnDrag and OnPointUp, and its RecoverRotate after every drag
// step, so the wheel's icons stay upright while it turns: each one the chooser has (a
// chooser without them, a scene without a wheel, binds nothing).
template <class Chooser>
WheelHandlers BindWheel(engine::Ref<Chooser> c) {
  // Each handler calls into the chooser only while it is there.
  auto guarded = [c](void (*op)(Chooser&)) {
    return std::function<void()>([c, op] {
      if (c) op(*c.get());
    });
  };
  WheelHandlers h;
  if constexpr (requires(Chooser & x) { x.OnPointDown(); })
    h.down = guarded([](Chooser& x) { x.OnPointDown(); });
  if constexpr (requires(Chooser & x) { x.OnDrag(); })
    h.drag = guarded([](Chooser& x) { x.OnDrag(); });
  if constexpr (requires(Chooser & x) { x.OnPointUp(); })
    h.up = guarded([](Chooser& x) { x.OnPointUp(); });
  if constexpr (requires(Chooser & x) { x.RecoverRotate(); })
    h.afterDrag = guarded([](Chooser& x) { x.RecoverRotate(); });
  return h;
}

// A row of option buttons: a clipped viewport across the canvas with a scroll view, and its
// content (a horizontal layout group, left-aligned, laid out from its own left edge).
struct Row {
  engine::GameObject* view = nullptr;
  engine::GameObject* content = nullptr;
};
Row MakeRow(engine::GameObject* canvas, float yCentre, float height, float spacing = 100);

// An inactive option button template (an image button 150 x 150) kept under `holder`.
engine::GameObject* MakeOptionTemplate(engine::GameObject* holder, const std::string& name);
// The selection marker: a heart over a card's corner, initially outside every view.
engine::GameObject* MakeHeart(engine::GameObject* parent, float size);

}  // namespace game::chain
