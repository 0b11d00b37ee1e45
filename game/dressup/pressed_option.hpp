#pragma once
// The pressed control: a press handler takes no argument and learns which button was
// pressed from the interface's selected object, whose name carries the option number after
// an "_" ("hairBtn_5" is option "5").
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game::press {

// The interface's currently selected object, or null.
engine::GameObject* Selected();
// The second piece of `name` split at "_" ("lip_5" gives "5"); nullopt without an "_".
std::optional<std::string> OptionText(std::string_view name);
// The first piece ("hairBtn_3" gives "hairBtn"); the whole name without an "_".
std::string Family(std::string_view name);
// A decimal option number; nullopt for anything else (empty, signs, letters, too large).
std::optional<int> ParseNumber(std::string_view text);

// The selected button and its option number; logs under `who` and gives nullopt when
// nothing is selected or its name carries no number.
struct Pressed {
  engine::GameObject* button;
  std::string text;  // as it appears in the name
  int number;
};
std::optional<Pressed> Current(std::string_view who);

}  // namespace game::press
