/*
 * Turns the name of a pressed button into an option number. The button is either handed in or
 * taken from the event system's selected object, and both routes end in the same parsing, which
 * logs and gives nothing when no number can be read.
 */
#include "game/base/pressed_option.hpp"

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/ui_event_system.hpp"

namespace game::press {

engine::GameObject* Selected() {
  engine::EventSystem* es = engine::EventSystem::current();
  return es ? es->currentSelectedGameObject() : nullptr;
}

std::optional<std::string> OptionText(std::string_view name) {
  size_t first = name.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = name.substr(first + 1);
  // For "a_12_b" the rest is "12_b" and gives "12"; without a second "_" the whole rest is taken.
  return std::string(rest.substr(0, rest.find('_')));
}

std::string Family(std::string_view name) {
  return std::string(name.substr(0, name.find('_')));
}

std::optional<int> ParseNumber(std::string_view text) {
  // Six digits at most keep n within 999999, so the sum below can't overflow.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<Pick> Of(engine::GameObject* b, std::string_view who) {
  if (!b) {
    engine::Log(std::string(who) + ": no pressed button; press ignored");
    return std::nullopt;
  }
  std::optional<std::string> text = OptionText(b->name());
  std::optional<int> number = text ? ParseNumber(*text) : std::nullopt;
  if (!number) {
    engine::Log(std::string(who) + ": button \"" + b->name() +
                "\" carries no option number after \"_\"; press ignored");
    return std::nullopt;
  }
  return Pick{b, *text, *number};
}

std::optional<Pick> Current(std::string_view who) {
  return Of(Selected(), who);
}

}  // namespace game::press
