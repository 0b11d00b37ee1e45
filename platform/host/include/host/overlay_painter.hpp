#pragma once
// Plain shapes and one-line labels drawn over the game in canvas units, for the stand-in
// screens of the desktop (the host's and the in-game ad network's). Label textures are made
// once per text and size and kept until the painter goes.
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <utility>

#include "engine/engine.hpp"

namespace host {

class OverlayPainter {
 public:
  explicit OverlayPainter(engine::Engine& engine);
  ~OverlayPainter();
  OverlayPainter(const OverlayPainter&) = delete;
  OverlayPainter& operator=(const OverlayPainter&) = delete;

  void Solid(engine::DrawList& list, engine::Rect r, engine::Color c);
  // `size` is the font's height in canvas units; nothing is drawn without fonts.
  void Label(engine::DrawList& list, const std::string& text, engine::Vec2 centre, int size,
             engine::Color c);

 private:
  struct LabelTexture {
    SDL_Texture* tex;
    int w, h;
  };
  engine::Engine& engine_;
  SDL_Texture* white_ = nullptr;
  std::map<std::pair<std::string, int>, LabelTexture> labels_;
};

}  // namespace host
