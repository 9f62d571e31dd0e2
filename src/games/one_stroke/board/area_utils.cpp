/*
 * Works out where the nodes of the square grid stand and where the parallel lines between two of
 * them run, both in the coordinates of the area given to the constructor.
 */
#include "games/one_stroke/board/area_utils.h"

namespace qm::one_stroke {

Vec2 OneStrokeAreaUtils::getNodePosition(int nodeIndex) const {
  const Vec2 gridPoint(nodeIndex % NODE_COUNT, nodeIndex / NODE_COUNT);
  // Indices run along a row first, so NODE_COUNT + 1 is column 1 of row 1. One step is a node and
  // its gap, 1.5 node widths.
  return getGameAreaStartPos() + gridPoint * getNodeWidth() * (1 + NODE_PADDING);
}

std::vector<std::array<Vec2, 2>> OneStrokeAreaUtils::getLinePointsForTwoNodes(int nodeIndex1, int nodeIndex2,
                                                                              int lineCount) const {
  const Vec2 from = getNodePosition(nodeIndex1), to = getNodePosition(nodeIndex2);
  // At right angles to the connection; swapping the two nodes flips it, and the lines then come in
  // the opposite order.
  const Vec2 outermost = Normalized({to.y - from.y, from.x - to.x}) * getMaxLineRenderPointDeta();
  std::vector<std::array<Vec2, 2>> lines;
  for (int i = 0; i < lineCount; ++i) {
    // Three lines get the factors 1, 0 and -1. A single line runs through the middle and must skip
    // the formula, which would divide by zero.
    const Vec2 offset = lineCount == 1 ? Vec2(0) : outermost * (1 - 2.0f * i / (lineCount - 1));
    lines.push_back({from + offset, to + offset});
  }
  return lines;
}

}  // namespace qm::one_stroke
