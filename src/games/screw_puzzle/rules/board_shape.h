#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "games/screw_puzzle/rules/level_data.h"

namespace qm::ScrewPuzzle {

// The board templates, in the order of LevelConvert::boards.
enum class BoardType { Tile, ShortBar, Bar, Plate, Disc, Square, LongBar, Beam, L, Triangle, U, V, W };

using Polygon = std::vector<glm::vec2>;

// The geometry of a board: every point within `radius` of a core, which is a point, a bent line or a convex
// polygon. Collider and picture are both derived from it, so they cannot disagree.
struct BoardShape {
  Polygon core;
  bool solid = false;  // The core is a counter-clockwise polygon, not a line.
  float radius = 0;

  // A template at a level's scale. The core is stretched and corners stay round; a board gets thinner when
  // it is shrunk, but never thicker. A negative scale mirrors it.
  static BoardShape Of(BoardType type, glm::vec2 scale = {1, 1});

  // The shape of a level's board where it starts, in world space.
  static BoardShape Placed(const BoardData& board);

  BoardShape Moved(glm::vec2 position, float degrees) const;

  // The mean of the core's points: about where it balances.
  glm::vec2 Middle() const;

  // From the edge: negative inside (exact down to the core).
  float Distance(glm::vec2 point) const;

  // The edge, counter-clockwise.
  Polygon Outline() const;

  // Convex polygons that, with a circle of `radius` round each core point, make up the shape.
  std::vector<Polygon> ConvexParts() const;
};

inline glm::vec2 LeftOf(glm::vec2 direction) { return {-direction.y, direction.x}; }
glm::vec2 Turned(glm::vec2 vector, float degrees);

}  // namespace qm::ScrewPuzzle
