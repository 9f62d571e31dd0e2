#pragma once

#include <optional>

#include "games/tic_tac_toe/rules/settings.h"

namespace qm::levels::tic_tac_toe {

// A level of the AI, or nothing for a player who picks any free cell.
using Player = std::optional<Noughtix::AIDifficultySettings>;

// From the first player's side.
struct Tally {
  double ShareOfDecided() const { return static_cast<double>(wins) / (wins + losses); }

  int wins = 0;
  int losses = 0;
  int draws = 0;
};

// Plays matches from a fixed seed, the two players taking turns to open.
Tally SelfPlay(Noughtix::GameSettings board, const Player& first, const Player& second, int matches);

}  // namespace qm::levels::tic_tac_toe
