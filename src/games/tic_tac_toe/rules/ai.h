#pragma once

#include <memory>
#include <optional>

#include "games/tic_tac_toe/rules/game_board.h"

namespace qm::Noughtix {

// Plays one side of a match. It opens near the centre, and afterwards takes the first of seven tiers that
// offers a cell: win, stop a win, threaten, stop a threat, extend, contain, play on a used line. A level of
// difficulty is the chance of overlooking each tier and how far below its best cells it may pick.
class TTTAI {
 public:
  void Init(std::shared_ptr<GameBoard> board, bool crosses, const AIDifficultySettings& aiDifficultySettings);
  void SetDifficulty(const AIDifficultySettings& settings) { _aiDiff = settings; }
  void OverrideUserDiff(const UserAIDifficultySettings& userDiff) { _userDiff = userDiff; }

  // Whichever of the two below suits the board.
  PlayResult Play() { return _board->IsFirstMove() ? PlayFirstMove() : MakeMove(); }
  PlayResult PlayFirstMove();
  PlayResult MakeMove();

  // No level is perfect and none is blind: a tier is overlooked 1 to 95 times in a hundred.
  static float ClampBlunder(float aiBlunder, float userBlunder);
  static float ClampScoreDiffMod(float aiScoreDiffMod, float userScoreDiffMod);
  static bool IsNotBlunder(float chance);

 private:
  bool _crosses = false;
  std::shared_ptr<GameBoard> _board;
  AIDifficultySettings _aiDiff;
  UserAIDifficultySettings _userDiff;
};

}  // namespace qm::Noughtix
