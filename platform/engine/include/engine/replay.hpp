#pragma once
// Drawing a frame again without the engine: what Submit sent, replayed with bare SDL calls,
// so that the engine's drawing can be set beside the same triangles drawn plainly.
#include <vector>

#include "engine/render.hpp"

namespace engine {

class Engine;

// Draws the calls recorded from the engine's last frame (Engine::RecordSubmits) onto the
// screen target again: the frame's clear (and the canvas fill between bars, where the frame
// made one), each call with its texture, blend mode, clip, vertices and indices, the present
// and, headless, the same wait for the pixels as the engine's. Returns the seconds it took,
// measured over the same span as the engine's drawing.
double ReplaySubmits(Engine& engine, const std::vector<DrawList::SentBatch>& calls);

}  // namespace engine
