#pragma once

#include "drive/driver.h"
#include "games/connect/flow_game_controller.h"

// Plays Connect by pointer events, for tests and benchmarks.
namespace qm::connect {

inline FlowGameController& Game() { return *FlowGameController::Instance(); }
inline Vec2 PointOf(VertexId id) { return Game().board().Cell(id).WorldPosition(); }

inline void Draw(Driver& driver, const Graph::Path& cells) {
  driver.Down(PointOf(cells.front()));
  for (size_t i = 1; i < cells.size(); ++i) driver.Move(PointOf(cells[i]));
  driver.Up(PointOf(cells.back()));
}

}  // namespace qm::connect
