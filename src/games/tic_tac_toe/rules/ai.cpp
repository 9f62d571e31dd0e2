/*
 * Chooses a move by walking a table of tiers in order of urgency. For each tier MakeMove first
 * rolls whether to overlook it, then asks the board's line analysis for cells within a tolerance
 * of the best and picks one at random. The level's settings are multiplied by the user's modifiers
 * and clamped on the way. The move itself goes through GameBoard, which checks the turn and
 * reports the end.
 */
#include "games/tic_tac_toe/rules/ai.h"

#include <algorithm>

#include "games/tic_tac_toe/rules/chance.h"
#include "platform/log.h"

namespace qm::Noughtix {
namespace {

using Level = AIDifficultySettings;
using Mods = UserAIDifficultySettings;

// One row of the table: pointers to the level's settings and to the modifiers that scale them, and
// the search that finds the cells.
struct Tier {
  float Level::*blunder;
  float Mods::*blunderMod;
  float Level::*tolerance;
  float Mods::*toleranceMod;
  std::vector<int> (*find)(const LineBoard& lines, bool crosses, float maxDiff);
};

// The order is the priority. Attack and defence share a search, and defence passes the other side,
// so the cells found are those the opponent would want.
constexpr Tier kTiers[] = {
    {&Level::WinAttackBlunder, &Mods::WinAttackBlunderMod,  //
     &Level::WinAttackMaxScoreDiff, &Mods::WinAttackMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetWinZoneBestMoves(own, diff); }},
    {&Level::WinDefendBlunder, &Mods::WinDefendBlunderMod,  //
     &Level::WinDefendMaxScoreDiff, &Mods::WinDefendMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetWinZoneBestMoves(!own, diff); }},
    {&Level::DangerAttackBlunder, &Mods::DangerAttackBlunderMod,  //
     &Level::DangerAttackMaxScoreDiff, &Mods::DangerAttackMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetDangerZoneBestMoves(own, diff); }},
    {&Level::DangerDefendBlunder, &Mods::DangerDefendBlunderMod,  //
     &Level::DangerDefendMaxScoreDiff, &Mods::DangerDefendMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetDangerZoneBestMoves(!own, diff); }},
    {&Level::ExpansionAttackBlunder, &Mods::ExpansionAttackBlunderMod,  //
     &Level::ExpansionAttackMaxScoreDiff, &Mods::ExpansionAttackMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetExpansionBestMoves(own, diff); }},
    {&Level::ExpansionDefendBlunder, &Mods::ExpansionDefendBlunderMod,  //
     &Level::ExpansionDefendMaxScoreDiff, &Mods::ExpansionDefendMaxScoreDiffMod,
     [](const LineBoard& lines, bool own, float diff) { return lines.GetExpansionBestMoves(!own, diff); }},
    {&Level::BasicMoveBlunder, &Mods::BasicMoveBlunderMod,  //
     &Level::BasicMoveMaxScoreDiff, &Mods::BasicMoveMaxScoreDiffMod,
     [](const LineBoard& lines, bool, float diff) { return lines.GetBasicBestMoves(diff); }},
};

constexpr int kNoCell = -1;

}  // namespace

void TTTAI::Init(std::shared_ptr<GameBoard> board, bool crosses,
                 const AIDifficultySettings& aiDifficultySettings) {
  _board = std::move(board);
  _crosses = crosses;
  _aiDiff = aiDifficultySettings;
}

PlayResult TTTAI::PlayFirstMove() {
  // Row and column are drawn separately, each favouring the middle.
  const int row = HM::RandomGaussianIndex(_board->BoardWidth());
  const int column = HM::RandomGaussianIndex(_board->BoardWidth());
  return _board->PlayerPlay(row, column, _crosses);
}

PlayResult TTTAI::MakeMove() {
  for (const Tier& tier : kTiers) {
    if (!IsNotBlunder(ClampBlunder(_aiDiff.*tier.blunder, _userDiff.*tier.blunderMod))) continue;
    const float maxDiff = ClampScoreDiffMod(_aiDiff.*tier.tolerance, _userDiff.*tier.toleranceMod);
    // An empty list gives kNoCell, which no cell index can equal, and the next tier gets its turn.
    const int cell = Extensions::GetRandom<int>(tier.find(_board->LineBoard(), _crosses, maxDiff), kNoCell);
    if (cell != kNoCell) return _board->PlayerPlay(cell, _crosses);
  }
  Log::Info("Failed to play anything, fallbacking to random");
  // Reached when each tier was either overlooked or had no cell.
  return _board->PlayRandomMove(_crosses);
}

float TTTAI::ClampBlunder(float aiBlunder, float userBlunder) {
  // A product of 120 becomes 95, and a modifier of 0 still leaves 1.
  return std::clamp(aiBlunder * userBlunder, 1.f, 95.f);
}

float TTTAI::ClampScoreDiffMod(float aiScoreDiffMod, float userScoreDiffMod) {
  return std::clamp(aiScoreDiffMod * userScoreDiffMod, 0.f, 4.f);
}

// A chance of 30 passes for rolls above 30, about seven times in ten.
bool TTTAI::IsNotBlunder(float chance) { return chance < GameRandom().Range(0.f, 100.f); }

}  // namespace qm::Noughtix
