/*
 * Keeps a persistent tally of results per game and turns it into ad requests. A result is stored
 * first and then compared with a remotely configured threshold.
 */
#include "shell/interstitials.h"

#include "foundation/config/game_constant.h"
#include "foundation/config/remote_config_values.h"
#include "platform/preferences.h"
#include "services/ads/ad_manager.h"

namespace qm {

void RequestInterstitial() { Q4RAdManager::ShowInterstitialWithoutIndicator(); }

void RequestInterstitialIfDue(SceneGamePlay game) {
  const int results = Preferences::GetCount(GameConstant::InterstitialCounterKey(game));
  // With a threshold of 3, results one and two ask for nothing; the third and each later one do.
  if (results >= Q4RRemoteConfigValues::number_level_show_interstitialads) RequestInterstitial();
}

void CountResultForInterstitial(SceneGamePlay game) {
  const char* key = GameConstant::InterstitialCounterKey(game);
  Preferences::SetInt(key, Preferences::GetCount(key) + 1);
  RequestInterstitialIfDue(game);
}

}  // namespace qm
