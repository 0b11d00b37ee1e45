#pragma once
// The grown-ups' corner: its scene, its gate and break picture, and the small button that
// "Main" carries to reach it.
#include <string>
#include <vector>

#include "engine/object.hpp"

namespace game {

class LoadScene;

// The grown-ups button on `canvas` (top right, beside the privacy button): it opens the
// gate, and `loader` takes the player into the corner once it is passed.
void AddGrownUpsButton(engine::GameObject* canvas, LoadScene* loader);

// The corner's pictures: decoded with every scene that can open the gate or the break.
const std::vector<std::string>& GatePictures();

}  // namespace game
