#pragma once

#include <string>

#include "foundation/core/game_modes.h"
#include "foundation/data/record.h"

namespace qm {

// One entry of the home list.
struct GameInfoConfig {
  int id = 0;  // a SceneGamePlay value
  std::string name;
  bool isNew = false;
  bool isActive = false;
  int order = 0;
  QM_RECORD(id, name, isNew, isActive, order)
};

struct LeaderboardInfoConfig {
  std::string name;
  int avatar = 0;  // an index into GameDataTmp::listAvatar
  int score = 0;
  QM_RECORD(name, avatar, score)
};

// Reaching `score` in the endless puzzle pays `reward` coins.
struct BlockEndlessMilestones {
  int score = 0;
  int reward = 0;
  QM_RECORD(score, reward)
};

struct TicTacToeCampaignConfig {
  int level = 0;  // from 1
  std::string board;
  DifficultyLevel difficulty = DifficultyLevel::Easy;
  int reward = 0;
  BasicGameMode boardType = BasicGameMode::_3x3;
  TTTGameplayMode campaignMode = TTTGameplayMode::Normal;
  QM_RECORD(level, board, difficulty, reward, boardType, campaignMode)
};

// One text in English, French, Japanese and Vietnamese.
struct LocalizeConfig {
  std::string Code, en, fr, jp, vn;
  QM_RECORD(Code, en, fr, jp, vn)
};

}  // namespace qm
