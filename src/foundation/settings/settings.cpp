/*
 * Loads the two settings records through a typed asset cache, each from its own path, with a check
 * on the first that refuses an unknown consent mode or a negative intro time.
 */
#include "foundation/data/data_asset.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"

namespace qm {

Q4RSDKSettings& Q4RSDKSettings::Load() {
  return CachedAsset<Q4RSDKSettings>::Get(SETTING_RESOURCES_PATH, [](const Q4RSDKSettings& settings) {
    Require(InRange(settings.ShowGDPR, GDPROptional::VN), "ShowGDPR must be from 0 to 3");
    Require(settings.TimeLoadIntro >= 0, "TimeLoadIntro must not be negative");
  });
}

Q4RServiceSettings& Q4RServiceSettings::Load() {
  return CachedAsset<Q4RServiceSettings>::Get(SETTING_RESOURCES_PATH);
}

}  // namespace qm
