#pragma once

#include <span>

#include "platform/random.h"

namespace qm::Noughtix {

namespace HM {

// A normally distributed number from the app's generator, centred between the bounds, which lie three
// standard deviations out and are never passed.
float RandomGaussian(float minValue, float maxValue);

// The same for a place in a row of `count`.
int RandomGaussianIndex(int count);

}  // namespace HM

namespace Extensions {

// The game's own generator for picks from lists, apart from the app's. Seeded from the clock on first use.
Random& rnd();

template <class T>
T GetRandom(std::span<const T> source, T fallback) {
  return source.empty() ? fallback : rnd().Pick(source);
}

}  // namespace Extensions
}  // namespace qm::Noughtix
