#pragma once
// What a child feels when she picks something: the pressed card pops, a few sparkles flash
// where the change shows on the figure, and the figure (the princess, a jewel, the pony) does
// a short happy hop. All of it runs after the press was handled and only moves pictures:
// nothing waits for it and nothing of it is stored.
#include <optional>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace game::feel {

// The happy motion: a squash, a little hop with a stretch, a squash on landing, back to rest.
struct HopRule {
  float seconds = 0.36f;
  float height = 22;     // top of the hop, in the figure's parent's units
  float squash = 0.05f;  // how much flatter (and a little wider) she gets at most
};

// A princess in close-up stands far below her face: a small hop and hardly a squash, or her
// face would bob far.
inline constexpr HopRule kCloseUpHop{.height = 10, .squash = 0.012f};

// What a scene's picks do. `sparkleAt` is where the change shows, in the figure's own units
// from its origin (the princess's feet, a jewel's middle), y up; none plays no sparkle.
struct PickFeel {
  bool pop = true;  // the pressed card pops
  bool hop = true;
  HopRule hopRule{};
  std::optional<engine::Vec2> sparkleAt{};
  float sparkleSize = 1;  // the sparkle's spread and stars, 1 for a full-figure princess
};

// A one-shot hop on its object. It is measured from the transform the object had when the
// first hop started, and it sets exactly that transform when it ends, so hops however many
// and however fast never drift. A hop asked for while one runs carries on from the same
// height (a falling one turns to rising) instead of stacking.
class HappyHop : public engine::Behaviour<HappyHop> {
 public:
  HopRule rule{};

  void Play();
  bool playing() const { return playing_; }
  // Ends a hop at once, at rest.
  void Stop();
  // Where `local` (a point in the object's own units) is when the object is at rest.
  engine::Vec2 RestPoint(engine::Vec2 local);

  // The motion at u (0..1 of the hop): the lift in units and the squash (1 flattest, below 0
  // stretched).
  struct Pose {
    float lift = 0, squash = 0;
  };
  static Pose At(float u, const HopRule& rule);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(const Pose& p);
  void CaptureRest();
  void PutAtRest();

  bool playing_ = false;
  float u_ = 0;
  engine::Vec2 restPosition_{};  // anchored position of a rect, else the local x, y
  engine::Vec3 restScale_{1, 1, 1};
};

// A few four-point stars popping out around a point and fading again, about half a second.
// Once over, every star is hidden; a new sparkle while one plays starts afresh.
class PickSparkle : public engine::Behaviour<PickSparkle> {
 public:
  static constexpr int kStars = 5;
  static constexpr float kStarSeconds = 0.38f, kStagger = 0.05f;
  static constexpr float kSeconds = kStarSeconds + kStagger * (kStars - 1);
  static constexpr const char* kSprite = "FX/sparkle";

  float size = 1;  // spread and star size, 1 for about 70 units around the point

  // Plays around `world`, a point in world units.
  void PlayAt(engine::Vec2 world);
  bool playing() const { return playing_; }
  int shownStars() const;

 protected:
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void MakeStars();
  void Place(float elapsed);

  std::vector<engine::Ref<engine::GameObject>> stars_;
  bool playing_ = false;
  float elapsed_ = 0;
  float turn_ = 0;  // the pattern turns a little every play
};

// A scene's pick feedback. The option rows find it above their container, the kit calls it
// for its other picks (a face card, the colour wheel).
class PickFeedback : public engine::Behaviour<PickFeedback> {
 public:
  PickFeel feel{};
  engine::Ref<engine::GameObject> figure;
  engine::Ref<HappyHop> hop;
  engine::Ref<PickSparkle> sparkle;

  // After a pick was handled: pops `card` (may be null) when the scene pops cards, flashes
  // the sparkle and starts the hop.
  void Picked(engine::GameObject* card);
  bool pops() const { return feel.pop; }

  // Sets up the feedback of `feel` for `figure` on `holder`: the hop on the figure, the
  // sparkle drawn just over it (a sibling after it).
  static PickFeedback* Attach(engine::GameObject& holder, engine::GameObject* figure,
                              const PickFeel& feel);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game::feel
