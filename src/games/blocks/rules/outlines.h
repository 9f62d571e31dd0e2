#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "games/blocks/rules/blocks_level_data.h"

// Traces the borders of the region that a level's pieces cover. The walk runs on the lattice of cell corners:
// cell (r, c) lies between the corners (r, c) and (r + 1, c + 1).
namespace qm::blocks {

enum class Direction { None = -1, DIRECTION_LEFT = 1, DIRECTION_BOTTOM, DIRECTION_RIGHT, DIRECTION_TOP };

// The offset of one step.
Cell Step(Direction direction);

// Points measured from the board's lower-left corner. A closed outline repeats its first point at its end.
using Outline = std::vector<glm::vec2>;

// Every border of the board: the outer one first, then those of holes and of separate parts.
std::vector<Outline> getSelectColliderPos1(const Grid& grid, float cellWidth);

// Whether the edge that leaves `corner` has a piece cell on exactly one side.
bool canGoRight(const Grid& grid, Cell corner);
bool canGoUp(const Grid& grid, Cell corner);
bool canGoLeft(const Grid& grid, Cell corner);
bool canGoBottom(const Grid& grid, Cell corner);

// Extends `path` along the border from its last corner until it closes or can go no further.
void go(const Grid& grid, Direction last, std::vector<Cell>& path);

// Where two parts of the board touch diagonally the walk passes one corner twice; the second time it must not
// take the way it already took.
bool hasGone(const std::vector<Cell>& path, Cell candidate);

// A rougher tracer for authoring: follows the piece cells that lie on the rim, two corners to a cell.
Outline getSelectColliderPos(Grid grid, float cellWidth);
bool isCellOnEdge(const Grid& grid, Cell cell);

}  // namespace qm::blocks
