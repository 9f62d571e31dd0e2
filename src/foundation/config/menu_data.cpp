/*
 * Loads the menu and avatar tables and hands each to a check when it is read. The picture getters
 * then index without testing for an empty list, because the check has ruled that out. Relaxing a
 * check therefore affects the getters too.
 */
#include "foundation/config/menu_data.h"

#include <algorithm>

#include "foundation/data/data_asset.h"

namespace qm {
namespace {

const std::string& AtOrLast(const std::vector<std::string>& pictures, int id) {
  // The cast turns a negative id into a huge number, so it also takes the last picture. With three
  // pictures, id 1 gives the second, and 7 or -1 the third.
  return pictures[std::min(static_cast<size_t>(id), pictures.size() - 1)];
}

void CheckMenu(const MinigameMenuData& menu) {
  const size_t chapters = menu.sectionName.size();
  Require(chapters > 0, "sectionName is empty");
  // sectionName sets the chapter count; a longer list passes.
  Require(menu.sectionPrice.size() >= chapters, "sectionPrice lacks a chapter");
  Require(menu.sprTrophyFlag.size() >= chapters, "sprTrophyFlag lacks a chapter");
  // min needs a non-empty range, which the checks above ensure.
  Require(std::ranges::min(menu.sectionPrice) >= 0, "a price is negative");
  Require(!menu.iconMainGame.empty(), "iconMainGame is empty");
  Require(!menu.spriteTitleGame.empty(), "spriteTitleGame is empty");
}

void CheckAvatars(const GameDataTmp& data) {
  Require(!data.listAvatar.empty(), "listAvatar is empty");
  for (const auto& row : data.tmpLeaderboardConfig) {
    // The bound is the last index: six avatars allow 0 to 5.
    Require(InRange(row.avatar, data.AvatarCount() - 1), "a leaderboard row has an unknown avatar");
  }
}

}  // namespace

MinigameMenuData& MinigameMenuData::Instance() {
  return CachedAsset<MinigameMenuData>::Get("Setting/MiniGameMenuData", CheckMenu);
}

const std::string& MinigameMenuData::IconOf(int id) const { return AtOrLast(iconMainGame, id); }
const std::string& MinigameMenuData::TitleOf(int id) const { return AtOrLast(spriteTitleGame, id); }

GameDataTmp& GameDataTmp::Instance() {
  return CachedAsset<GameDataTmp>::Get("Setting/GameDataTmp", CheckAvatars);
}

}  // namespace qm
