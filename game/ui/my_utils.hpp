#pragma once
// Small helpers shared by any scene: dialog pop-in and pop-out, touch switches on images,
// file locations, geometry, a tween-driven delay, random numbers and shuffling (from the
// game's one generator, game/base/random.hpp), a particle burst at a point, and sound entry
// points that do nothing (the audio manager plays the game's sounds).
//
// Dialogs: a dialog is an object with a child named "bg" that pops. showDialog makes the
// dialog visible and grows "bg" from 0 to 1.2 and back to 1 in 0.3 s; closeDialog grows it to
// 1.2, shrinks it to 0 in 0.3 s and then hides the dialog. A show or close that comes while
// the other still runs first finishes the running one at once, so "bg" always ends at 1 or
// 0. A dialog without "bg" is shown or hidden at once, with a log line.
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/ui_events.hpp"
#include "engine/ui_image.hpp"
#include "game/base/random.hpp"

namespace game {

class MyUtils {
 public:
  static constexpr const char* kDialogBg = "bg";
  static constexpr float kPopIn = 0.2f, kPopSettle = 0.1f;  // seconds

  static void setTouchEnabled(engine::GameObject* obj, bool value);
  static bool isTouchEnabled(engine::GameObject* obj);
  // The app's persistent data folder.
  // The engine's data folder (empty without one).
  static std::string getDataPath(const engine::Services& services);
  // getDataPath() + "!assets", with no separator between them.
  static std::string getStreamAssetsPath(const engine::Services& services);

  // In place (Fisher-Yates), drawing from the game's generator.
  template <class T>
  static void Shuffle(std::vector<T>& deck) {
    for (std::size_t i = deck.size(); i-- > 1;) {
      std::uniform_int_distribution<std::size_t> pick(0, i);
      std::size_t j = pick(rng::Generator());
      std::swap(deck[i], deck[j]);
    }
  }

  static float getDistance(float x1, float y1, float x2, float y2);
  static void showDialog(engine::GameObject* dialog);
  static void closeDialog(engine::GameObject* dialog);
  static void changeDrawable(engine::GameObject* obj, std::shared_ptr<engine::Sprite> sprite);
  // Calls `callback` after `time` seconds, unless `obj` is gone by then. The timer is a tween
  // of the object's z scale to 0.9, which flat interface objects never show.
  static void delay(engine::GameObject* obj, float time, std::function<void()> callback);
  // The pointer's position in the local space of `obj`'s rect (canvas units).
  static engine::Vec2 getPoint(const engine::PointerEventData& pointer,
                               const engine::GameObject& obj);
  // `rect`'s x and y taken as its centre: left and bottom edges inside, right and top outside.
  static bool isPointInRect(const engine::Rect& rect, int x, int y);
  // A copy of the template `particle` under `parent` at local (x, y), shown and playing.
  static void playParticleAt(const engine::GameObject* particle, engine::GameObject* parent,
                             float x, float y);
  static void playSound(const std::string& name) { (void)name; }
  static void stopBgm() {}
  static void playBgm(const std::string& name) { (void)name; }
  static void playBtnClick() {}
  // Puts the centre at (x, y), with rect.x and rect.y as its lower-left corner (unlike
  // isPointInRect, which reads them as the centre).
  static void setRectCenter(engine::Rect& rect, float x, float y);
  // Uniform from a to b, both included; a >= b gives a. Never overflows.
  static int random(int a, int b);
};

}  // namespace game
