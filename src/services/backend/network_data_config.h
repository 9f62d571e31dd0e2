#pragma once

#include <string>

#include "foundation/data/data_asset.h"
#include "foundation/settings/sdk_settings.h"

namespace qm {

// Where the player backend is. A host ends with a slash; with an empty one nothing is sent.
struct NetworkDataConfig {
  static constexpr const char* SETTING_RESOURCES_PATH = Q4RNetwork::Constants::DATA_NAME_RUNTIME;

  // Read on first use. Throws AssetError.
  static NetworkDataConfig& Load() { return CachedAsset<NetworkDataConfig>::Get(SETTING_RESOURCES_PATH); }

  const std::string& getHost() const { return useHostStaging ? hostStaging : hostProduct; }

  bool useQ4RNetwork = false;
  std::string gameId;
  std::string hostProduct;
  std::string hostStaging;
  bool useHostStaging = false;

  QM_RECORD(useQ4RNetwork, gameId, hostProduct, hostStaging, useHostStaging)
};

}  // namespace qm
