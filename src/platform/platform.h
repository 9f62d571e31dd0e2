#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/descriptor.h"

namespace qm {

struct PlatformOptions {
  std::filesystem::path dataFolder;  // empty: the default
  std::optional<uint64_t> seed;      // of Random::Shared(); a random one when absent
  // For the driver and tests: a stepped clock from a fixed date, a fixed device and culture, no traffic
  // beyond loopback, and links and notifications that are recorded instead of shown.
  bool simulated = false;
  bool offline = false;  // the device reports no network
};

// One run of the app on this machine. While it lives the data folder is ours alone and the platform's
// static services work; when it dies, everything listed in a PerRun starts afresh. One at a time.
//
// With QUILLMARSH_LOOPBACK_ONLY=1 in the environment a real run keeps to loopback as a simulated one does.
class Platform {
 public:
  // Throws std::runtime_error, with one line for the player, when the data folder cannot be had.
  explicit Platform(PlatformOptions options);
  ~Platform();

  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

 private:
  Descriptor _lock;
};

}  // namespace qm
