/*
 * Plays the puzzle's particle bursts and the flight of a key to its padlock. Pulse, Spray and
 * Falling put styles together; Play adds one particle component for each style to a new root
 * object and destroys that object after a second. OpenLock runs on tweens instead and ends in a
 * Sparkle. BuildNailEffect only furnishes an object it is given and leaves its lifetime to the
 * caller.
 */
#include "games/screw_puzzle/table/effects.h"

#include "foundation/theme/pictures.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/table/names.h"

namespace qm::ScrewPuzzle::effects {
namespace {

constexpr Color kGold = Color::Rgb(0xffd95e);
constexpr Color kFire = Color::Rgb(0xff8a3d);
constexpr Color kSteel = Color::Rgb(0xcdd4ec);
constexpr Vec2 kFall{0, -22};
constexpr float kKeyFlightSeconds = 0.35f;

// One picture that swells to `size` and fades.
ParticleStyle Pulse(Picture picture, Color color, float size, float seconds) {
  // With a size of 8 the picture grows from 2.8 to 8. It keeps its full colour for the first fifth
  // of its life and then fades out.
  ParticleStyle style;
  style.pictures = {std::move(picture)};
  style.colors = {color};
  style.burst = 1;
  style.lifetime = {seconds};
  style.size = {size};
  style.sizeOverLife = {{0, 0.35f}, {1, 1, Ease::OutCubic}};
  style.colorOverLife = {{0.2f, Color::White()}, {1, Color::White(0)}};
  return style;
}

// Bits that fly apart and shrink away.
ParticleStyle Spray(Picture picture, std::vector<Color> colors, int count, float size, float speed) {
  ParticleStyle style;
  style.pictures = {std::move(picture)};
  style.colors = std::move(colors);
  style.burst = count;
  style.lifetime = {0.35f, 0.65f};
  // The arguments are upper limits: size 0.2 and speed 8 give bits of 0.11 to 0.2 that start at
  // 3.6 to 8.
  style.size = {size * 0.55f, size};
  style.speed = {speed * 0.45f, speed};
  style.rotation = {0, 360};
  style.spin = {-300, 300};
  style.drag = 4;
  style.sizeOverLife = {{0.4f, 1}, {1, 0.2f}};
  return style;
}

// Works on a copy and replaces the drag and lifetime set by Spray. The lifetime has to stay below
// the second that Play allows, or the last bits would vanish in mid-flight.
ParticleStyle Falling(ParticleStyle style) {
  style.gravity = kFall;
  style.drag = 1.5f;
  style.lifetime = {0.6f, 0.9f};
  return style;
}

Object& EffectAt(std::string name, Vec2 position, float size = 0) {
  Object& effect = Stage::Root(std::move(name), Place::Center(position, Vec2(size)));
  effect.SetSorting({kEffectDepth});
  return effect;
}

void Play(const char* name, Vec2 position, std::initializer_list<ParticleStyle> styles) {
  constexpr float kLongestSeconds = 1;
  Object& effect = EffectAt(name, position);
  for (const ParticleStyle& style : styles) effect.Add<Particles>(style);
  // Runs after Play has returned; the captured reference is to the stage's object, not to a local.
  effect.After(kLongestSeconds, [&effect] { effect.Destroy(); });
}

}  // namespace

void BuildNailEffect(Object& root) {
  // Order -1 keeps the effect behind the nails, which use 0, or 1 when raised, in the same layer.
  root.SetSorting({kNailDepth, -1});
  root.Add<Particles>(Pulse(theme::kRing, Color::White(0.8f), 1.5f, 0.3f));
  root.Add<Particles>(Spray(theme::kSparkle, {kGold, Color::White()}, 5, 0.26f, 4.5f));
}

void Sparkle(Vec2 position) {
  Play("Sparkle", position,
       {Pulse(theme::kRing, kGold, 2.2f, 0.4f),
        Spray(theme::kSparkle, {kGold, Color::White()}, 14, 0.45f, 7)});
}

void ShatterNail(Vec2 position) {
  Play("Shatter", position,
       {Pulse(Picture::Glow(), Color::White(), 2.6f, 0.3f), Pulse(theme::kRing, Color::White(), 2.2f, 0.4f),
        Falling(Spray({}, {kSteel, Color::White()}, 14, 0.2f, 8))});
}

void Explode(Vec2 position, Color splinters) {
  Play("Explosion", position,
       {Pulse(Picture::Glow(), kFire, 8, 0.5f), Pulse(theme::kRing, kGold.WithAlpha(0.8f), 5, 0.4f),
        Falling(Spray({}, {splinters, splinters.Lighter(0.3f), splinters.Darker(0.2f)}, 22, 0.42f, 13)),
        Spray(Picture::Disc(), {kFire, kGold, Color::White()}, 12, 1.1f, 6)});
}

void OpenLock(Vec2 key, Vec2 lock) {
  Object& padlock = EffectAt("Opening Lock", lock, kCoverSize);
  padlock.Add<Image>(art::kLock);
  // The key is a child of the padlock, so its place is relative: a key at (3, 1) and a lock at (1,
  // 5) give a start of (2, -4), and the flight ends at (0, 0).
  auto& flying = padlock.Child("Flying Key", Place::Center(key - lock, Vec2(kKeySize))).Add<Image>(art::kKey);
  padlock.TweenRotation(flying, 360, kKeyFlightSeconds);
  // Sparkle makes a root object of its own, so it plays on when the padlock is destroyed with the
  // key inside it. `lock` is captured by value because the parameter is gone by then.
  padlock.TweenPosition(flying, {0, 0}, kKeyFlightSeconds).Ease(Ease::InOutQuad).OnComplete([&padlock, lock] {
    Sparkle(lock);
    padlock.Destroy();
  });
}

}  // namespace qm::ScrewPuzzle::effects
