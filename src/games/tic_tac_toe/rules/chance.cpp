/*
 * Holds the game's two random generators and the bell-shaped draws built on the first.
 */
#include "games/tic_tac_toe/rules/chance.h"

#include <algorithm>
#include <cmath>

#include "platform/per_run.h"

namespace qm::Noughtix {

Random& GameRandom() {
  static Random generator;
  static const PerRun kReset{generator};
  return generator;
}

void SeedGameRandom(uint64_t seed) {
  GameRandom() = Random(seed);
  // Must follow the line above, since the second seed is the first number drawn from the new
  // generator.
  Extensions::rnd() = Random(GameRandom().Next());
}

// The polar form of the Box-Muller transform.
float HM::RandomGaussian(float minValue, float maxValue) {
  float u = 0;
  float s = 0;
  // Rejects points outside the unit circle, and zero, whose logarithm is not finite.
  while (s <= 0 || s >= 1) {
    u = 2 * GameRandom().Value() - 1;
    const float v = 2 * GameRandom().Value() - 1;
    s = u * u + v * v;
  }
  const float mean = (minValue + maxValue) * 0.5f;
  // Bounds of 0 and 2 give a mean of 1 and a sigma of a third.
  const float sigma = (maxValue - mean) / 3;
  return std::clamp(mean + sigma * u * std::sqrt(-2 * std::log(s) / s), minValue, maxValue);
}

int HM::RandomGaussianIndex(int count) {
  return static_cast<int>(std::nearbyint(RandomGaussian(0, static_cast<float>(count - 1))));
}

Random& Extensions::rnd() {
  static Random generator(1);
  static const PerRun kReset{generator};
  return generator;
}

}  // namespace qm::Noughtix
