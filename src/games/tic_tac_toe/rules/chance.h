#pragma once

#include <span>

#include "platform/random.h"

namespace qm::Noughtix {

// The game's own generator, for all it leaves to chance: sides, openings, blunders, scattered marks, delays
// and the online opponent. The match controller seeds it from the app's generator when the scene opens, so a
// run with one seed repeats, and the game never reseeds the app's.
Random& GameRandom();
// Seeds the game's generator and, from it, the one for picks from lists.
void SeedGameRandom(uint64_t seed);

namespace HM {

// A normally distributed number from the game's generator, centred between the bounds, which lie three
// standard deviations out and are never passed.
float RandomGaussian(float minValue, float maxValue);

// The same for a place in a row of `count`.
int RandomGaussianIndex(int count);

}  // namespace HM

namespace Extensions {

// The generator for picks from lists, apart from the game's other draws.
Random& rnd();

template <class T>
T GetRandom(std::span<const T> source, T fallback) {
  return source.empty() ? fallback : rnd().Pick(source);
}

}  // namespace Extensions
}  // namespace qm::Noughtix
