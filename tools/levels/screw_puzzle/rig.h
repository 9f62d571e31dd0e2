#pragma once

#include <filesystem>
#include <memory>

#include "levels/screw_puzzle/player.h"

namespace qm::levels::screws {

using ScrewPuzzle::LevelData;

// A table that counts its explosions.
class RigTable : public Table {
 public:
  void OnBoardBlasted(const ScrewPuzzle::Board& /*board*/, Vec2 /*bomb*/) override { ++blasted; }

  int blasted = 0;
};

// The bare engine with a table in it, on which levels are tried out. One at a time in a process.
class Rig {
 public:
  Rig();
  ~Rig();

  // Sets the level up afresh, which ends the previous player's game.
  Player Start(const LevelData& level, Pace pace);

  const RigTable& CurrentTable() const { return *_table; }

  // The share of games that random legal moves win.
  float RandomWinRate(const LevelData& level, int games, uint64_t seed);

 private:
  std::filesystem::path _dataFolder;
  std::unique_ptr<Driver> _driver;
  Ref<RigTable> _table;
};

}  // namespace qm::levels::screws
