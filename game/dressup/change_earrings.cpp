#include "game/dressup/change_earrings.hpp"

#include "engine/ui_image.hpp"

namespace game {

const JewelKind& ChangeEarrings::Kind() {
  static const JewelKind kind{
      "ChangeEarrings", "earring", "Sprites/Diamond/Earing/", 277, 150, false};
  return kind;
}

// Both earrings' settings, relative to the first earring; each sits on a mount that the
// art draws for it. Shapes 4 to 9 get their twin on the second earring when the table is
// made.
const ChangeJewel::Settings& ChangeEarrings::DefaultSettings() {
  static const Settings table = [] {
    Settings t = {{
        {{0, 52.2f, 1}, {357, 54.7f, 1}},
        {{-5, 26.5f, 1}, {352, 29, 1}},
        {{-2, 26.5f, 1.2f}, {355, 29, 1.2f}},
        {{2.38f, -32.5f, 1.4f}, {357, -30, 1.4f}, {2.38f, -98.5f, 1.4f}, {357, -96, 1.4f}},
        {{-3, -32.5f, 1.4f}},
        {{2.38f, -76.7f, 1.4f}},
        {{2.1f, 93.1f, 1.4f}},
        {{0, 0, 1.4f}},
        {{6, -37.4f, 1.4f}},
        {{-1.5f, 71.3f, 1.4f}},
    }};
    for (size_t n = 4; n < t.size(); ++n) t[n].push_back(t[n][0] + kSecondGemOffset);
    return t;
  }();
  return table;
}

ChangeEarrings::ChangeEarrings() {
  Configure(Kind(), DefaultSettings());
}

engine::Image* ChangeEarrings::SecondImage() const {
  return otherEarring ? otherEarring->GetComponent<engine::Image>() : nullptr;
}

void ChangeEarrings::OnCloned(const engine::CloneMap& map) {
  ChangeJewel::OnCloned(map);
  engine::Remap(map, otherEarring);
}

}  // namespace game
