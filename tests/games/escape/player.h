#pragma once

#include "drive/driver.h"
#include "games/escape/game_controller.h"
#include "games/escape/rules/solver.h"

// Plays the Escape scene by dragging, for the tests and the benchmarks.
namespace qm::escape {

inline UmGameController& Game() { return *UmGameController::Instance(); }

inline Vec2 Grip(int blockId) { return Game().WorldPositionOf(Game().Level().getBlockById(blockId)->first); }

// The world vector of that many rows down and columns right.
inline Vec2 Across(float rows, float columns) {
  const Vec2 diagonal = Game().WorldPositionOf({1, 1}) - Game().WorldPositionOf({0, 0});
  return diagonal * Vec2(columns, rows);
}

inline void DragBlock(Driver& driver, int blockId, float rows, float columns) {
  driver.Drag(Grip(blockId), Grip(blockId) + Across(rows, columns), 2);
  driver.Step(5);
}

inline void DragTo(Driver& driver, const Block& goal) {
  driver.Drag(Grip(goal.ID), Game().WorldPositionOf(goal.first), 2);
  driver.Step(5);
}

inline void LeaveByTheExit(Driver& driver) { DragBlock(driver, Game().Level().target().ID, 0, 0.5f); }

inline void Solve(Driver& driver) {
  const std::vector<Board> path = UmSolver(Game().Level()).sovle();
  for (size_t i = 1; i < path.size(); ++i) DragTo(driver, MovedBlock(path[i - 1], path[i]));
  LeaveByTheExit(driver);
}

}  // namespace qm::escape
