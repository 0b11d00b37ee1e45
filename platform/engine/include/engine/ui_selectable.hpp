#pragma once
// A control the pointer can press: it tints its target graphic by state and can become the
// event system's selected object. Button (ui_button.hpp) builds on it.
#include "engine/ui_events.hpp"
#include "engine/ui_graphic.hpp"

namespace engine {

// State tints, multiplied into the target graphic's colour.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};  // pointer over it (mouse)
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of unscaled time to blend into a new state; 0 at once
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  // A control that isn't interactable shows the disabled tint, is never selected by a press
  // and ignores clicks.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Tinted by state; null means the Graphic on the same object.
  Ref<Graphic> targetGraphic;

  Graphic* target() const;
  State state() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) = default;

  void OnEnable() override;
  void OnDisable() override;
  // Blends the tint; a class deriving from this that overrides Update calls it.
  void Update() override;
  void OnCloned(const CloneMap& map) override;

 private:
  Color StateColor() const;
  void ApplyTint(bool instant);

  bool pointerDown_ = false, pointerInside_ = false;
  Color fadeFrom_, fadeTo_, current_;
  float fadeTime_ = 0;
  bool fading_ = false;
};

}  // namespace engine
