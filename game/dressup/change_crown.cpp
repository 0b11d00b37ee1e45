/*
 * Supplies the crown's names, row measures and gem positions to the shared jewel designer. The
 * constructor passes them to Configure, and from then on ChangeJewel builds the rows and answers
 * the presses.
 */
#include "game/dressup/change_crown.hpp"

namespace game {

const JewelKind& ChangeCrown::Kind() {
  // With a first button 200 wide, the spacing is 277 - 200 = 77 and ten buttons need (77 + 150) x
  // 10 + 150 = 2420.
  static const JewelKind kind{"ChangeCrown", "crown", "Sprites/Diamond/Crown/", 277, 150, false};
  return kind;
}

// Each setting sits on a mount that the crown's art draws for it.
const ChangeJewel::Settings& ChangeCrown::DefaultSettings() {
  // The outer index is the shape number, so the order of the ten lists matters. The third figure
  // scales the 35-unit gem width: 0.8 gives 28, and 10/7 gives 50. A gem press on shape 5 places
  // eight gems, one for each entry.
  static const Settings table = {{
      {{-91.6f, -59.6f, 0.8f}, {83.4f, -59.6f, 0.8f}, {-120.7f, -92.1f, 1}, {111.5f, -92.2f, 1}},
      {{1, -17, 2}, {-125, 64, 1}, {-73, 135, 1}, {11.7f, 167.6f, 1}, {135.3f, 58.4f, 1}},
      {{12.6f, -92.6f, 1.3f},
       {-173.6f, 40.3f, 0.8f},
       {-120, 123.4f, 0.8f},
       {11.5f, 195.9f, 1.2f},
       {139.2f, 126.4f, 0.8f},
       {192, 45.5f, 0.8f}},
      {{-1.4f, -86, 1.2f},
       {-130.6f, -86, 1},
       {-86, -87.5f, 1},
       {-1.4f, -33.9f, 1},
       {-98.4f, -81.5f, 1},
       {140.7f, -72.4f, 1}},
      {{-53.2f, 13.3f, 0.8f}, {4.7f, 69.2f, 1}, {81.4f, 44.4f, 0.8f}},
      {{3.9f, 21, 1.2f},
       {-133.6f, -51.4f, 0.8f},
       {-110.9f, -11.9f, 0.8f},
       {-63.4f, -15.6f, 0.8f},
       {77, 3.4f, 0.8f},
       {123.6f, 3.4f, 0.8f},
       {160.3f, -11, 0.8f},
       {176.6f, -48.5f, 0.8f}},
      {{4.3f, -46.2f, 1},
       {-117.8f, -81.3f, 1},
       {-88.6f, 3.4f, 1},
       {4.5f, 50.1f, 1},
       {90.4f, 19.5f, 1},
       {121.8f, -74.6f, 1}},
      {{-103.2f, 41.1f, 2}, {7, 42, 10.0f / 7}, {95.4f, 32, 10.0f / 7}},
      {{-1.5f, -71, 12.0f / 7},
       {-129, -15.9f, 8.0f / 7},
       {-56.9f, 12.1f, 8.0f / 7},
       {-2.2f, 95.6f, 8.0f / 7},
       {56.5f, 8.2f, 8.0f / 7},
       {130, -15.8f, 8.0f / 7}},
      {{12.6f, -20.6f, 0.8f},
       {-66.4f, -23.8f, 0.8f},
       {-38.3f, -5.1f, 0.8f},
       {12.9f, 30.8f, 0.8f},
       {61.8f, -5.2f, 0.8f},
       {94.9f, -24.7f, 0.8f}},
  }};
  return table;
}

ChangeCrown::ChangeCrown() {
  Configure(Kind(), DefaultSettings());
}

}  // namespace game
