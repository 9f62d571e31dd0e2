/*
 * Finds the house ads and the rating prompt by their object paths and taps their buttons through
 * the driver. The functions for one kind of ad assert that it is showing, while the last two
 * accept a screen without any.
 */
#include "support/house_ads.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr char kInterstitialClose[] = "Interstitial/Page/Close";

}  // namespace

bool ShowsRewardedAd() { return Driver::Has("House Ads/Rewarded"); }
bool ShowsAd() {
  return ShowsRewardedAd() || Driver::Has(kInterstitialClose) || Driver::Has("House Ads/App Open");
}
bool ShowsRatingPrompt() { return Driver::Has("Rating/Rate Us"); }

void WatchAd(Driver& driver) {
  ASSERT_TRUE(ShowsRewardedAd()) << "no rewarded ad is on screen";
  constexpr char kCollect[] = "Rewarded/Page/Collect";
  // A failed ASSERT leaves only this function, and the caller runs on in a test already marked as
  // failed.
  ASSERT_TRUE(driver.WaitUntil([&] { return Driver::Has(kCollect); }));
  driver.Tap(kCollect);
}

void CloseAdEarly(Driver& driver) {
  ASSERT_TRUE(ShowsRewardedAd()) << "no rewarded ad is on screen";
  driver.Tap("Rewarded/Page/Close");
}

void DismissInterstitial(Driver& driver) {
  ASSERT_TRUE(Driver::Has(kInterstitialClose)) << "no interstitial is on screen";
  driver.Tap(kInterstitialClose);
}

void DismissRatingPrompt(Driver& driver) {
  if (!ShowsRatingPrompt()) return;
  constexpr float kPopSeconds = 0.2f;
  driver.Wait(kPopSeconds);
  driver.Tap("Rate Us/Panel/Close");
}

void DismissInterruptions(Driver& driver) {
  // The check comes first because DismissInterstitial fails the test when there is nothing to
  // close.
  if (Driver::Has(kInterstitialClose)) DismissInterstitial(driver);
  DismissRatingPrompt(driver);
}

}  // namespace qm
