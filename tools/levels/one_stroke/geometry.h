#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "levels/one_stroke/sketch.h"

// Measures of a figure, in steps of the grid.
namespace qm::one_stroke {

// A node's touch area reaches about half a step, so a finger that follows a line at this distance misses it.
inline constexpr float kClearance = 0.8f;

inline glm::vec2 PointOf(int node) { return {node % kGridSide, node / kGridSide}; }
inline glm::vec2 MiddleOf(PairKey pair) { return (PointOf(pair.first) + PointOf(pair.second)) / 2.0f; }
inline glm::vec2 SpanOf(PairKey pair) { return PointOf(pair.second) - PointOf(pair.first); }

float DistanceToLine(glm::vec2 point, PairKey pair);
// Whether the pair's line passes over or close by `node`, which is not one of its ends.
bool Grazes(PairKey pair, int node);
// Where two lines without a common end cross.
std::optional<glm::vec2> Crossing(PairKey a, PairKey b);
// The angle between two lines in degrees: up to 180 at a common end, else up to 90.
float AngleBetween(PairKey a, PairKey b);

// No line grazes a node, which also rules out lines that overlap.
bool IsClear(const Sketch& sketch);
// Centred to within half a step, and reaching across most of the board.
bool FillsBoard(const std::vector<int>& nodes);

}  // namespace qm::one_stroke
