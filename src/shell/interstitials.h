#pragma once

#include "foundation/core/scene_names.h"

namespace qm {

// Asks for an interstitial; the ad manager's cooldown decides whether one shows.
void RequestInterstitial();

// Asks for one once the game has produced enough results. The counters are never reset.
void RequestInterstitialIfDue(SceneGamePlay game);

// Counts one more result of the game, then does the same.
void CountResultForInterstitial(SceneGamePlay game);

}  // namespace qm
