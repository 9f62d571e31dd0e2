/*
 * Throws, moves and draws the particles of one emitter. Play and Emit only raise a count of
 * waiting particles. LateUpdate turns that count and the rates into particles through EmitDue and
 * EmitAt, then ages and moves them and drops those whose time is up. Positions are in world units
 * with style.worldSpace and in the object's own units otherwise, so emitting and Draw must agree
 * on that flag.
 */
#include "engine/render/particles.h"

#include "engine/time/time.h"
#include "platform/per_run.h"

namespace qm {
namespace {

constexpr size_t kMostParticles = 1000;

uint64_t emittersMade = 0;
const PerRun kReset{emittersMade};

}  // namespace

Particles::Particles(ParticleStyle style) : style(std::move(style)), _random(Random(++emittersMade).Next()) {}

void Particles::Play() {
  _playing = true;
  // Without this, the first frame after a pause could lay a trail from the place where the emitter
  // last ran.
  _lastPosition.reset();
  Emit(style.burst);
}

void Particles::Emit(int count) { _waiting += count; }

void Particles::OnEnable() {
  if (style.playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
  _waiting = 0;
}

// `unit` is the length of one of the emitter's units in the space that the particles live in.
void Particles::EmitAt(Vec2 position, float unit) {
  if (_particles.size() >= kMostParticles || style.pictures.empty() || style.colors.empty()) return;
  const auto pick = [this](Spread spread) { return _random.Range(spread.min, spread.max); };
  // Statements of their own fix which random number goes where; the arguments of a single Vec2
  // call could be evaluated in either order.
  const float across = pick({-0.5f, 0.5f});
  const float up = pick({-0.5f, 0.5f});
  const float direction = pick(style.direction) + (style.worldSpace ? WorldRotation() : 0);
  _particles.push_back({.position = position + style.area * Vec2(across, up) * unit,
                        .velocity = DirectionOf(direction) * pick(style.speed) * unit,
                        .size = pick(style.size) * unit,
                        .rotation = pick(style.rotation),
                        .spin = pick(style.spin),
                        .lifetime = pick(style.lifetime),
                        .age = 0,
                        .color = _random.Pick(style.colors),
                        .picture = _random.Next() % style.pictures.size()});
}

void Particles::EmitDue(float seconds, float unit) {
  // Where it is drawn, or the trail of a body would run ahead of the body.
  Vec2 now = WorldPosition();
  for (Ref<Object> object = Obj(); object; object = object->Parent()) now += object->GetDrawnPose().offset;
  const Vec2 before = std::exchange(_lastPosition, now).value_or(now);
  for (; _waiting > 0; --_waiting) EmitAt(style.worldSpace ? now : Vec2(0), unit);
  if (!_playing) return;

  // The distance is measured in the world, and dividing by the scale gives the emitter's units: at
  // scale 2, moving 6 world units with a ratePerUnit of 4 owes 12 particles.
  const float worldUnit = WorldScale().x;
  _owed +=
      style.rate * seconds + (worldUnit > 0 ? style.ratePerUnit * glm::distance(before, now) / worldUnit : 0);
  // The fraction is carried over: 2.7 owed throws 2 and keeps 0.7. Whole particles beyond the cap
  // are dropped, so a long frame leaves no backlog.
  const float count = std::min(std::floor(_owed), float{kMostParticles});
  _owed -= std::floor(_owed);
  // Spread along the way it came, so that a fast emitter leaves a trail and not clumps.
  for (int i = 1; i <= static_cast<int>(count); ++i) {
    EmitAt(style.worldSpace ? Lerp(before, now, static_cast<float>(i) / count) : Vec2(0), unit);
  }
}

void Particles::LateUpdate() {
  if (!_playing && _waiting == 0 && _particles.empty()) return;
  const float seconds = style.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  const float unit = style.worldSpace ? WorldScale().x : 1;
  EmitDue(seconds, unit);

  // Being exponential, the factors of two half frames multiply to that of one whole frame.
  const float slowing = std::exp(-style.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + style.gravity * unit * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!_particles.empty()) return;
  if (style.rate <= 0 && style.ratePerUnit <= 0) _playing = false;
  if (!_playing && style.destroyWhenDone) Destroy();
}

void Particles::Draw(Painter& painter) {
  if (style.worldSpace) painter.UseWorldSpace();
  for (const Particle& particle : _particles) {
    // The style is public, so its pictures may have become fewer since this particle was thrown.
    if (particle.picture >= style.pictures.size()) continue;
    const Picture& picture = style.pictures[particle.picture];
    const Vec2 shape = picture ? picture.Size() / std::max(picture.Size().x, picture.Size().y) : Vec2(1);
    const float life = particle.age / particle.lifetime;
    painter.DrawPicture(
        picture, Rect::Around(Vec2(0), shape * particle.size * style.sizeOverLife(life)),
        {.color = particle.color * style.colorOverLife(life) * GetColor(), .blend = style.blend},
        Affine::From(particle.position, particle.rotation));
  }
}

}  // namespace qm
