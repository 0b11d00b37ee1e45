/*
 * Adds up play time and, once the chosen minutes are reached, keeps a picture up until Resume is
 * called. Update reads the stored setting every frame and does the counting; due_ marks a break as
 * owed, apart from whether its picture still exists. The first reminder to wake registers itself
 * as the world's service, which is how SetMinutes finds it.
 */
#include "game/family/break_reminder.hpp"

#include <algorithm>
#include <iterator>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/family/parental_gate.hpp"

namespace game {
BreakReminder* BreakReminder::instance(const engine::World& world) {
  return world.services().Find<BreakReminder>();
}

int BreakReminder::Minutes(const engine::PreferenceStore& store) {
  const int m = store.GetInt(kBreakMinutesKey, 0);
  return std::find(std::begin(kChoices), std::end(kChoices), m) != std::end(kChoices) ? m : 0;
}

void BreakReminder::SetMinutes(engine::World& world, int minutes) {
  if (std::find(std::begin(kChoices), std::end(kChoices), minutes) == std::end(kChoices)) {
    engine::Log("Break reminder: " + std::to_string(minutes) + " minutes is no choice; off");
    minutes = 0;
  }
  world.services().prefs->SetInt(kBreakMinutesKey, minutes);
  // Without this, choosing 15 minutes after 20 minutes of play would bring the picture up at once.
  if (BreakReminder* r = instance(world)) r->playSeconds = 0;
}

void BreakReminder::Awake() {
  // A later copy removes its own object and returns before Provide, so the first one stays
  // registered and keeps its count.
  if (BreakReminder* first = instance(gameObject().world()); first && first != this) {
    gameObject().world().Destroy(&gameObject());
    return;
  }
  services().Provide(this);
  gameObject().world().DontDestroyOnLoad(&gameObject());
}

void BreakReminder::Update() {
  const int minutes = Minutes(*services().prefs);
  if (minutes == 0) {
    playSeconds = 0;
    return;
  }
  if (!due_) {
    // Unscaled time, so slowing or pausing the game's clock doesn't stretch the limit: 15 minutes
    // are due at 900 seconds. Once due, the count stands still.
    playSeconds += gameObject().world().time.unscaledDeltaTime;
    due_ = playSeconds >= static_cast<float>(minutes) * 60.0f;
  }
  // Shown again if a scene change took it away.
  if (due_ && !picture_) Show();
}

void BreakReminder::Show() {
  picture_ = gameObject().world().InstantiateTemplate(kTemplate);
  if (!picture_) {
    // Logged by the world; without its picture the reminder can't ask, so it waits again.
    due_ = false;
    playSeconds = 0;
  }
}

void BreakReminder::Resume() {
  due_ = false;
  playSeconds = 0;
  if (picture_) gameObject().world().Destroy(picture_.get());
  picture_ = nullptr;
}

}  // namespace game
