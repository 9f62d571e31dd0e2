/*
 * Supplies the configuration lists through CachedAsset, passing each one a check that goes through
 * its entries. The checks bound the ids and enum numbers, so code that uses the lists can rely on
 * those ranges. LoadAll goes through the same getters that the games use, so both share the cached
 * lists.
 */
#include "foundation/config/config_manager.h"

#include "foundation/cipher/level_pack.h"
#include "foundation/config/game_constant.h"
#include "foundation/config/localize_manager.h"
#include "foundation/config/menu_data.h"
#include "foundation/data/data_asset.h"
#include "foundation/helpers/encryption_helper.h"
#include "foundation/save/save_layer.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"

namespace qm {
namespace {

void CheckHomeList(const std::vector<GameInfoConfig>& games) {
  // The bound is the last valid id: with nine minigames, 0 to 8 pass. Repeated ids are not
  // rejected.
  for (const auto& game : games) Require(InRange(game.id, kMinigameCount - 1), "an id names no minigame");
}

void CheckMilestones(const std::vector<BlockEndlessMilestones>& milestones) {
  for (const auto& milestone : milestones) Require(milestone.reward >= 0, "a reward is negative");
}

void CheckCampaign(const std::vector<TicTacToeCampaignConfig>& levels) {
  for (const auto& level : levels) {
    Require(level.reward >= 0, "a reward is negative");
    // An enum field can hold a number that has no enumerator, so each is bounded by its last one.
    // Adding an enumerator at the end means changing the bound and the message here.
    Require(InRange(level.difficulty, DifficultyLevel::Hard), "difficulty must be from 0 to 2");
    Require(InRange(level.boardType, BasicGameMode::_11x11), "boardType must be from 0 to 3");
    Require(InRange(level.campaignMode, TTTGameplayMode::RandomMoveStart),
            "campaignMode must be from 0 to 2");
  }
}

}  // namespace

const std::vector<GameInfoConfig>& ConfigManager::GetGameInfoConfig() {
  return CachedAsset<std::vector<GameInfoConfig>>::Get(GameConstant::PATH_CONFIG_GAME_INFO, CheckHomeList);
}

const std::vector<BlockEndlessMilestones>& ConfigManager::GetBlockEndlessMilestones() {
  return CachedAsset<std::vector<BlockEndlessMilestones>>::Get(
      GameConstant::PATH_CONFIG_BLOCK_ENDLESS_MILESTONE_CONFIG, CheckMilestones);
}

const std::vector<TicTacToeCampaignConfig>& ConfigManager::GetTicTacToeCampaignConfigs() {
  return CachedAsset<std::vector<TicTacToeCampaignConfig>>::Get(
      GameConstant::PATH_CONFIG_TICTACTOE_CAMPAIGN_CONFIG, CheckCampaign);
}

std::optional<BlockEndlessMilestones> ConfigManager::GetBlockEndlessMilestoneConfig(int score) {
  for (const auto& milestone : GetBlockEndlessMilestones()) {
    // The comparison is strict and follows file order. With milestones at 100 and 200, a score of
    // 100 gives the second and 200 gives nothing. The result is the nearest milestone only if the
    // file ascends by score.
    if (milestone.score > score) return milestone;
  }
  return std::nullopt;
}

void ConfigManager::LoadAll() {
  // The results are dropped, as only the reading matters. The first error leaves the function and
  // skips the remaining calls.
  Q4RSDKSettings::Load();
  Q4RServiceSettings::Load();
  AllPlatformsSaveData::Instance();
  FileCipherSettings::Load();
  MiniGameStatic::BlowFish();
  MinigameMenuData::Instance();
  GameDataTmp::Instance();
  GetGameInfoConfig();
  GetBlockEndlessMilestones();
  GetTicTacToeCampaignConfigs();
  LocalizeManager::Table();
}

}  // namespace qm
