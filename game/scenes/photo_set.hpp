#pragma once
// Set-up pieces of the scenes that end in a photo (the background, pose and pony scenes):
// the two background layers, the star effect, the photo dialog and the camera button.
// Positions are on the 752 x 1336 reference, y from the top (scene_kit).
#include <functional>
#include <string>

#include "engine/particle_system.hpp"
#include "engine/ui_button.hpp"
#include "engine/ui_image.hpp"
#include "engine/world.hpp"
#include "game/dressup/princess_stage.hpp"

namespace game::photoset {

// The back layer `bg` and the fade layer `bgTemp` in front of it, both showing `sprite`
// (none: a pastel colour), covering the whole canvas with the image's aspect kept, on the
// photo layer. Made first on `canvas`, so everything after draws over them.
struct Layers {
  engine::Image* bg = nullptr;
  engine::Image* bgTemp = nullptr;
};
Layers MakeBackgroundLayers(engine::GameObject* canvas, const std::string& sprite);
// One such layer alone (a scene that only shows a background), named `name`.
engine::Image* MakeBackgroundLayer(engine::GameObject* canvas, const std::string& sprite,
                                   const std::string& name = "bg");

// A burst of soft stars around (x, yTop), played on demand (not when the scene starts). Its
// sparkles come from the game's random generator, so a scripted run repeats.
engine::ParticleSystem* MakeStarBurst(engine::GameObject* parent, float x, float yTop);
// Plays a star burst afresh with a new seed from the game's random generator.
void PlayStars(engine::ParticleSystem* stars);

// The hidden photo dialog, on its own canvas above the scene: the frame (child 0, sized by
// the flash) with the photo image inset in its window (the frame's child 0) and a bow over
// its top edge. Every image is white, so the flash can fade them all.
engine::GameObject* MakePhotoDialog(engine::World& w);

// The round camera button.
engine::Button* MakePhotoButton(engine::GameObject* canvas, float x, float yTop,
                                std::function<void()> onClick);

// Puts `root` and everything below it on the photo layer: what the photo camera sees.
void PutOnPhotoLayer(engine::GameObject* root);

}  // namespace game::photoset
