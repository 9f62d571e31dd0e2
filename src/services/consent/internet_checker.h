#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "platform/device.h"
#include "platform/per_run.h"

namespace qm {

// Finds out which country the player is in: from the lookup service when there is a connection, else from the
// system's settings.
class RegionIdentifier : public Component {
 public:
  // Empty until something has determined it; a later answer replaces an earlier one.
  static inline std::optional<Region> region;

  static std::optional<Region> GetCurrentRegion() { return region ? region : Device::SystemRegion(); }

  void SetCurrentRegion();
  void DetermineCountryByIP(Action successCallback, Action failCallback);

 private:
  static inline const PerRun kReset{region};
};

// Probes the connection once, when it starts, and then has the region determined.
class InternetCheckerController : public Component {
 public:
  static inline bool isNoInternetConnection = false;
  static inline Event<> OnNoInternet;

  // What the device reports; nothing is sent.
  static bool IsInternetAvailable() { return Device::IsReachable(); }

  explicit InternetCheckerController(const Ref<RegionIdentifier>& regionIdentifier)
      : _regionIdentifier(regionIdentifier) {}

  void CheckInternetConnection(Action successCallback, Action noInternetCallback);

 protected:
  void OnStart() override;

 private:
  static inline const PerRun kReset{isNoInternetConnection, OnNoInternet};

  Ref<RegionIdentifier> _regionIdentifier;
};

}  // namespace qm
