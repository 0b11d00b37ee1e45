#pragma once
// "Surprise me": one random option in every category of a chooser scene, each put on as if
// the child had pressed it, drawn from the game's one seeded generator. An option behind a
// rewarded-video lock is never picked while ads are on (the lock stays as it is), and with
// ads off any option may come up.
#include <vector>

#include "engine/object.hpp"

namespace game::surprise {

// Whether a surprise may pick option button `b`: it is there and no lock holds it.
bool Pickable(const engine::GameObject* b);
// One random pickable option of every row built into `content` (option::RowSet), in the order
// the rows were built, each through its row's press. The marker then goes onto the pick of
// the first row on show. Gives the cards picked, that row's first.
std::vector<engine::GameObject*> PickRows(engine::GameObject* content, engine::GameObject* marker);
// A random whole sector of a wheel of `sectors` sectors of `degrees` each: the angle to turn
// it to (from the game's generator).
float WheelAngle(int sectors, float degrees);

}  // namespace game::surprise
