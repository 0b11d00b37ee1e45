/*
 * Runs a two-step check before a grown-up action: an unbroken hold, then a sum typed digit by
 * digit. Open creates or reuses a gate and hands it the callbacks; Update times the hold and moves
 * on to Ask; Digit calls Check when enough digits are in. A wrong answer leads back to Ask or, at
 * the last try, to Finish, where every way out ends. step_ decides which input counts, so calls
 * that don't fit the current step are ignored.
 */
#include "game/family/parental_gate.hpp"

#include "engine/log.hpp"
#include "engine/tweens.hpp"
#include "engine/ui_image.hpp"
#include "engine/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/base/random.hpp"
#include "game/ui/my_utils.hpp"

namespace game {

std::string NumberWord(int n) {
  static constexpr const char* kWords[] = {
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return n >= 0 && n <= 20 ? kWords[n] : std::to_string(n);
}

std::string GateQuestion::text() const {
  return "What is " + NumberWord(a) + " plus " + NumberWord(b) + "?";
}

GateQuestion DrawGateQuestion(std::mt19937& gen) {
  // 2..9 each, the sum 10..18: two digits to type, so a random pair of taps passes
  // one time in a hundred at most.
  std::uniform_int_distribution<int> first(2, 9);
  GateQuestion q;
  q.a = first(gen);
  // The lower bound lifts the sum to at least 10: a = 3 draws b from 7..9. For a = 9 the bound
  // would be 1, so it is raised to 2.
  std::uniform_int_distribution<int> second(10 - q.a < 2 ? 2 : 10 - q.a, 9);
  q.b = second(gen);
  return q;
}

ParentalGate* ParentalGate::Open(engine::World& w, std::function<void()> onPass,
                                 std::function<void()> onClose) {
  ParentalGate* gate = nullptr;
  // A closing gate still exists until its delayed Destroy, but Finish has already taken its
  // callbacks, so it must not be reused.
  for (engine::GameObject* o : w.FindGameObjectsWithTag(kTag))
    if (auto* g = o->GetComponent<ParentalGate>(); g && g->step() != Step::Closing) gate = g;
  if (!gate) {
    engine::GameObject* root = w.InstantiateTemplate(kTemplate);
    if (!root) return nullptr;  // logged by the world
    gate = root->GetComponentInChildren<ParentalGate>(true);
    if (!gate) {
      engine::Log(std::string("Gate \"") + kTemplate + "\" has no ParentalGate; closed");
      w.Destroy(root);
      return nullptr;
    }
  }
  // On a gate that was already open this replaces both callbacks, and the earlier onClose is
  // dropped without running. Its step, typed digits and wrong answers stay as they are.
  gate->onPass = std::move(onPass);
  gate->onClose = std::move(onClose);
  return gate;
}

void ParentalGate::Start() {
  MyUtils::showDialog(&gameObject());
  if (askStep) askStep->SetActive(false);
  if (holdStep) holdStep->SetActive(true);
  ShowProgress();
}

void ParentalGate::HoldDown() {
  if (step_ != Step::Hold) return;
  holding_ = true;
}

void ParentalGate::HoldUp() {
  // Letting go starts the count again: the hold has to be one unbroken press.
  holding_ = false;
  // After a full hold the step is already Ask when the hand lets go, so held_ is kept and the ring
  // stays lit.
  if (step_ == Step::Hold) {
    held_ = 0;
    ShowProgress();
  }
}

void ParentalGate::Update() {
  if (step_ != Step::Hold || !holding_) return;
  // Unscaled time, so the hold takes as long when the game's clock is slowed or stopped.
  held_ += gameObject().world().time.unscaledDeltaTime;
  ShowProgress();
  if (held_ >= kHoldSeconds) Ask();
}

void ParentalGate::ShowProgress() {
  // The cast drops the fraction, so a dot lights only when its share is complete: 1.6 of 3 seconds
  // with 12 dots gives 6.4, so 6 are lit.
  const int lit = static_cast<int>(held_ / kHoldSeconds * static_cast<float>(holdDots.size()));
  for (size_t i = 0; i < holdDots.size(); ++i) {
    if (!holdDots[i]) continue;
    if (auto* img = holdDots[i]->GetComponent<engine::Image>())
      img->SetColor(static_cast<int>(i) < lit ? engine::Color{0.969f, 0.788f, 0.282f, 1}
                                              : engine::Color{1, 1, 1, 0.55f});
  }
  // After one wrong answer kTries - wrong_ is 2, so the entries 0 and 1 stay visible.
  for (size_t i = 0; i < tries.size(); ++i)
    if (tries[i]) tries[i]->SetActive(static_cast<int>(i) < kTries - wrong_);
}

// Entered after the hold and again after a wrong answer, so it clears the typed digits and draws a
// new question each time; wrong_ carries on.
void ParentalGate::Ask() {
  step_ = Step::Ask;
  holding_ = false;
  question_ = DrawGateQuestion(rng::Of(services()));
  typed_.clear();
  if (holdStep) holdStep->SetActive(false);
  if (askStep) askStep->SetActive(true);
  if (questionText) questionText->text = question_.text();
  if (answerText) answerText->text = "_ _";
  ShowProgress();
}

void ParentalGate::Digit(int d) {
  if (step_ != Step::Ask || d < 0 || d > 9) return;
  typed_ += static_cast<char>('0' + d);
  if (answerText) answerText->text = typed_.size() < 2 ? typed_ + " _" : typed_;
  // There is no confirm key: the sums have two digits, so the second one typed is judged at once
  // and only the first can still be erased.
  if (typed_.size() >= std::to_string(question_.answer()).size()) Check();
}

void ParentalGate::EraseDigit() {
  if (step_ != Step::Ask || typed_.empty()) return;
  typed_.pop_back();
  if (answerText) answerText->text = typed_.empty() ? "_ _" : typed_ + " _";
}

void ParentalGate::Check() {
  if (typed_ == std::to_string(question_.answer())) {
    Finish(true);
    return;
  }
  ++wrong_;
  if (wrong_ >= kTries) {
    Finish(false);
    return;
  }
  // A little shake, and another question: the same one again could be guessed through.
  if (engine::GameObject* bg = gameObject().Find(MyUtils::kDialogBg)) {
    // The moves below are relative, so a shake still under way is ended first. They add up to 18 -
    // 36 + 18 = 0 and leave the dialog where it began.
    engine::KillTweens(bg, true);
    engine::NewSequence(*bg)
        .Append(engine::LocalMoveBy(*bg, {18, 0, 0}, 0.05f))
        .Append(engine::LocalMoveBy(*bg, {-36, 0, 0}, 0.1f))
        .Append(engine::LocalMoveBy(*bg, {18, 0, 0}, 0.05f));
  }
  Ask();
}

void ParentalGate::Close() {
  if (step_ == Step::Closing) return;
  Finish(false);
}

void ParentalGate::Finish(bool passed) {
  // Set before anything else runs, so further key presses, holds and Close calls are ignored and
  // Open won't pick this gate.
  step_ = Step::Closing;
  holding_ = false;
  // Taken out first: what they do may open another gate.
  auto pass = std::move(onPass);
  auto close = std::move(onClose);
  // A moved-from std::function may still hold something, so both are emptied explicitly.
  onPass = nullptr;
  onClose = nullptr;
  engine::GameObject& root = gameObject();
  engine::Ref<engine::GameObject> self(&root);
  if (passed) {
    // Gone at once: what the pass opens (a scene, a page) comes next.
    root.world().Destroy(&root);
    // Called through the local copy, which doesn't depend on the gate just handed to Destroy.
    if (pass) pass();
    return;
  }
  MyUtils::closeDialog(&root);
  MyUtils::delay(&root, MyUtils::kPopIn + MyUtils::kPopSettle + 0.05f, [self] {
    // The object may be gone before the delay ends, for instance with its scene; the Ref then
    // tests false.
    if (self) self->world().Destroy(self.get());
  });
  // Runs right away, while the dialog is still on its way out.
  if (close) close();
}

}  // namespace game
