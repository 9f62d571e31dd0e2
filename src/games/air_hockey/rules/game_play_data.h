#pragma once

#include <map>
#include <string>

#include "foundation/data/record.h"

namespace qm::AirHockey {

struct PlayedWinRecord {
  int PlayedGameCount = 0;
  int WonGames = 0;

  QM_RECORD(PlayedGameCount, WonGames)
};

// What the game keeps between runs. Only `CurrentTheme` and `PlayedRecord` are used; the rest is carried
// along.
struct GamePlayData {
  // The one theme in which the puck has a trail.
  static constexpr int kTrailTheme = 1;

  int Player1Theme = 2;
  int Player2Theme = 0;
  int BallTheme = 3;
  int CurrentTheme = kTrailTheme;
  int CoinCount = 160;
  int LastRewardDay = 1;
  // Matches against the bot, by the difficulty's name.
  std::map<std::string, PlayedWinRecord> PlayedRecord;
  std::map<int, bool> ThemePurchaseRecord{{1, true}, {2, false}};

  QM_RECORD(Player1Theme, Player2Theme, BallTheme, CurrentTheme, CoinCount, LastRewardDay, PlayedRecord,
            ThemePurchaseRecord)
};

}  // namespace qm::AirHockey
