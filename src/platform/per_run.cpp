/*
 * Keeps the reset functions and runs them in the order they were added.
 */
#include "platform/per_run.h"

#include <vector>

namespace qm {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Built on first use, so static PerRun objects in other source files can add to it during
  // start-up.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void PerRun::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void PerRun::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace qm
