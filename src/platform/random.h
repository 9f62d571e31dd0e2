#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace qm {

// A small seeded generator (SplitMix64) that gives the same numbers with every compiler and library, which
// the standard distributions do not promise. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  // The app's own generator, seeded when the run starts. Main thread only.
  static Random& Shared() {
    static Random shared;
    return shared;
  }

  uint64_t Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }

  // From 0 up to but not including 1.
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  bool Chance(float probability) { return Value() < probability; }

  // `items` must not be empty.
  const auto& Pick(const auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

  void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  uint64_t _state;
};

}  // namespace qm
