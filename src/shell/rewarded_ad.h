#pragma once

#include <string>

#include "engine/engine.h"

namespace qm {

// Sends the analytics record of a rewarded ad that was watched at `place`, once analytics has started.
void LogRewardedAd(int level, const std::string& place);

// Offers a rewarded ad. If it is watched to the end while `owner` lives, runs `reward` and logs the record.
void OfferRewardedAd(const Tracked& owner, int level, std::string place, Action reward);

}  // namespace qm
