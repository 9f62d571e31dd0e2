/*
 * Fits the shared chapter screen to Connect purely through the options given to its base class; it
 * adds no state or behaviour of its own.
 */
#pragma once

#include "games/connect/flow_level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shell/screen/chapter_screen_manager.h"

namespace qm::connect {

// The chapter screen of Connect.
class ConnectScreenManager : public ChapterScreenManager {
 public:
  // Saves and unlocked chapters are given as member addresses, level count and start as functions.
  // Designated initialisers must keep the order in which the options declare their fields.
  explicit ConnectScreenManager(const MinigameView& view)
      : ChapterScreenManager(view, {.saves = &DataGameInit::dataPlayerConnectSave,
                                    .unlocked = &PlayerInfo::listConnectChapterAvailable,
                                    .levelCount = FlowLevelManager::GetSectionCount,
                                    .playLevel = FlowLevelManager::PlayGame,
                                    .levelEvent = Q4RAnalyticsManager::PLAY_CONNECT_LEVEL,
                                    .unlockEvent = Q4RAnalyticsManager::CONNECT_UNLOCK_DIFFICULTY,
                                    .hintEvent = Q4RAnalyticsManager::CLICK_HINT_CONNECT,
                                    .hintAdPlace = "reward_connect_hint"}) {}
};

}  // namespace qm::connect
