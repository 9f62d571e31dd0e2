#pragma once

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace qm::bench {

// Floor and app open windows of one size: for the resting screens the app's own under a screen of 1280x1024,
// for the other measurements the size at which their budgets were set.
struct WindowSize {
  int width;
  int height;
};
inline constexpr WindowSize kWindow{540, 960};
inline constexpr WindowSize kRestingWindow{576, 1024};

// A screen is measured at rest for that long, after it has had that long to settle.
inline constexpr float kSettleSeconds = 3;
inline constexpr float kRestSeconds = 5;

// The measured programs tell quillmarsh-bench of each moment by a line: its name, which may hold spaces, and
// a figure.
inline void Say(const std::string& moment, double figure = 0) {
  fmt::print("{} {}\n", moment, figure);
  std::fflush(stdout);
}

inline double ResidentMib() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The processor time of the whole process, all its threads, the driver's among them, since this was made, in
// percent of one core over the time that has passed.
class ProcessorUse {
 public:
  ProcessorUse() : _start(Now()) {}

  double Percent() const {
    const Times now = Now();
    return 100 * (now.processor - _start.processor) / (now.wall - _start.wall);
  }

 private:
  struct Times {
    double processor;
    double wall;
  };

  static Times Now() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime),
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count()};
  }

  Times _start;
};

}  // namespace qm::bench
