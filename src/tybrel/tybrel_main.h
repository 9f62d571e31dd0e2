#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "tybrel/tybrel_init.h"

namespace qm {

// The entry point of the analytics component, which docs/tybrel.md describes.
class TybrelMain {
 public:
  // Starts the modules on a worker and returns at once; later calls do nothing. Main thread only. A
  // failure is logged, never thrown.
  static void Init();

  static bool InitStarted();
  // Whether every module has started. Test it before using VAZLog. Safe on any thread.
  static bool InitComplete();
  static std::optional<std::thread::id> MainThreadId();

  // Adds a module to the built-in ones; it must come before Init.
  static void AddModule(std::shared_ptr<ITybrelInit> module);
};

}  // namespace qm
