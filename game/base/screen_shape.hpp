#pragma once
// Screen proportions the layout cares about, below every folder that needs them.
namespace engine {
class Engine;
}

namespace game::screen {

// The two long phone proportions (2688:1242 and 2436:1125, wider than tall).
bool IsLongPhone(int w, int h);
// The engine's screen is one of them; no engine: no.
bool IsLongPhone(const engine::Engine* e);

}  // namespace game::screen
