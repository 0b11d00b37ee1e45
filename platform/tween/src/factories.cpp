/*
 * Creates value tweens and sequences, registers them with a manager and returns handles to them.
 * The value factories differ just in the mode they pass to Make, and the mode decides how
 * ValueTween computes its values. The manager shares ownership of the new object, while the handle
 * merely observes it. Nothing is read or written through the getter and setter here: that waits
 * until the manager's Update runs the tween.
 */
#include "tween/factories.hpp"

#include "manager_access.hpp"
#include "sequence_core.hpp"
#include "value_tween.hpp"

namespace tween {
namespace {

template <class T>
Tween Make(Manager& manager, Getter<T> get, Setter<T> set, T value, float seconds,
           detail::ValueMode mode) {
  // Checked here because ValueTween calls both without a test of its own. The caller gets an empty
  // handle, on which later calls do nothing.
  if (!get || !set) {
    detail::ManagerAccess::Warn(manager, "tween refused: empty getter or setter");
    return Tween();
  }
  auto core = std::make_shared<detail::ValueTween<T>>(&manager, std::move(get), std::move(set),
                                                      value, seconds, mode);
  // The handle must be made before the move below, which leaves core null.
  Tween handle(core);
  detail::ManagerAccess::Register(manager, std::move(core));
  return handle;
}

}  // namespace

Tween To(Manager& manager, Getter<float> get, Setter<float> set, float end, float seconds) {
  return Make(manager, std::move(get), std::move(set), end, seconds, detail::ValueMode::kTo);
}
Tween To(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds) {
  return Make(manager, std::move(get), std::move(set), end, seconds, detail::ValueMode::kTo);
}
Tween To(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds) {
  return Make(manager, std::move(get), std::move(set), end, seconds, detail::ValueMode::kTo);
}
Tween To(Manager& manager, Getter<Color> get, Setter<Color> set, Color end, float seconds) {
  return Make(manager, std::move(get), std::move(set), end, seconds, detail::ValueMode::kTo);
}

// The end is fixed once, when the tween begins: a value of 10 and a change of 5 run to 15. Each
// step writes an absolute value, so other writes to it in between are lost.
Tween By(Manager& manager, Getter<float> get, Setter<float> set, float change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds, detail::ValueMode::kBy);
}
Tween By(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds, detail::ValueMode::kBy);
}
Tween By(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds, detail::ValueMode::kBy);
}
Tween By(Manager& manager, Getter<Color> get, Setter<Color> set, Color change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds, detail::ValueMode::kBy);
}

// Each step adds just the difference since the last one, so several of these can share a value. A
// linear change of 10 adds 2.5 at a quarter of the time and another 2.5 at half.
Tween BlendBy(Manager& manager, Getter<float> get, Setter<float> set, float change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds,
              detail::ValueMode::kBlendBy);
}
Tween BlendBy(Manager& manager, Getter<Vec2> get, Setter<Vec2> set, Vec2 change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds,
              detail::ValueMode::kBlendBy);
}
Tween BlendBy(Manager& manager, Getter<Vec3> get, Setter<Vec3> set, Vec3 change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds,
              detail::ValueMode::kBlendBy);
}
Tween BlendBy(Manager& manager, Getter<Color> get, Setter<Color> set, Color change, float seconds) {
  return Make(manager, std::move(get), std::move(set), change, seconds,
              detail::ValueMode::kBlendBy);
}

// The result is not wrapped: from 350 to 10 degrees the turn is +20, so the value ends at 370.
Tween RotateTo(Manager& manager, Getter<float> get_degrees, Setter<float> set_degrees,
               float end_degrees, float seconds) {
  return Make(manager, std::move(get_degrees), std::move(set_degrees), end_degrees, seconds,
              detail::ValueMode::kRotateTo);
}

// Uses the plain kBy mode, so the turn is not shortened: 720 makes two full rounds.
Tween RotateBy(Manager& manager, Getter<float> get_degrees, Setter<float> set_degrees,
               float change_degrees, float seconds) {
  return Make(manager, std::move(get_degrees), std::move(set_degrees), change_degrees, seconds,
              detail::ValueMode::kBy);
}

// Fill the sequence before the manager next updates; once it is running it refuses items.
Sequence NewSequence(Manager& manager) {
  auto core = std::make_shared<detail::SequenceCore>(&manager);
  Sequence handle(core);
  detail::ManagerAccess::Register(manager, std::move(core));
  return handle;
}

}  // namespace tween
