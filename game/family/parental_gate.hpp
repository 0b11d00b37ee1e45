#pragma once
// The gate in front of everything meant for grown-ups: hold the hand for a few seconds, then
// type the sum of two numbers written in words. A reading adult gets through in seconds; a
// small child tapping around doesn't. Three wrong answers close it. The gate is the template
// "Corner/Gate", drawn over whatever scene opened it.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui_text.hpp"

namespace game {

// Two numbers to add, shown only in words.
struct GateQuestion {
  int a = 0, b = 0;
  int answer() const { return a + b; }
  std::string text() const;  // "What is seven plus five?"
};
// The English word for 0..20; the digits for anything else.
std::string NumberWord(int n);
// Two numbers from 2 to 9 whose sum has two digits, drawn from `gen` (the game passes its
// one generator).
GateQuestion DrawGateQuestion(std::mt19937& gen);

class ParentalGate : public engine::Behaviour<ParentalGate> {
 public:
  static constexpr const char* kTemplate = "Corner/Gate";
  static constexpr const char* kTag = "ParentalGate";
  static constexpr float kHoldSeconds = 3;  // the hand is held this long, without letting go
  static constexpr int kTries = 3;          // wrong answers before the gate closes
  static constexpr int kHoldDots = 12;      // the ring that fills while the hand is held

  // Opens the gate over the current scene (or returns the one already open, which then
  // runs the new `onPass`). `onPass` runs once, when the right answer is typed; `onClose`
  // runs when the gate closes without it. Null when the template is missing (logged).
  static ParentalGate* Open(engine::World& w, std::function<void()> onPass,
                            std::function<void()> onClose = {});

  enum class Step { Hold, Ask, Closing };
  Step step() const { return step_; }
  const GateQuestion& question() const { return question_; }
  int wrongAnswers() const { return wrong_; }
  float heldSeconds() const { return held_; }
  const std::string& typed() const { return typed_; }

  // Bound to the controls of the template.
  void HoldDown();
  void HoldUp();
  void Digit(int d);
  void EraseDigit();
  // Closes without passing: the close button, or the last wrong answer.
  void Close();

  // Template set-up.
  engine::Ref<engine::GameObject> holdStep;  // the hand and its ring
  engine::Ref<engine::GameObject> askStep;   // the question and the keys
  engine::Ref<engine::Text> questionText;
  engine::Ref<engine::Text> answerText;
  std::vector<engine::Ref<engine::GameObject>> holdDots;
  std::vector<engine::Ref<engine::GameObject>> tries;  // one heart per try left
  std::function<void()> onPass, onClose;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Ask();
  void Check();
  void ShowProgress();
  void Finish(bool passed);

  Step step_ = Step::Hold;
  GateQuestion question_;
  std::string typed_;
  int wrong_ = 0;
  float held_ = 0;
  bool holding_ = false;
};

}  // namespace game
