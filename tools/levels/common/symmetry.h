#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace qm::levels {

// The ways of laying a square on itself: four turns, each with and without a mirror. 0 changes nothing.
// Generators use them to tell a new level from an old one seen from another side.
inline constexpr int kSymmetryCount = 8;

// Where `symmetry` takes the cell (row, column) of a grid with `side` cells a side.
constexpr std::pair<int, int> MapCell(int symmetry, int side, int row, int column) {
  if (symmetry & 1) column = side - 1 - column;
  if (symmetry & 2) row = side - 1 - row;
  if (symmetry & 4) std::swap(row, column);
  return {row, column};
}

// The same for a row-major cell index.
constexpr int MapIndex(int symmetry, int side, int index) {
  const auto [row, column] = MapCell(symmetry, side, index / side, index % side);
  return row * side + column;
}

// The least of `describe(symmetry)` over all symmetries: equal for levels that are turns or mirrors of one
// another, so it can go in a set of the levels already taken.
auto LeastOverSymmetries(const auto& describe) {
  auto least = describe(0);
  for (int symmetry = 1; symmetry < kSymmetryCount; ++symmetry) least = std::min(least, describe(symmetry));
  return least;
}

// That key for a row-major grid of region numbers. Which positive number a region has does not matter;
// cells of zero or less keep their value.
std::vector<int> RegionGridKey(const std::vector<int>& cells, int side);

}  // namespace qm::levels
