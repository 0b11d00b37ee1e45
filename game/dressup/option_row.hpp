#pragma once
// The row of option buttons every chooser builds when it starts: copies of the scene's
// button template under the row container, each with its numbered option image, its name
// (prefix, "_", number), its size, the rewarded-video lock where the row wants one, and the
// chooser's press handler. Choosers with tabs keep several rows in one container and show
// one at a time; the container's spacing and length follow a rule of each scene.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "game/base/pressed_option.hpp"

namespace game::option {

using press::Pick;
// What a row's press runs: told which option (number and button) was pressed.
using PickHandler = std::function<void(const Pick&)>;

// How a button is sized from its image. A button without an image keeps the template's size.
struct SizeRule {
  enum class Kind {
    kAtHeight,     // `height` high, the width from the image's aspect (most rows)
    kImagePixels,  // the image's own pixel size
    kFixed,        // `fixed`, whatever the image
  };
  Kind kind = Kind::kAtHeight;
  float height = 150;
  engine::Vec2 fixed{150, 150};

  static SizeRule AtHeight(float h) { return {Kind::kAtHeight, h, {}}; }
  static SizeRule ImagePixels() { return {Kind::kImagePixels, 0, {}}; }
  static SizeRule Fixed(float w, float h) { return {Kind::kFixed, 0, {w, h}}; }
};

// What a row's spacing and length rule gets to see, once its buttons are sized.
struct RowMetrics {
  int count = 0;                          // buttons in the row
  float firstWidth = 0;                   // laid-out width of the row's first button
  float widths = 0;                       // the laid-out widths of all its buttons, added up
  std::optional<float> lastImageWidth{};  // while building: pixel width of the last option
                                          // whose image loaded
  float spacing = 0;                      // the layout group's spacing as it is now
  float padding = 0;                      // the layout group's left plus right padding
};
// The rule's answer: the spacing to set (none keeps it) and the container's size.
struct RowLayout {
  std::optional<float> spacing{};
  float width = 0;
  float height = 200;
};
using LayoutRule = std::function<std::optional<RowLayout>(const RowMetrics&)>;

// Both rules' lengths were made for cards of one width. A rule's length is kept within what
// the buttons take: never shorter than their last card's end (wider cards would be cut off
// the row) nor longer than one gap after it (a swipe to the end would show an empty tray).
// `FittedLength` is that range.
float FittedLength(const RowMetrics& m, float spacing, float length);
// The usual rule: spacing `pitch` - w0 (w0 the first button's width), length
// (pitch - w0 + tail) x `repeats` + tail. Dress: Pitched(277, 166, 40).
LayoutRule Pitched(float pitch, float tail, int repeats);
// Spacing kept; length (spacing + `cell`) x count (bag, pose and background rows).
LayoutRule CellsAfterSpacing(float cell);

// One row: what its option i is.
struct RowDesc {
  int count = 0;
  std::function<std::string(int)> image{};  // resource path of option i's image
  std::function<std::string(int)> name{};   // button name of option i
  std::function<bool(int)> locked{};        // carries the rewarded-video lock; null: odd i
  SizeRule size{};
  std::vector<int> turned{};       // buttons shown turned by -90 degrees (wide pictures)
  bool imageOnFirstChild = false;  // the template's picture is its first child's image
  bool shown = true;               // built visible (tab rows other than the first: false)
  LayoutRule layout{};             // applied once the row is built; null: the size stays
  PickHandler onPress{};           // the chooser's press handler of every button
  // A pressed card pops (after the handler ran: it delays nothing). A scene whose pick
  // feedback pops cards (feel::PickFeedback above the container) pops every row's.
  bool pop = false;
  // Rows whose pictures are no cards themselves (jewels, gems): a card this wide (the row's
  // cell less a gap, 0 for none) is drawn behind each picture, which keeps the button's rect
  // and image; the card is tapped with it and carries its lock badge.
  float backing = 0;
};

// A press handler that calls `op` on the chooser while it is there: Handler(this,
// &ChangeDress::ChangeDressType). The buttons may outlive the chooser by a frame.
template <class C>
PickHandler Handler(C* chooser, void (C::*op)(const Pick&)) {
  return [c = engine::Ref<C>(chooser), op](const Pick& p) {
    if (c) (c.get()->*op)(p);
  };
}

// Numbered paths and names: Numbered("NewImage/Dress/dress")(7) is "NewImage/Dress/dress7";
// `offset` is added to i first (rows whose option numbers start at 1).
std::function<std::string(int)> Numbered(std::string prefix, int offset = 0);
// Odd creation positions, the usual lock.
bool OddPosition(int i);

using Buttons = std::vector<engine::Ref<engine::GameObject>>;

// Builds the row's buttons under `content` from `tmpl`, in option order, applies its
// turned buttons and then its layout rule (over these buttons). A press runs the handler
// with the button's pick (a name that carries no number is logged under `who` instead), then
// the card's pop and the pick feedback found above the container. Logs and builds nothing
// without a container or template.
Buttons BuildRow(engine::GameObject* content, engine::GameObject* tmpl, const RowDesc& desc,
                 std::string_view who);

// The metrics of a row of buttons in `content` (sized, not necessarily laid out).
RowMetrics Measure(const engine::GameObject& content, const Buttons& buttons);
// Applies a rule's answer to the container and its layout group.
void ApplyLayout(engine::GameObject& content, const RowLayout& layout);

// Rows behind tabs: every row of `rows` is shown exactly when its key is `shown`.
template <class Key>
void ShowOnly(std::map<Key, Buttons>& rows, const Key& shown) {
  for (auto& [k, list] : rows)
    for (auto& b : list)
      if (b) b->SetActive(k == shown);
}
void ShowRow(Buttons& row, bool shown);

// What a tab switch does besides showing the chosen row.
struct SwitchRule {
  LayoutRule layout{};      // re-lays the container over the row now shown; null: kept
  bool scrollBack = false;  // the row glides back to its start (0.5 s)
  bool parkMarker = false;  // the marker goes out of sight at (100, 100, 100)
};
// The second half of a tab switch, after ShowOnly: re-lay, scroll back, park the marker.
void Switched(engine::GameObject* content, const Buttons& shownRow, const SwitchRule& rule,
              engine::GameObject* marker);

// The selection marker onto a pressed button: to its world position, and with `adopt` made
// its child (keeping that position), so it shows and hides with the button's row.
void MoveMarker(engine::GameObject* marker, engine::GameObject* button, bool adopt = true);
// Out of sight: world position (100, 100, 100), its parent kept.
void ParkMarker(engine::GameObject* marker);

// A short bounce of a card's scale: up by kPopScale and back with a little overshoot, over
// kPopSeconds, ending at scale 1. A pop still running restarts.
inline constexpr float kPopScale = 1.15f;
inline constexpr float kPopSeconds = 0.22f;
void Pop(engine::GameObject& card);

}  // namespace game::option
