#pragma once

#include <string>

#include "foundation/foundation.h"

namespace qm {

// The texts of priced buttons.
inline std::string CoinLabel(int price) { return theme::Price(price); }
inline std::string AdsLabel() {
  return Q4RSDKSettings::Load().CheatAds ? "FREE" : TextConstants::GetIconText(IconText::Ads) + " Ads";
}
// The price while the player can pay it, and the ad that stands in for it otherwise.
inline std::string PriceLabel(int price) {
  return CurrencyManager::Coin() < price ? AdsLabel() : CoinLabel(price);
}

// The scene's coin bar, if it has one.
inline void ShowCoinBar(bool shown) {
  if (const auto bar = CurrencyManager::Instance()) bar->CoinRoot().SetActive(shown);
}
inline void RefreshCoinBar() { CurrencyManager::SetCoin(CurrencyManager::Coin()); }
inline void SpendCoins(int price) { CurrencyManager::SetCoin(CurrencyManager::Coin() - price); }

}  // namespace qm
