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

// The floor of a frame on this renderer: one opaque canvas-size texture copied over the
// canvas without blending, presented and, headless, waited for. What a frame costs beside
// it says how much more than the least a frame can draw it draws.
class FloorFrame {
 public:
  FloorFrame() = default;
  ~FloorFrame();
  FloorFrame(const FloorFrame&) = delete;
  FloorFrame& operator=(const FloorFrame&) = delete;
  // Seconds of one such frame (0 without a renderer).
  double Draw(Engine& engine);

 private:
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
};

}  // namespace engine
