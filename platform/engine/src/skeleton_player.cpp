/*
 * Plays a skeleton animation on a game object and draws it as triangles. Initialize builds a
 * skeleton and its animation state from the same data, and Replace swaps the two together. Update
 * advances the state and poses the skeleton, and Draw turns that pose into batches in triangles_.
 * DrawnBounds reads those batches, so it describes the last Draw and not a newer pose.
 */
#include "engine/skeleton_player.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

// Only the settings are copied: the copy starts without a skeleton or state and builds its own in
// Awake, so the two play independently.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : Behaviour<SkeletonPlayer>(other),
      dataPath(other.dataPath),
      initialSkin(other.initialSkin),
      startAnimation(other.startAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      dataScale(other.dataScale),
      color(other.color) {}

void SkeletonPlayer::Awake() {
  if (!skeleton_ && !dataPath.empty()) Initialize();
}

bool SkeletonPlayer::Initialize(bool reload) {
  Engine* e = Engine::Get();
  // Data already loaded is kept unless `reload` is set, so a changed dataPath or dataScale has no
  // effect without it.
  if (reload || !data_) data_ = e ? e->assets().LoadSkeletonData(dataPath, dataScale) : nullptr;
  if (!data_) {
    Log("Skeleton data couldn't be loaded: \"" + dataPath + "\"");
    // Dropping the old pair makes Update, Play and Draw do nothing until a later Initialize
    // succeeds.
    Replace(nullptr, nullptr);
    return false;
  }
  Replace(std::make_unique<skeleton::Skeleton>(data_),
          std::make_unique<skeleton::AnimationState>(data_));
  if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
  skeleton_->SetSlotsToSetupPose();
  if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, loop);
  // Posing at once lets a Draw before the first Update show the start animation.
  Pose();
  return true;
}

void SkeletonPlayer::Replace(std::unique_ptr<skeleton::Skeleton> skeleton,
                             std::unique_ptr<skeleton::AnimationState> state) {
  // A listener re-initialising this player runs inside state_->Update: that state must
  // outlive the call. Only the first pair is in use there; later ones can go at once.
  if (updating_ && !retiredState_) {
    retiredSkeleton_ = std::move(skeleton_);
    retiredState_ = std::move(state_);
  }
  skeleton_ = std::move(skeleton);
  state_ = std::move(state);
}

// Gives null before a successful Initialize. The new animation is posed straight away, without
// waiting for the next Update.
skeleton::TrackEntry* SkeletonPlayer::Play(std::string_view animation, bool looped) {
  if (!state_) return nullptr;
  skeleton::TrackEntry* entry = state_->SetAnimation(0, animation, looped);
  if (entry && skeleton_) Pose();
  return entry;
}

// Apply sets the pose that the world transforms are computed from, so it must come first. Callers
// make sure that both objects exist.
void SkeletonPlayer::Pose() {
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonPlayer::Update() {
  if (!state_ || !skeleton_) return;
  updating_ = true;
  state_->Update(gameObject().world().time.deltaTime * timeScale);
  updating_ = false;
  // The retired pair can go only now that the state's own Update has returned.
  retiredState_.reset();
  retiredSkeleton_.reset();
  // A listener may have re-initialised this skeleton, or failed to.
  if (!state_ || !skeleton_) return;
  Pose();
}

void SkeletonPlayer::Draw(DrawList& list) {
  if (!skeleton_) return;
  triangles_.Clear();
  // The plain drawing (the reference for the look) keeps every picture whole.
  skeleton::AppendSkeleton(*skeleton_, triangles_, color.a >= 1 && !list.plain());
  Affine m = transform().LocalToWorld();
  for (const auto& b : triangles_.batches) {
    if (!b.rendererObject) continue;  // a page that couldn't be loaded draws nothing
    // Blend kinds other than additive and multiply are drawn with alpha.
    BlendMode blend = BlendMode::Alpha;
    if (b.blend == skeleton::BlendMode::kAdditive) blend = BlendMode::Additive;
    if (b.blend == skeleton::BlendMode::kMultiply) blend = BlendMode::Multiply;
    list.Vertices(static_cast<SDL_Texture*>(b.rendererObject), m,
                  triangles_.vertices.data() + b.firstVertex, b.vertexCount,
                  triangles_.indices.data() + b.firstIndex, b.indexCount, blend, color, b.opaque);
  }
}

// The box is in the skeleton's own units, before the object's transform. Walking the indices
// leaves out vertices that no triangle uses, and `out` is untouched when nothing visible was
// drawn.
bool SkeletonPlayer::DrawnBounds(Rect& out) const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const skeleton::Batch& b : triangles_.batches)
    for (int i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
      const skeleton::Vertex& v = triangles_.vertices[static_cast<size_t>(
          b.firstVertex + triangles_.indices[static_cast<size_t>(i)])];
      if (v.a == 0) continue;
      // The first visible vertex starts the box; starting from zero would stretch a shape spanning
      // 10 to 20 into 0 to 20.
      if (!any) {
        x0 = x1 = v.x;
        y0 = y1 = v.y;
        any = true;
      }
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
  if (any) out = {x0, y0, x1 - x0, y1 - y0};
  return any;
}

}  // namespace engine
