#pragma once

#include "tybrel/storage/tybrel_data.h"

namespace qm {

// A whole number in the store; reading a missing one stores 0.
struct StoredCount {
  const char* key;

  int Get() const { return TybrelData::GetOrSet(key, 0); }
  void Set(int value) const { TybrelData::Save(key, value); }
  void Increment() const { TybrelData::Increment(key); }
};

// What the records have told about the player so far.
struct AnalyticData {
  static constexpr StoredCount MaxLevel{"Max_Level"};
  static constexpr StoredCount InterstitialAdCount{"Interstitial_Ad_Count"};
  static constexpr StoredCount RewardAdCount{"Reward_Ad_Count"};
};

}  // namespace qm
