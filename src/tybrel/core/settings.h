#pragma once

#include <map>
#include <string>

namespace qm {

// The component's settings asset. A host is a base URL; while it is empty, nothing is sent to it.
struct TybrelSettings {
  static constexpr const char* kAsset = "Setting/Tybrel.json";

  std::string collectorHost;
  std::string abGatewayHost;
  // By the beginning of the device's language, with "default" for all others.
  std::map<std::string, std::string> probeSites;

  // Read on first use; throws AssetError. Safe on any thread.
  static TybrelSettings Get();
};

}  // namespace qm
