#pragma once
// The screen's shape as the game sees it: the upright form's stored switch, and the layout
// report that --layout writes (every touchable object's and figure's rectangle, with the
// banner's band).
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace game::screen {

// 1: the upright letterboxed form instead of a canvas that fills the window.
inline constexpr const char* kUprightKey = "uprightScreen";

// Applies the stored switch to the engine.
void ApplyStoredUpright(engine::Engine& e);
// Stores the switch and applies it.
void SetUpright(engine::Engine& e, bool upright);

// The current frame's layout as JSON, with the banner's band ([x, y, w, h] in window pixels,
// y down) or null.
std::string LayoutReport(engine::Engine& e, long frame);
// Writes it as DIR/layout-FRAME.json; false (logged) when it couldn't.
bool WriteLayoutReport(engine::Engine& e, const std::filesystem::path& dir, long frame);

}  // namespace game::screen
