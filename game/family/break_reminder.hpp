#pragma once
// The break reminder: off unless a grown-up sets it to 15, 30 or 60 minutes. After that much
// play a calm full-screen picture (template "Corner/Break") asks for a break; play goes on
// only through the grown-ups' gate, and the count starts again from there. It lives on a
// start-up object that survives every scene change.
#include "engine/object.hpp"
#include "engine/prefs.hpp"

namespace game {

class BreakReminder : public engine::Behaviour<BreakReminder> {
 public:
  // Integer minutes: 15, 30 or 60; 0, absent or anything else is off.
  static constexpr const char* kBreakMinutesKey = "corner_breakMinutes";
  static constexpr const char* kTemplate = "Corner/Break";
  static constexpr int kChoices[] = {0, 15, 30, 60};

  // The reminder of `world`, or null before it woke or once it is gone.
  static BreakReminder* instance(const engine::World& world);
  // The stored setting, 0 when off.
  static int Minutes(const engine::PreferenceStore& store);
  // Stores the setting in the world's store; the world's reminder starts its count again.
  static void SetMinutes(engine::World& world, int minutes);

  // Seconds played since the last break (or since the setting changed).
  float playSeconds = 0;
  bool showing() const { return due_; }
  // The gate in front of the picture was passed: the picture goes, the count starts again.
  void Resume();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show();
  engine::Ref<engine::GameObject> picture_;
  bool due_ = false;
};

}  // namespace game
