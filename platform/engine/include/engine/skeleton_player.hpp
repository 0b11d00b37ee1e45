#pragma once
// A skeleton on a scene object: loaded by resource path, posed and animated every frame,
// drawn as textured triangles in the object's space (skeleton units are canvas units), in
// the interface canvas or in the world alike.
#include <memory>
#include <string>

#include "engine/object.hpp"
#include "engine/render.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/draw_list.hpp"
#include "skeleton/skeleton.hpp"

namespace engine {

class SkeletonPlayer : public Behaviour<SkeletonPlayer>, public Drawable {
 public:
  SkeletonPlayer() = default;
  SkeletonPlayer(const SkeletonPlayer& other);  // settings only; the copy builds its own

  // Settings, read by Initialize.
  std::string dataPath;        // resource path of the skeleton data
  std::string initialSkin;     // empty: default skin only
  std::string startAnimation;  // empty: none
  bool loop = true;
  float timeScale = 1;
  float dataScale = 1;
  Color color;  // tints the whole skeleton

  // Builds the skeleton and its animation state again from the data, in full: skin,
  // attachments and slot colours go back to the data's setup, the start animation starts
  // afresh. With `reload` the data is looked up again by `dataPath` (after it changed).
  // False (logged) when the data can't be loaded; the object then draws nothing.
  bool Initialize(bool reload = false);
  bool valid() const { return skeleton_ != nullptr; }

  // Null until initialised.
  skeleton::Skeleton* skeleton() { return skeleton_.get(); }
  skeleton::AnimationState* state() { return state_.get(); }
  // Plays an animation on track 0, looped or once; null (logged by the runtime) if unknown.
  skeleton::TrackEntry* Play(std::string_view animation, bool looped);

  void Draw(DrawList& list) override;
  // The box around what the last drawing drew, in the object's own space; false when it drew
  // nothing.
  bool DrawnBounds(Rect& out) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Pose();
  // Replaces skeleton and state; while the state is delivering events the old pair is kept
  // alive until it has returned.
  void Replace(std::unique_ptr<skeleton::Skeleton> skeleton,
               std::unique_ptr<skeleton::AnimationState> state);
  std::shared_ptr<const skeleton::SkeletonData> data_;
  std::unique_ptr<skeleton::Skeleton> skeleton_;
  std::unique_ptr<skeleton::AnimationState> state_;
  bool updating_ = false;
  std::unique_ptr<skeleton::Skeleton> retiredSkeleton_;
  std::unique_ptr<skeleton::AnimationState> retiredState_;
  skeleton::DrawList triangles_;
};

}  // namespace engine
