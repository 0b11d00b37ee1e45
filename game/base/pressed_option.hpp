#pragma once
// The option a press was for. A row's buttons are named prefix, "_", option number
// ("hairBtn_5" is option 5); the row hands each press its button's pick. The press
// operations without an argument take the interface's selected object instead.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game::press {

// The pressed option: its number, the number as the name carries it, and its button.
struct Pick {
  engine::GameObject* button = nullptr;
  std::string text{};
  int number = 0;
};

// The interface's currently selected object, or null.
engine::GameObject* Selected();
// The second piece of `name` split at "_" ("lip_5" gives "5"); nullopt without an "_".
std::optional<std::string> OptionText(std::string_view name);
// The first piece ("hairBtn_3" gives "hairBtn"); the whole name without an "_".
std::string Family(std::string_view name);
// A decimal option number; nullopt for anything else (empty, signs, letters, too large).
std::optional<int> ParseNumber(std::string_view text);

// The pick of `button` by its name as it is now; logs under `who` and gives nullopt when
// there is no button or its name carries no number.
std::optional<Pick> Of(engine::GameObject* button, std::string_view who);
// The pick of the selected object.
std::optional<Pick> Current(std::string_view who);

}  // namespace game::press
