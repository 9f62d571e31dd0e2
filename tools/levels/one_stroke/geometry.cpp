/*
 * Measures lines and nodes as points on the grid. The pair functions work on spans between node
 * positions, and the two checks at the end apply them to whole figures.
 */
#include "levels/one_stroke/geometry.h"

namespace qm::one_stroke {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float DistanceToLine(glm::vec2 point, PairKey pair) {
  const glm::vec2 span = SpanOf(pair), offset = point - PointOf(pair.first);
  // Clamping makes a point beyond an end measure to that end. The pair needs two different nodes,
  // or this divides by zero.
  return glm::length(offset - span * std::clamp(glm::dot(offset, span) / glm::dot(span, span), 0.0f, 1.0f));
}

bool Grazes(PairKey pair, int node) {
  return node != pair.first && node != pair.second && DistanceToLine(PointOf(node), pair) < kClearance;
}

std::optional<glm::vec2> Crossing(PairKey a, PairKey b) {
  const float area = Cross(SpanOf(a), SpanOf(b));
  // Parallel lines have no crossing, even when they overlap.
  if (area == 0) return std::nullopt;
  const glm::vec2 offset = PointOf(b.first) - PointOf(a.first);
  const float alongA = Cross(offset, SpanOf(b)) / area, alongB = Cross(offset, SpanOf(a)) / area;
  if (alongA <= 0 || alongA >= 1 || alongB <= 0 || alongB >= 1) return std::nullopt;
  return PointOf(a.first) + SpanOf(a) * alongA;
}

float AngleBetween(PairKey a, PairKey b) {
  float cosine = glm::dot(glm::normalize(SpanOf(a)), glm::normalize(SpanOf(b)));
  // One span runs into the shared node and the other out of it: two level lines end to end have
  // cosine 1, which must become -1 for 180 degrees.
  if (a.first == b.second || a.second == b.first) {
    cosine = -cosine;
  } else if (a.first != b.first && a.second != b.second) {
    cosine = std::abs(cosine);
  }
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

bool IsClear(const Sketch& sketch) {
  for (const int node : sketch.Nodes()) {
    for (const auto& [pair, count] : sketch.lines) {
      if (Grazes(pair, node)) return false;
    }
  }
  return true;
}

bool FillsBoard(const std::vector<int>& nodes) {
  constexpr float kLast = kGridSide - 1;
  glm::vec2 low(kLast), high(0);
  for (const int node : nodes) {
    low = glm::min(low, PointOf(node));
    high = glm::max(high, PointOf(node));
  }
  // offCentre is twice the real offset, so 1 means half a step. Without nodes the size is negative
  // and the check fails.
  const glm::vec2 size = high - low, offCentre = glm::abs(low + high - kLast);
  return std::max(size.x, size.y) == kLast && std::min(size.x, size.y) >= kLast - 2 &&
         std::max(offCentre.x, offCentre.y) <= 1;
}

}  // namespace qm::one_stroke
