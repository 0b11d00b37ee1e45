#pragma once
// Building blocks for scene set-up functions. Positions are given the way the art is laid
// out: canvas units on the 752 x 1336 reference, x from the left, y from the top, and mean
// the centre of the element; elements are anchored to the top centre of the canvas so the
// layout stays centred on other screen shapes.
#include <functional>
#include <string>

#include "engine/ui_button.hpp"
#include "engine/ui_canvas.hpp"
#include "engine/ui_image.hpp"
#include "engine/ui_text.hpp"
#include "engine/world.hpp"

namespace game::kit {

// A root canvas (drawn above the world, ordered by `order`).
engine::GameObject* MakeCanvas(engine::World& w, const std::string& name = "Canvas", int order = 0);
// The scene's input dispatcher, the object named "EventSystem".
engine::GameObject* MakeEventSystem(engine::World& w);
// Places an interface object: centre at (x, yTop) on the reference canvas, size in units.
void Place(engine::GameObject* o, float x, float yTop, float w, float h);
// Where an element goes, by name: its centre (x, y from the top of the reference canvas) and
// its size in units.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};
// Re-anchors an element placed on the canvas to the nearer side edge, keeping its distance
// from it: on a narrower screen (the canvas is scaled by height) an edge control moves in
// instead of being cut off. On the reference width nothing moves.
void PinToSide(engine::GameObject* o);
// An empty interface object.
engine::GameObject* MakePanel(engine::GameObject* parent, const std::string& name, const Box& at);
// A strip of pages that swipes sideways (the menu's entries, the album's photos): an
// invisible view across the screen named "Pages", centred `top` from the top, with
// "Viewport/Content" holding `pages` children named "0", "1", ..., each `pageWidth` x
// `height`, `gap` apart. The pages glide to the middle of the view, past the content's ends.
struct PageViewDef {
  int pages = 1;
  float top = 668, pageWidth = 600, gap = 40, height = 460;
};
engine::GameObject* MakePageView(engine::GameObject* canvas, const PageViewDef& def);
// A full-canvas image (backgrounds); a missing sprite leaves the colour.
engine::Image* MakeBackdrop(engine::GameObject* canvas, const std::string& sprite,
                            engine::Color fallback);
// An image; w or h of 0 takes the sprite's size (keeping its aspect when one is given).
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name,
                         const std::string& sprite, const Box& at);
// A button on an image. Choosers play their own sounds; see WithClick for other buttons.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                           const std::string& sprite, const Box& at, std::function<void()> onClick);
// Plays the short clip "click" through the sound of `w`, then runs `fn`.
std::function<void()> WithClick(const engine::World& w, std::function<void()> fn);
// The art's colours.
inline constexpr engine::Color kInk{0.353f, 0.2f, 0.314f, 1};       // #5A3350
inline constexpr engine::Color kOutline{0.69f, 0.282f, 0.478f, 1};  // #B0487A
// A text's box, its letters' size, colour and alignment.
struct TextDef {
  Box at{};
  float size = 30;
  engine::Color color = kInk;
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
};
engine::Text* MakeText(engine::GameObject* parent, const std::string& name, const std::string& text,
                       const TextDef& def);

}  // namespace game::kit
