#pragma once
// A soft veil over the scene changes that go without the door (the dress scene's next): it
// fades in over the old scene while the next one loads, stays over the change and fades out
// over the new scene, so the new scene never snaps in. Nothing waits for it but the change.
#include <memory>
#include <string>

#include "engine/object.hpp"
#include "engine/ui_image.hpp"
#include "engine/world.hpp"

namespace game {

class SceneFade : public engine::Behaviour<SceneFade> {
 public:
  static constexpr float kInSeconds = 0.2f, kOutSeconds = 0.3f;
  // The panels' pale pink: the change reads as a soft blink in the game's own colour.
  static constexpr engine::Color kVeil{1.0f, 0.957f, 0.98f, 1};
  // Above every scene and the door.
  static constexpr int kSortingOrder = 1100;

  // Loads `scene` in the background and changes to it once it is loaded and the veil is up.
  // Null, with nothing started and nothing made, when the scene can't be loaded.
  static std::shared_ptr<engine::AsyncOperation> Change(engine::World& world,
                                                        const std::string& scene);
  // How much the veil covers now, 0..1.
  float level() const;

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<engine::AsyncOperation> op_;
  engine::Ref<engine::Image> veil_;
  float t_ = 0;  // seconds into the current half
  bool fadingOut_ = false;
};

}  // namespace game
