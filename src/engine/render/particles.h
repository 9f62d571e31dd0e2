#pragma once

#include <vector>

#include "engine/render/image.h"
#include "platform/random.h"

namespace qm {

// A value drawn anew for each particle.
struct Spread {
  float min = 0;
  float max = min;
};

// Lengths are in the units of the emitter's object.
struct ParticleStyle {
  // Each particle takes one of the pictures and one of the colours.
  std::vector<Picture> pictures{Picture::Disc()};
  std::vector<Color> colors{Color{}};
  // Particles thrown at once by Play.
  int burst = 0;
  // Particles a second, and for each unit that the emitter moves, while it plays.
  float rate = 0;
  float ratePerUnit = 0;
  // Particles start anywhere in a rectangle of this size around the emitter.
  Vec2 area{0};
  Spread lifetime{1};
  Spread size{1};
  Spread speed{0};
  Spread direction{0, 360};
  Spread rotation{0};
  // Degrees a second.
  Spread spin{0};
  Vec2 gravity{0};
  // How quickly they slow down; 1 is gentle, 6 is sharp.
  float drag = 0;
  // Over a particle's life, 0 to 1; multiplied with its size and colour.
  Curve sizeOverLife{1.0f};
  Gradient colorOverLife{{0.6f, Color::White()}, {1, Color::White(0)}};
  Blend blend = Blend::Normal;
  // Particles stay behind when the emitter moves.
  bool worldSpace = false;
  bool unscaledTime = false;
  bool playOnEnable = true;
  // Destroys the object once its burst has died away.
  bool destroyWhenDone = false;
};

// Emits and draws particles. They have their own random numbers, so effects never change a game's course.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style);

  // Throws the burst and starts emitting.
  void Play();
  // Stops emitting; the particles in the air live on.
  void Stop() { _playing = false; }
  void Clear() { _particles.clear(); }
  void Emit(int count);
  bool Playing() const { return _playing; }
  int Count() const { return static_cast<int>(_particles.size()); }

  ParticleStyle style;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age;
    Color color;
    size_t picture;
  };

  void EmitAt(Vec2 position, float unit);
  void EmitDue(float seconds, float unit);

  std::vector<Particle> _particles;
  Random _random;
  bool _playing = false;
  // The burst waits for the frame's end, when whoever made the emitter has placed it.
  int _waiting = 0;
  float _owed = 0;
  std::optional<Vec2> _lastPosition;
};

}  // namespace qm
