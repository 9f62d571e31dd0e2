#pragma once

namespace qm {

// Turns SIGINT, SIGTERM and SIGHUP into a flag for the main loop, so that the app quits in good order.
class QuitSignal {
 public:
  // Also makes a write to a closed pipe or socket an error instead of the end of the process.
  static void Install();
  static bool Raised();
};

}  // namespace qm
