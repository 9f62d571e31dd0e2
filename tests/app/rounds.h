#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/random.h"

namespace qm {

inline int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

// How many times longer than usual the random tests run.
inline int Soak() { return NumberFromEnvironment("QUILLMARSH_SOAK", 1); }

// Plays `count` rounds, times Soak(), with seeds that count up from QUILLMARSH_SEED. An exception fails its
// round only. A long run names each seed beforehand, since a sanitizer leaves no chance to do so after.
inline void PlayRounds(int count, const std::function<void(Random&)>& round) {
  const int first = NumberFromEnvironment("QUILLMARSH_SEED", 1);
  const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
  for (int seed = first; seed < first + count * Soak(); ++seed) {
    if (Soak() > 1) fmt::print(stderr, "{}: seed {}\n", test, seed);
    SCOPED_TRACE(fmt::format("QUILLMARSH_SEED={}", seed));
    Random random(seed);
    for (const char letter : test) random = Random(random.Next() + letter);
    try {
      round(random);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace qm
