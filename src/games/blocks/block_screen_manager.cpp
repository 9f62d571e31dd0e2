/*
 * Hands the chapter screen a table of the game's saves, levels, events and actions, and scales the
 * board's root to the screen's shape.
 */
#include "games/blocks/block_screen_manager.h"

#include "foundation/scenes/fit_reso.h"
#include "games/blocks/blocks_level_manager.h"
#include "services/analytics/analytics_manager.h"

namespace qm::blocks {
namespace {

// The board shrinks on the tallest screens.
constexpr float kScaleAt245By9 = 0.75f;
constexpr float kScaleAt21By9 = 0.9f;

}  // namespace

// The base class is constructed before the board's root exists, so GameplayBlockRoot is usable
// only once this constructor has finished.
BlockScreenManager::BlockScreenManager(const MinigameView& view)
    : ChapterScreenManager(view, {.saves = &DataGameInit::dataPlayerBlockSave,
                                  .unlocked = &PlayerInfo::listBlockChapterAvailable,
                                  .levelCount = BlocksLevelManager::GetLevelCount,
                                  .playLevel = BlocksLevelManager::PlayGame,
                                  .levelEvent = Q4RAnalyticsManager::PLAY_BLOCKS_LEVEL,
                                  .unlockEvent = Q4RAnalyticsManager::BLOCKS_UNLOCK_DIFFICULTY,
                                  .hintEvent = Q4RAnalyticsManager::CLICK_HINT_BLOCK,
                                  .hintAdPlace = "reward_block_level_hint"}),
      _gameplayBlockRoot(view.playArea->Child("Blocks")) {}

void BlockScreenManager::InitMenu() {
  ChapterScreenManager::InitMenu();
  // The tallest shape is tested first, so its smaller scale wins if both flags are set. Other
  // screens get 1, which also undoes any earlier scale.
  _gameplayBlockRoot->SetScale(FitReso::IS_245_9 ? kScaleAt245By9 : FitReso::IS_21_9 ? kScaleAt21By9 : 1);
}

}  // namespace qm::blocks
