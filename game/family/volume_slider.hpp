#pragma once
// A slider from 0 to 100 %: a track, a fill from its left end and a knob. A press on the
// track or a drag along it sets the value under the pointer, and reports it at once.
#include <functional>

#include "engine/object.hpp"
#include "engine/ui_events.hpp"

namespace game {

class VolumeSlider : public engine::Behaviour<VolumeSlider> {
 public:
  // Children of the track (this object), set by the scene.
  engine::Ref<engine::GameObject> fill, knob;
  std::function<void(int percent)> onChange;

  int value() const { return value_; }
  // Clamped to 0..100; moves the fill and the knob. `notify` runs onChange.
  void SetValue(int percent, bool notify = false);
  // The value at a pointer over (or beside) the track: its x along the track.
  int ValueAt(const engine::PointerEventData& pointer) const;
  void OnCloned(const engine::CloneMap& map) override { engine::Remap(map, fill, knob); }

 protected:
  void Awake() override;

 private:
  void Show();
  int value_ = 100;
};

}  // namespace game
