#pragma once

namespace qm {

// The kinds of match. The numbers are stored in the campaign configuration.

// Who the opponent is.
enum class GameMode { AI = 0, Human = 1, OnlineHuman = 2, OnlineAI = 3 };

// The size of a tic-tac-toe board.
enum class BasicGameMode { _3x3 = 0, _6x6 = 1, _9x9 = 2, _11x11 = 3 };

enum class DifficultyLevel { Easy = 0, Medium = 1, Hard = 2 };

// The variant of a campaign match: plain, with timed turns, or opened by a random move.
enum class TTTGameplayMode { Normal = 0, Time = 1, RandomMoveStart = 2 };

}  // namespace qm
