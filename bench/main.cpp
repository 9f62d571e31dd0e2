/*
 * Runs the benchmarks, prints their reports and turns the outcome into the exit code.
 */
#include "bench/support/budget.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return qm::bench::PrintReports() ? 0 : 1;
}
