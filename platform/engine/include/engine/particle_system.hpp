#pragma once
// A particle emitter on a scene object, drawn as one textured quad per particle in the
// object's space (the effect moves with its object). Operations "with children" act on
// the particle systems of the whole subtree, this one first.
#include <memory>

#include "engine/object.hpp"
#include "engine/particles.hpp"
#include "engine/render.hpp"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem>, public Drawable {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  // Settings take effect from the next step; use before Play for a clean start.
  ParticleSettings& settings() { return emitter_.settings(); }
  std::shared_ptr<Sprite> sprite;  // null draws soft white squares
  BlendMode blend = BlendMode::Additive;
  bool playOnAwake = true;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Stops emitting; with `clear` the live particles go at once, else they live out.
  void Stop(bool withChildren = true, bool clear = false);
  void Clear(bool withChildren = true);
  // Jumps the effect to `seconds` of emitter time (from the start when `restart`).
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  void Restart(bool withChildren = true);
  bool IsAlive(bool withChildren = true) const;
  bool isPlaying() const { return emitter_.IsPlaying(); }
  ParticleEmitter& emitter() { return emitter_; }
  const ParticleEmitter& emitter() const { return emitter_; }

  void Draw(DrawList& list) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class Fn>
  void ForTree(bool withChildren, Fn fn);
  ParticleEmitter emitter_;
};

}  // namespace engine
