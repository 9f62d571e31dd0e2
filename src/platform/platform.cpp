/*
 * Sets up one run of the app and takes it down again. The constructor claims the data folder first
 * and only then loads preferences, points the file service at the folder and seeds the shared
 * generator. After that it narrows the clock, device, network and links to what the options and
 * environment ask for. The destructor saves before it resets, and the folder stays locked until
 * its body has finished.
 */
#include "platform/platform.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/desktop_notifications.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/per_run.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

Descriptor LockFolder(const fs::path& folder) {
  const auto refuse = [&](const std::string& reason) {
    return std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), reason));
  };
  std::error_code error;
  // A folder that was already there may be one the player shares on purpose, so it keeps its mode.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw refuse(error.message());

  Descriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock && flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) return lock;
  // Only EWOULDBLOCK means that another process holds the lock. A failed open, or any other flock
  // error, is reported with its own reason.
  if (errno != EWOULDBLOCK) throw refuse(std::strerror(errno));
  throw std::runtime_error(
      fmt::format("Quillmarsh is already running (its data folder is {})", folder.string()));
}

bool LoopbackOnlyRequested() {
  const char* value = std::getenv("QUILLMARSH_LOOPBACK_ONLY");
  return value && std::string_view(value) == "1";
}

uint64_t FreshSeed() {
  std::random_device source;
  // Each draw gives 32 bits, so two of them fill the seed.
  return uint64_t{source()} << 32 | source();
}

}  // namespace

Platform::Platform(PlatformOptions options) {
  // Made absolute, so a later change of working directory cannot move the files.
  const fs::path folder =
      fs::absolute(options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder);
  // Before the load, which may move a damaged preferences file aside: a second copy of the app
  // must fail here, before it touches anything.
  _lock = LockFolder(folder);
  Preferences::Load(folder / "preferences.json");
  Files::SetDataFolder(folder);
  // Tests whether a seed was given, not its value, so a seed of 0 counts too.
  Random::Shared() = Random(options.seed ? *options.seed : FreshSeed());

  if (options.simulated) {
    Clock::UseStepped();
    Device::Simulate();
    DesktopNotifications::RecordOnly();
  }
  if (options.simulated || LoopbackOnlyRequested()) {
    Http::RestrictToLoopback();
    Links::RecordOnly();
  }
  // Loopback answers even on a machine with no network.
  if (!options.simulated && LoopbackOnlyRequested()) Device::SetReachability(Reachability::LocalNetwork);
  // Comes last, so that offline wins over the local network set above.
  if (options.offline) Device::SetReachability(Reachability::None);
}

Platform::~Platform() {
  Http::CancelAll();
  // Must come before ResetAll, which clears the preferences and their path; a save after it would
  // find nothing to write.
  Preferences::Save();
  PerRun::ResetAll();
}

}  // namespace qm
