/*
 * Shows a rewarded ad and, once it is watched, gives the reward and then logs it.
 */
#include "shell/rewarded_ad.h"

#include "services/ads/ad_manager.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm {

void LogRewardedAd(int level, const std::string& place) {
  if (TybrelMain::InitComplete()) VAZLog::Log().AdsLog(level, AdType::Reward, place);
}

void OfferRewardedAd(const Tracked& owner, int level, std::string place, Action reward) {
  // Level and place are captured at the offer.
  Q4RAdManager::ShowRewarded(owner.Guard([level, place = std::move(place), reward = std::move(reward)] {
    reward();
    LogRewardedAd(level, place);
  }));
}

}  // namespace qm
