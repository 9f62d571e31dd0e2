#pragma once

#include <string>
#include <vector>

#include "foundation/config/config_records.h"

namespace qm {

// The chapters that every chapter puzzle has, and the pictures of the home list. Pictures are asset paths.
struct MinigameMenuData {
  // Read on first use. Throws AssetError.
  static MinigameMenuData& Instance();

  // By chapter; all three are equally long.
  std::vector<std::string> sectionName{"NOVICE A", "NOVICE B", "REGULAR", "ADVENCE", "EXPERT"};
  std::vector<int> sectionPrice;
  std::vector<std::string> sprTrophyFlag;
  // By home-list id.
  std::vector<std::string> iconMainGame, spriteTitleGame;
  QM_RECORD(sectionName, sectionPrice, sprTrophyFlag, iconMainGame, spriteTitleGame)

  int ChapterCount() const { return static_cast<int>(sectionName.size()); }
  // An id past the end takes the last picture.
  const std::string& IconOf(int id) const;
  const std::string& TitleOf(int id) const;
};

// The avatar pictures and the built-in leaderboard.
struct GameDataTmp {
  // Read on first use. Throws AssetError.
  static GameDataTmp& Instance();

  std::vector<LeaderboardInfoConfig> tmpLeaderboardConfig;
  std::vector<std::string> listAvatar;
  QM_RECORD(tmpLeaderboardConfig, listAvatar)

  int AvatarCount() const { return static_cast<int>(listAvatar.size()); }
};

}  // namespace qm
