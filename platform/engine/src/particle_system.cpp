/*
 * Connects a particle emitter to the engine's component tree. Playback calls go to this
 * component's own emitter or, on request, to each one found by a search through the object's
 * children. Update feeds the emitter frame time, and Draw turns its particles into textured quads
 * under the object's transform.
 */
#include "engine/particle_system.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

// Only the settings pass into the new emitter, so a copy takes over no live particles, clock or
// random state.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour<ParticleSystem>(other),
      sprite(other.sprite),
      blend(other.blend),
      playOnAwake(other.playOnAwake),
      emitter_(other.emitter_.settings(), [](std::string_view l) { Log(l); }) {}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Awake() {
  if (playOnAwake) emitter_.Play();
}

void ParticleSystem::Update() {
  const Time& t = gameObject().world().time;
  emitter_.Update(emitter_.settings().useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.emitter_.Play(); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.emitter_.Pause(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForTree(withChildren, [clear](ParticleSystem& p) {
    // Stop alone leaves live particles to age out; clear also drops them at once.
    p.emitter_.Stop();
    if (clear) p.emitter_.Clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.emitter_.Clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForTree(withChildren, [=](ParticleSystem& p) { p.emitter_.Simulate(seconds, restart); });
}

void ParticleSystem::Restart(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.emitter_.Restart(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return emitter_.IsAlive();
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (p->emitter_.IsAlive()) return true;
  return false;
}

void ParticleSystem::Draw(DrawList& list) {
  auto parts = emitter_.particles();
  if (parts.empty()) return;
  SDL_Texture* tex = sprite && sprite->texture ? sprite->texture->sdl() : nullptr;
  // Without a sprite texture the engine's white one is used over the full 0 to 1 range, so
  // particles show as plain coloured squares.
  if (!tex)
    if (Engine* e = Engine::Get()) tex = e->whiteTexture();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite && sprite->texture && sprite->texture->width() > 0) {
    float tw = static_cast<float>(sprite->texture->width());
    float th = static_cast<float>(sprite->texture->height());
    // Texture coordinates are fractions of the texture: x 32 and width 32 in a texture 128 wide
    // give u0 0.25 and u1 0.5.
    u0 = sprite->rect.x / tw;
    v0 = sprite->rect.y / th;
    u1 = (sprite->rect.x + sprite->rect.w) / tw;
    v1 = (sprite->rect.y + sprite->rect.h) / th;
  }
  // Particles are kept in the object's local space, so moving the object carries live ones along.
  Affine m = transform().LocalToWorld();
  for (const Particle& p : parts) {
    Affine local = Affine::Compose(p.position, p.rotation, {p.size, p.size});
    Affine w = m * local;
    Vec2 c[4] = {w.Apply({-0.5f, -0.5f}), w.Apply({-0.5f, 0.5f}), w.Apply({0.5f, 0.5f}),
                 w.Apply({0.5f, -0.5f})};
    list.Quad(tex, c, u0, v0, u1, v1, p.color, blend);
  }
}

}  // namespace engine
