#pragma once
// The chain fixture with the gate's steps played through the input path, as a person would:
// the hand held, then the answer typed on the keys.
#include <string>

#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/family/parental_gate.hpp"
#include "tests/dressup/chain_fixture.hpp"

namespace cornertest {

class CornerTest : public chaintest::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    game::ResetAudioManagerForTests();
  }
  // A restart of the app: the audio manager comes up again too.
  void Restart() {
    ChainTest::Restart();
    game::ResetAudioManagerForTests();
  }
  game::ParentalGate* Gate() {
    for (engine::GameObject* o : world().FindGameObjectsWithTag(game::ParentalGate::kTag))
      if (auto* g = o->GetComponent<game::ParentalGate>();
          g && g->step() != game::ParentalGate::Step::Closing)
        return g;
    return nullptr;
  }
  bool GateGone() { return world().FindGameObjectsWithTag(game::ParentalGate::kTag).empty(); }
  engine::GameObject* GatePart(const std::string& path) {
    game::ParentalGate* g = Gate();
    return g ? g->gameObject().Find(path) : nullptr;
  }
  // Presses the hand for `seconds` (frames of 1/60 s), then lets go.
  void HoldHand(float seconds) {
    engine::GameObject* hand = GatePart("bg/Hold/Hand");
    ASSERT_NE(hand, nullptr);
    engine::Vec2 p = hand->transform().position().xy();
    const float y = static_cast<float>(engine::kCanvasHeight) - p.y;
    Pointer(engine::InputEvent::Kind::PointerDown, p.x, y);
    Frames(static_cast<int>(seconds * 60) + 1);
    Pointer(engine::InputEvent::Kind::PointerUp, p.x, y);
    Frames(1);
  }
  void Type(const std::string& digits) {
    for (char c : digits) {
      engine::GameObject* key = GatePart(std::string("bg/Ask/Key_") + c);
      ASSERT_NE(key, nullptr) << c;
      TapObject(*key);
    }
  }
  // Holds the hand long enough and types the right sum.
  void PassGate() {
    HoldHand(game::ParentalGate::kHoldSeconds + 0.2f);
    ASSERT_NE(Gate(), nullptr);
    ASSERT_EQ(Gate()->step(), game::ParentalGate::Step::Ask);
    Type(std::to_string(Gate()->question().answer()));
  }
  void TapNamed(const std::string& name) {
    engine::GameObject* o = world().Find(name);
    ASSERT_NE(o, nullptr) << name;
    TapObject(*o);
  }
};

}  // namespace cornertest
