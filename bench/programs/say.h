#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace qm::bench {

// The measured programs tell quillmarsh-bench of each moment by a line: its name and a figure.
inline void Say(const char* moment, double figure = 0) {
  fmt::print("{} {}\n", moment, figure);
  std::fflush(stdout);
}

inline double ResidentMib() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace qm::bench
