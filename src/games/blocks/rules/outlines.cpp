/*
 * Turns the area covered by pieces into outlines, in two independent ways. getSelectColliderPos1
 * collects border corners as seeds, lets `go` walk a loop from the first one, removes the corners
 * it passed and repeats until no seed is left. getSelectColliderPos instead marks the rim cells in
 * its own copy of the grid and steps from cell to cell. Both pick their next step from kWays, so
 * its order decides the direction of the walk.
 */
#include "games/blocks/rules/outlines.h"

#include <algorithm>
#include <array>

namespace qm::blocks {
namespace {

using enum Direction;

// The marks of the rim tracer.
constexpr int statusEdge = -1000;
// Set on a rim cell once it is visited; being different from statusEdge, it keeps the tracer from
// entering that cell again.
constexpr int statusSelected = -1001;

// A way to go, in the order in which both tracers try them; that order makes them run counter-clockwise.
struct Way {
  Direction direction;
  Direction opposite;
  bool (*isBorder)(const Grid&, Cell);
  std::array<Cell, 2> outerSide;  // Of a cell that is entered this way.
};
constexpr std::array<Way, 4> kWays{{
    {DIRECTION_RIGHT, DIRECTION_LEFT, canGoRight, {{{0, 0}, {0, 1}}}},
    {DIRECTION_TOP, DIRECTION_BOTTOM, canGoUp, {{{0, 1}, {1, 1}}}},
    {DIRECTION_LEFT, DIRECTION_RIGHT, canGoLeft, {{{1, 1}, {1, 0}}}},
    {DIRECTION_BOTTOM, DIRECTION_TOP, canGoBottom, {{{1, 0}, {0, 0}}}},
}};

bool IsPieceCell(const Grid& grid, Cell cell) { return StatusAt(grid, cell) >= STATUS_TAKED_START; }

// Columns run along x and rows along y: corner (2, 5) at width 10 becomes the point (50, 20).
glm::vec2 PointOf(Cell corner, float cellWidth) { return glm::vec2(corner.column, corner.row) * cellWidth; }

// The ends of all border edges but those on the board's top and right lines. Every loop has some.
std::vector<Cell> Seeds(const Grid& grid) {
  std::vector<Cell> seeds;
  const auto addEdge = [&](Cell from, Direction direction) {
    for (Cell end : {from, from + Step(direction)}) {
      if (std::ranges::find(seeds, end) == seeds.end()) seeds.push_back(end);
    }
  };
  for (int row = 0; row < std::ssize(grid); ++row) {
    for (int column = 0; column < std::ssize(grid); ++column) {
      if (canGoRight(grid, {row, column})) addEdge({row, column}, DIRECTION_RIGHT);
      if (canGoUp(grid, {row, column})) addEdge({row, column}, DIRECTION_TOP);
    }
  }
  return seeds;
}

// Starts as if the first cell had been entered going right, so its lower side comes first. It ends
// when no neighbour is an unvisited rim cell, and does not repeat the first point.
Outline findEdgeCollider(Grid& marked, Cell cell, float cellWidth) {
  Outline outline;
  for (auto way = kWays.begin();;) {
    marked[cell.row][cell.column] = statusSelected;
    for (Cell corner : way->outerSide) outline.push_back(PointOf(cell + corner, cellWidth));
    way = std::ranges::find_if(
        kWays, [&](const Way& next) { return StatusAt(marked, cell + Step(next.direction)) == statusEdge; });
    if (way == kWays.end()) return outline;
    cell = cell + Step(way->direction);
  }
}

}  // namespace

Cell Step(Direction direction) {
  switch (direction) {
    case DIRECTION_LEFT: return {0, -1};
    case DIRECTION_BOTTOM: return {-1, 0};
    case DIRECTION_RIGHT: return {0, 1};
    case DIRECTION_TOP: return {1, 0};
    case None: break;
  }
  return {};
}

// The edge to the right of corner (r, c) lies between cell (r, c) above and (r - 1, c) below.
// Cells outside the grid count as holes, so the board's own sides can be borders too.
bool canGoRight(const Grid& grid, Cell corner) {
  return IsPieceCell(grid, corner) != IsPieceCell(grid, corner + Step(DIRECTION_BOTTOM));
}

bool canGoUp(const Grid& grid, Cell corner) {
  return IsPieceCell(grid, corner) != IsPieceCell(grid, corner + Step(DIRECTION_LEFT));
}

bool canGoLeft(const Grid& grid, Cell corner) { return canGoRight(grid, corner + Step(DIRECTION_LEFT)); }

bool canGoBottom(const Grid& grid, Cell corner) { return canGoUp(grid, corner + Step(DIRECTION_BOTTOM)); }

bool hasGone(const std::vector<Cell>& path, Cell candidate) {
  // Take cells (0,0) and (1,1) alone. The walk first leaves corner (1,1) to the right; on its
  // return from above, (1,2) is already in the path and is refused, so it goes left and closes the
  // loop.
  return std::ranges::count(path, candidate) > 0 && std::ranges::count(path, path.back()) > 1;
}

void go(const Grid& grid, Direction last, std::vector<Cell>& path) {
  // The test comes after the step because a path of one corner would already count as closed.
  do {
    const Cell here = path.back();
    const auto way = std::ranges::find_if(kWays, [&](const Way& next) {
      return last != next.opposite && next.isBorder(grid, here) &&
             !hasGone(path, here + Step(next.direction));
    });
    if (way == kWays.end()) return;
    last = way->direction;
    path.push_back(here + Step(last));
  } while (path.back() != path.front());
}

std::vector<Outline> getSelectColliderPos1(const Grid& grid, float cellWidth) {
  std::vector<Outline> outlines;
  for (std::vector<Cell> seeds = Seeds(grid); !seeds.empty();) {
    std::vector<Cell> path{seeds.front()};
    go(grid, None, path);
    Outline& outline = outlines.emplace_back();
    for (Cell corner : path) {
      outline.push_back(PointOf(corner, cellWidth));
      // The path contains at least the seed it began with, so the list shrinks each round and the
      // loop ends.
      std::erase(seeds, corner);
    }
  }
  return outlines;
}

// Diagonal neighbours count as well. At an inner corner they keep the rim joined side to side, and
// the tracer takes no diagonal steps.
bool isCellOnEdge(const Grid& grid, Cell cell) {
  for (int rows : {-1, 0, 1}) {
    for (int columns : {-1, 0, 1}) {
      if (!IsPieceCell(grid, cell + Cell{rows, columns})) return true;
    }
  }
  return false;
}

Outline getSelectColliderPos(Grid grid, float cellWidth) {
  std::vector<Cell> rim = PieceCells(grid);
  std::erase_if(rim, [&](Cell cell) { return !isCellOnEdge(grid, cell); });
  if (rim.empty()) return {};
  // Marking waits until the whole rim is known, since a marked cell no longer reads as a piece
  // cell and would make its neighbours look like rim.
  for (Cell cell : rim) grid[cell.row][cell.column] = statusEdge;
  return findEdgeCollider(grid, rim.front(), cellWidth);
}

}  // namespace qm::blocks
