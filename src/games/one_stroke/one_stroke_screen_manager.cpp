/*
 * Sets up the shared chapter screen for One Stroke by handing the base its save data, level count,
 * play function and analytics events, and adds the restart allowance to the top bar.
 */
#include "games/one_stroke/one_stroke_screen_manager.h"

#include "games/one_stroke/one_stroke_level_manager.h"
#include "services/analytics/analytics_manager.h"

namespace qm::one_stroke {

OneStrokeScreenManager::OneStrokeScreenManager(const MinigameView& view)
    : ChapterScreenManager(view, {.saves = &DataGameInit::dataPlayerOneStrokeSave,
                                  .unlocked = &PlayerInfo::listOneStrokeChapterAvailable,
                                  .levelCount = OneStrokeLevelManager::GetSectionCount,
                                  .playLevel = OneStrokeLevelManager::PlayGame,
                                  .levelEvent = Q4RAnalyticsManager::PLAY_ONE_STROKE_LEVEL,
                                  .unlockEvent = Q4RAnalyticsManager::ONE_STROKE_UNLOCK_DIFFICULTY,
                                  .hintEvent = Q4RAnalyticsManager::CLICK_HINT_ONESTROKE,
                                  .hintAdPlace = "reward_one_stroke_hint"}) {}

void OneStrokeScreenManager::InitTopUI(int chapter) {
  // The base sets up first; then the restart control is hidden at a tutorial level, and the count
  // goes back to 3 on every call.
  ChapterScreenManager::InitTopUI(chapter);
  View().restartRoot->SetActive(!AtTutorialLevel());
  SetRestartCount(kRestartsPerLevel);
}

}  // namespace qm::one_stroke
