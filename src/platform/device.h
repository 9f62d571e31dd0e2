#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/region.h"

namespace qm {

enum class Reachability { None, CarrierData, LocalNetwork };

struct DeviceInfo {
  std::string platform;         // "Linux"
  std::string operatingSystem;  // "Linux 6.1.0 x86_64"
  std::string model;
  std::string name;     // what the owner calls the machine
  std::string culture;  // "de-DE", "de", or empty when the system names none
};

struct AppInfo {
  std::string productName;  // "Quillmarsh"
  std::string packageId;
  std::string version;  // "1.0.0"
};

// What the app can learn about itself and the machine it runs on. Safe on any thread.
class Device {
 public:
  static DeviceInfo Info();
  static AppInfo App();

  // 32 hexadecimal digits, random per install, so it tells nothing about the hardware.
  static std::string UniqueId();

  // The culture's language, as in "de"; "en" when there is none.
  static std::string Language();
  static std::optional<Region> SystemRegion() { return Region::FromCulture(Info().culture); }

  // Whether a window system is there to open a window on.
  static bool HasDisplay();

  // As the system reports it; nothing is sent.
  static Reachability NetworkReachability();
  static bool IsReachable() { return NetworkReachability() != Reachability::None; }
  // The numeric IPv4 and IPv6 addresses of the interfaces that are up, loopback left out.
  static std::vector<std::string> NetworkAddresses();

  // For tests. These hold until the run ends, and may be called before it starts.
  static void SetCulture(std::string culture);
  static void SetApp(AppInfo app);
  static void SetReachability(Reachability reachability);

 private:
  friend class Platform;
  // Whatever a test has not set is the same on every machine: an American-English device on a network.
  static void Simulate();
};

}  // namespace qm
