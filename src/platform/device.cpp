/*
 * Describes the machine and the app from what the system reports, with any value set in State
 * taking precedence. Unset values are empty optionals that fall back to the system or to the app's
 * defaults. One mutex guards State and is not recursive, so code that holds it must not call Info
 * or another method that locks. The device id is read from the data folder, or made and stored
 * there, on first use and then kept in State.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {
namespace {

constexpr size_t kIdBytes = 16;

struct State {
  std::optional<DeviceInfo> info;
  std::optional<std::string> culture;
  std::optional<AppInfo> app;
  std::optional<Reachability> reachability;
  std::string id;
};

std::mutex mutex;
State state;
const PerRun kReset{state};

// "de_DE.UTF-8@euro" gives "de-DE".
std::string SystemCulture() {
  // The first variable that is set and not empty decides, even if it is "C", which stands for no
  // culture.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(name, '_', '-');
    return name == "C" || name == "POSIX" ? "" : name;
  }
  return {};
}

DeviceInfo SystemInfo() {
  utsname system{};
  uname(&system);
  std::string model = Files::Read("/sys/class/dmi/id/product_name").bytes;
  // For a blank or empty text the search gives npos, so the erase starts at 0 and the model
  // becomes "PC".
  model.erase(model.find_last_not_of(" \n") + 1);
  return {.platform = "Linux",
          .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
          .model = model.empty() ? "PC" : model,
          .name = system.nodename,
          .culture = SystemCulture()};
}

std::string LoadOrMakeId() {
  const auto file = Files::DataFolder() / "device-id";
  const FileRead stored = Files::Read(file);
  // A cut or altered file fails the length or digit check and is not used as an id.
  if (stored.bytes.size() == 2 * kIdBytes && Crypto::FromHex(stored.bytes)) return stored.bytes;

  std::string id = Crypto::ToHex(Crypto::RandomBytes(kIdBytes));
  // A file that exists but cannot be used is moved aside first. If that fails it is not
  // overwritten, and the new id lasts only as long as State holds it.
  if (!stored.Missing() && !Files::KeepAside(file)) return id;
  if (const auto error = Files::Replace(file, id))
    Log::Error("Cannot store the device id: " + error.message());
  return id;
}

}  // namespace

DeviceInfo Device::Info() {
  const std::scoped_lock lock(mutex);
  // Read once per process, so a later change of the environment has no effect.
  static const DeviceInfo system = SystemInfo();
  DeviceInfo info = state.info.value_or(system);
  // Applied last, so a set culture also wins over simulated info, whichever came first.
  if (state.culture) info.culture = *state.culture;
  return info;
}

AppInfo Device::App() {
  const std::scoped_lock lock(mutex);
  return state.app.value_or(AppInfo{"Quillmarsh", "org.quillmarsh.app", QM_VERSION});
}

std::string Device::UniqueId() {
  const std::scoped_lock lock(mutex);
  // The lock stays held while loading, so two threads cannot each make an id. Without a data
  // folder this throws.
  if (state.id.empty()) state.id = LoadOrMakeId();
  return state.id;
}

std::string Device::Language() {
  const std::string culture = Info().culture;
  // With no dash the search gives npos, so "de" stays whole, while "de-DE" gives "de".
  return culture.empty() ? "en" : culture.substr(0, culture.find('-'));
}

bool Device::HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

Reachability Device::NetworkReachability() {
  {
    const std::scoped_lock lock(mutex);
    if (state.reachability) return *state.reachability;
  }
  // An address of any kind counts as LocalNetwork; CarrierData can come only from SetReachability.
  return NetworkAddresses().empty() ? Reachability::None : Reachability::LocalNetwork;
}

std::vector<std::string> Device::NetworkAddresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is checked before its
    // family is read.
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING)) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    // getnameinfo wants the size of the actual address type.
    const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}

void Device::SetCulture(std::string culture) {
  const std::scoped_lock lock(mutex);
  state.culture = std::move(culture);
}

void Device::SetApp(AppInfo app) {
  const std::scoped_lock lock(mutex);
  state.app = std::move(app);
}

void Device::SetReachability(Reachability reachability) {
  const std::scoped_lock lock(mutex);
  state.reachability = reachability;
}

void Device::Simulate() {
  const std::scoped_lock lock(mutex);
  // Tests may have set values before the run starts, so only the gaps are filled.
  if (!state.info)
    state.info = DeviceInfo{"Linux", "Linux (simulated)", "Simulated PC", "Simulator", "en-US"};
  if (!state.reachability) state.reachability = Reachability::LocalNetwork;
}

}  // namespace qm
