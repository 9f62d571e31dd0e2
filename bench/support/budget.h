#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace qm::bench {

// The budgets that every game shares, in milliseconds.
inline constexpr double kFrameBudget = 2;
inline constexpr double kFirstStartBudget = 100;
inline constexpr double kLaterStartBudget = 30;

// Puts a figure beside its budget in the table that quillmarsh-bench prints at its end. Without a budget it
// is just listed. A later report under the same name replaces the earlier.
void Report(const std::string& what, double measured, const std::string& unit, double budget = 0);

// Puts a line in that table for a figure that could not be measured, which counts as over its budget.
void ReportMissing(const std::string& what);

// Prints that table; false when a figure is over its budget or missing.
bool PrintReports();

// The value below which that fraction of the samples lie.
double Percentile(std::vector<double> samples, double fraction);

inline double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs `play` and reports the 99th percentile of all frames that the driver steps meanwhile.
void ReportFrames(const std::string& game, Driver& driver, const std::function<void()>& play,
                  double budget = kFrameBudget);

// Runs `start` several times. Each run counts as its slowest frame plus the rasterising that the screen then
// needs, so it may wait out fades. Reports the first, and the median of the rest.
void ReportStarts(const std::string& what, Driver& driver, const std::function<void()>& start);

}  // namespace qm::bench

// Defines a measurement that runs once and speaks through the functions above.
#define QM_MEASURE(name)                                         \
  static void name##Body();                                      \
  static void name(benchmark::State& state) {                    \
    while (state.KeepRunning()) name##Body();                    \
  }                                                              \
  BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond); \
  static void name##Body()
