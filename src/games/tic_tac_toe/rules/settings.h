#pragma once

namespace qm::Noughtix {

struct GameSettings {
  int BoardWidth = 3;
  int WinningLength = 3;
};

// One level of the AI. For each tier of its thinking: the chance in percent that it overlooks the tier
// (1 to 95 count), and how many ranking points below the best a cell may be and still be picked (0 to 4).
struct AIDifficultySettings {
  float WinAttackBlunder = 0;
  float WinDefendBlunder = 0;
  float DangerAttackBlunder = 0;
  float DangerDefendBlunder = 0;
  float ExpansionAttackBlunder = 0;
  float ExpansionDefendBlunder = 0;
  float BasicMoveBlunder = 0;
  float WinAttackMaxScoreDiff = 0;
  float WinDefendMaxScoreDiff = 0;
  float DangerAttackMaxScoreDiff = 0;
  float DangerDefendMaxScoreDiff = 0;
  float ExpansionAttackMaxScoreDiff = 0;
  float ExpansionDefendMaxScoreDiff = 0;
  float BasicMoveMaxScoreDiff = 0;
};

// Factors on the numbers of a level.
struct UserAIDifficultySettings {
  void ChangeAllBlunders(float mod) {
    WinAttackBlunderMod = WinDefendBlunderMod = DangerAttackBlunderMod = DangerDefendBlunderMod = mod;
    ExpansionAttackBlunderMod = ExpansionDefendBlunderMod = BasicMoveBlunderMod = mod;
  }

  void ChangeAllScoreDiffs(float mod) {
    WinAttackMaxScoreDiffMod = WinDefendMaxScoreDiffMod = mod;
    DangerAttackMaxScoreDiffMod = DangerDefendMaxScoreDiffMod = mod;
    ExpansionAttackMaxScoreDiffMod = ExpansionDefendMaxScoreDiffMod = BasicMoveMaxScoreDiffMod = mod;
  }

  float WinAttackBlunderMod = 1;
  float WinDefendBlunderMod = 1;
  float DangerAttackBlunderMod = 1;
  float DangerDefendBlunderMod = 1;
  float ExpansionAttackBlunderMod = 1;
  float ExpansionDefendBlunderMod = 1;
  float BasicMoveBlunderMod = 1;
  float WinAttackMaxScoreDiffMod = 1;
  float WinDefendMaxScoreDiffMod = 1;
  float DangerAttackMaxScoreDiffMod = 1;
  float DangerDefendMaxScoreDiffMod = 1;
  float ExpansionAttackMaxScoreDiffMod = 1;
  float ExpansionDefendMaxScoreDiffMod = 1;
  float BasicMoveMaxScoreDiffMod = 1;
};

inline constexpr GameSettings k3x3{3, 3};
inline constexpr GameSettings k6x6{6, 4};
inline constexpr GameSettings k9x9{9, 5};
inline constexpr GameSettings k11x11{11, 5};

// Tuned by self-play (`quillmarsh-levels tic-tac-toe self-play`). Even the easy level nearly always finishes
// its own row: an opponent that misses that looks broken, while one that misses a threat looks human.
// Tiers, left to right: win, stop a win, threaten, stop a threat, extend, contain, any used line.
// clang-format off
inline constexpr AIDifficultySettings kEasy{   8, 35, 45, 60, 35, 35, 20,   1, 1, 2, 2, 4, 4, 2};
inline constexpr AIDifficultySettings kMedium{ 2,  8, 20, 25, 20, 15,  5,   0, 0, 1, 1, 2, 2, 1};
inline constexpr AIDifficultySettings kHard{   0,  0,  0,  0,  0,  0,  0,   0, 0, 0, 0, 0, 0, 0};
// clang-format on

}  // namespace qm::Noughtix
