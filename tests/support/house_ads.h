#pragma once

#include "drive/driver.h"

// What a player does, by pointer events, with the house ads and the rating prompt.
namespace qm {

bool ShowsAd();
bool ShowsRewardedAd();
bool ShowsRatingPrompt();

// These three fail the test when no such ad is on screen.
void WatchAd(Driver& driver);
void CloseAdEarly(Driver& driver);
void DismissInterstitial(Driver& driver);

// Puts the prompt off, if it is on screen.
void DismissRatingPrompt(Driver& driver);
// Closes an interstitial and the rating prompt, whichever are on screen.
void DismissInterruptions(Driver& driver);

}  // namespace qm
