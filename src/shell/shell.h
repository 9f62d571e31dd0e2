#pragma once

// All that a game needs of the shell, with the foundation and the engine beneath it. docs/shell.md is the
// tour.

#include "foundation/foundation.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/home/home_manager.h"
#include "shell/interstitials.h"
#include "shell/popups/popup_campaign.h"
#include "shell/popups/popup_choose_difficulty.h"
#include "shell/popups/popup_pause.h"
#include "shell/popups/popup_rematch.h"
#include "shell/popups/popup_revive.h"
#include "shell/popups/popup_settings.h"
#include "shell/popups/popup_win.h"
#include "shell/prices.h"
#include "shell/rewarded_ad.h"
#include "shell/screen/chapter_screen_manager.h"
#include "shell/screen/puzzle_table.h"
