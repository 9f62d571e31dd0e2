#pragma once

#include <string>

#include "foundation/data/data_asset.h"

namespace qm {

// The addresses of the small web services around the app. A request to an empty one fails without traffic.
struct ServiceHosts {
  // Read on first use. Throws AssetError.
  static ServiceHosts& Load() { return CachedAsset<ServiceHosts>::Get("Setting/ServiceHosts"); }

  std::string probeUrl;           // any page that answers when the internet is there
  std::string countryLookupHost;  // ends with a slash
  std::string remoteConfigUrl;    // for the local provider; empty for the shipped values
  std::string socialGraphHost;
  std::string socialMessengerAddress;

  QM_RECORD(probeUrl, countryLookupHost, remoteConfigUrl, socialGraphHost, socialMessengerAddress)
};

}  // namespace qm
