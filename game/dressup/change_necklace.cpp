/*
 * Hands ChangeJewel the necklace's names, row measures and gem settings from its constructor, so
 * they are in place before Start.
 */
#include "game/dressup/change_necklace.hpp"

namespace game {

const JewelKind& ChangeNecklace::Kind() {
  // Static because Configure keeps a pointer to it.
  static const JewelKind kind{
      "ChangeNecklace", "necklace", "Sprites/Diamond/Necklace/", 300, 200, true};
  return kind;
}

// Each setting sits on a mount that the necklace's art draws for it.
const ChangeJewel::Settings& ChangeNecklace::DefaultSettings() {
  // The outer index is the shape number: shape 6 takes three gems, 42, 28 and 28 wide (35 x 1.2
  // and 35 x 0.8).
  static const Settings table = {{
      {{0, -24.5f, 1.5f}},
      {{1.9f, -87.2f, 1.5f}},
      {{-14.9f, -16.2f, 1.5f}},
      {{-117.4f, -78.8f, 1.2f},
       {-42.2f, -57.4f, 1.2f},
       {44.8f, -54.5f, 1.2f},
       {108.2f, -101.7f, 1.2f}},
      {{5, -30.2f, 1.2f}},
      {{3.5f, -84, 1.2f}},
      {{12.3f, 88.5f, 1.2f}, {-26, 92.2f, 0.8f}, {47, 96.6f, 0.8f}},
      {{3.5f, 24.4f, 1}},
      {{-56.2f, -34.6f, 1}, {6.5f, -37.6f, 0.8f}, {48.4f, -0.7f, 0.8f}},
      {{3.1f, 88.8f, 0.8f}, {3.1f, 44.1f, 0.8f}},
  }};
  return table;
}

ChangeNecklace::ChangeNecklace() {
  Configure(Kind(), DefaultSettings());
}

}  // namespace game
