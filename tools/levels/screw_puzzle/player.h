#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "games/screw_puzzle/table/table.h"
#include "platform/random.h"

namespace qm::levels::screws {

using ScrewPuzzle::Slot;
using ScrewPuzzle::Table;

// A nail goes from one slot to another; slots count from 0 in the order of the level's text.
struct Move {
  int from = 0;
  int to = 0;
};

using Moves = std::vector<Move>;

// As "3>10 4>3".
std::string WriteMoves(const Moves& moves);
Moves ReadMoves(const std::string& text);

// How long a player takes. Everyone lets loose boards land and waits for the slot to be in the clear.
struct Pace {
  // A hanging board that swings faster than this is waited for too.
  float toleratedSwing = 0;
  int pauseFrames = 0;
  // Up to this many more, drawn anew for each move.
  int hesitationFrames = 0;
  uint64_t seed = 0;

  // Two moves a second, straight through the swinging.
  static Pace Quick() { return {.toleratedSwing = 1000}; }
  // Lets everything come to rest, then thinks for three seconds.
  static Pace Slow() { return {.toleratedSwing = 0.3f, .pauseFrames = 180}; }
};

// Makes moves on a table at a certain pace. The composer proves levels with it, and the tests replay them.
class Player {
 public:
  // Does the move, and lets the frames pass that it takes.
  using Hand = std::function<void(Slot& from, Slot& to)>;

  Player(Driver& driver, Table& table, Pace pace, Hand hand);
  // One who taps the screen, for the real scene.
  static Player Tapping(Driver& driver, Table& table, Pace pace);

  // False when the move cannot be made, even after a wait.
  bool Make(Move move);
  // Stops at the win or at a move that cannot be made. Returns how many were made.
  int Play(const Moves& moves);
  // Makes random legal moves until the win, a dead end or the limit.
  void PlayAtRandom(Random& random, int maxMoves);

  int BoardsLeft() const { return static_cast<int>(_table->Boards().size()); }
  bool HasWon() const { return BoardsLeft() == 0; }
  // Whether the slot is free, and no board is so near that the nail would have to shove it.
  bool IsClear(int slot) const;
  // Steps until `condition` has held for `steady` frames on end; false after `limit` frames, or at the win.
  bool WaitFor(const std::function<bool()>& condition, int steady, int limit);

 private:
  bool IsCalm() const;
  void Watch();

  Driver& _driver;
  Ref<Table> _table;
  Pace _pace;
  Hand _hand;
  Random _random;
};

}  // namespace qm::levels::screws
