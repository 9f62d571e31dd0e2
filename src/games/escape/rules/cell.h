#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qm::escape {

// A place on the board, or a move from one place to another. Row 0 is the top, column 0 the left.
struct Cell {
  int row = 0;
  int column = 0;

  // The number of cells that a move along one axis slides.
  int steps() const { return std::abs(row) + std::abs(column); }

  constexpr Cell operator+(Cell other) const { return {row + other.row, column + other.column}; }
  constexpr Cell operator-(Cell other) const { return {row - other.row, column - other.column}; }
  constexpr Cell operator*(int factor) const { return {row * factor, column * factor}; }
  bool operator==(const Cell&) const = default;
};

namespace Vector2Imp {
inline constexpr Cell Right{0, 1};
inline constexpr Cell Left{0, -1};
inline constexpr Cell Up{-1, 0};
inline constexpr Cell Down{1, 0};
}  // namespace Vector2Imp

// The way from the pointer's fractions of a cell to the board's whole ones, and two list helpers.
namespace ExtentionUm {

// Halves go to the even neighbour; what no int can hold gives the smallest int.
inline int roundToInt(float value) {
  constexpr int kSmallest = std::numeric_limits<int>::min();
  const double rounded = std::nearbyint(double{value});
  return std::abs(rounded) < -double{kSmallest} ? static_cast<int>(rounded) : kSmallest;
}

// The row and the column of a position given as (row, column).
inline int getIntX(glm::vec2 position) { return roundToInt(position.x); }
inline int getIntY(glm::vec2 position) { return roundToInt(position.y); }

bool deepEqual(const auto& grid, const auto& other) { return std::ranges::equal(grid, other); }

bool isIntersectWith(const auto& list, const auto& other) {
  return std::ranges::find_first_of(list, other) != std::ranges::end(list);
}

}  // namespace ExtentionUm
}  // namespace qm::escape
