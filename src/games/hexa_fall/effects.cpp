/*
 * Describes the looks of the game's particle bursts. These functions only fill in a ParticleStyle
 * and spawn nothing; whoever adds the Particles decides where and when they appear. All but the
 * confetti share one curve that shrinks a particle to nothing.
 */
#include "games/hexa_fall/effects.h"

#include "foundation/theme/pictures.h"

namespace qm::hexa_fall {
namespace {

constexpr int kChipsPerCell = 5;

// Size holds up well past mid-life, still 0.85 at 0.55, and then drops to 0.
Curve Dwindling() { return {{0, 1}, {0.55f, 0.85f}, {1, 0}}; }

}  // namespace

// The burst grows with the piece: 4 cells throw 20 chips. Taking 0.5 off both sides of the area
// keeps the starting points inside the piece's edges.
ParticleStyle BreakEffect(Color color, Vec2 size, int cells) {
  return {.pictures = {"Art/HexaFall/chip.svg", "Art/HexaFall/shard.svg"},
          .colors = {color, color.Lighter(0.25f), color.Lighter(0.55f)},
          .burst = cells * kChipsPerCell,
          .area = size - 0.5f,
          .lifetime = {0.4f, 0.75f},
          .size = {0.22f, 0.52f},
          .speed = {2, 6.5f},
          .direction = {-20, 200},
          .rotation = {0, 360},
          .spin = {-420, 420},
          .gravity = {0, -20},
          .drag = 1,
          .sizeOverLife = Dwindling(),
          .worldSpace = true};
}

// It must not play by itself, since the pooled effect is first moved to its marker and then
// started.
ParticleStyle StarLineEffect(float width) {
  return {.pictures = {theme::kSparkle, theme::kSparkle, theme::Icon("star")},
          .colors = {theme::kAmber, theme::kAmber.Lighter(0.5f), Color::White()},
          .burst = 44,
          .area = {width, 0.1f},
          .lifetime = {0.6f, 1.2f},
          .size = {0.25f, 0.65f},
          .speed = {0.5f, 4},
          .spin = {-160, 160},
          .gravity = {0, 1.5f},
          .drag = 3,
          .sizeOverLife = Dwindling(),
          .playOnEnable = false};
}

ParticleStyle WinEffect() {
  return {.pictures = {"Art/HexaFall/chip.svg", theme::kSparkle, theme::Icon("star")},
          .colors = {theme::kAccents.begin(), theme::kAccents.end()},
          .burst = 110,
          .area = {5, 0.2f},
          .lifetime = {1.2f, 2.2f},
          .size = {0.22f, 0.55f},
          .speed = {9, 26},
          .direction = {65, 115},
          .rotation = {0, 360},
          .spin = {-360, 360},
          .gravity = {0, -9},
          .drag = 2.2f,
          .playOnEnable = false};
}

// Speeds of at most 8 against a pull of 18 put the peak at 0.44 seconds or sooner, so even a drop
// with the shortest life, 0.45, starts to fall.
ParticleStyle SplashEffect() {
  return {.colors = {theme::kSky.Lighter(0.4f), theme::kTeal.Lighter(0.5f), Color::White()},
          .burst = 22,
          .area = {1.4f, 0},
          .lifetime = {0.45f, 0.8f},
          .size = {0.1f, 0.3f},
          .speed = {3, 8},
          .direction = {60, 120},
          .gravity = {0, -18},
          .sizeOverLife = Dwindling(),
          .destroyWhenDone = true};
}

}  // namespace qm::hexa_fall
