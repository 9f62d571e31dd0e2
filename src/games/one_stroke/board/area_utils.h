#pragma once

#include "engine/engine.h"
#include "games/one_stroke/rules/node.h"

namespace qm::one_stroke {

// Places the grid in the largest square that a game area holds. The play board and the editor share it.
class OneStrokeAreaUtils {
 public:
  static constexpr int NODE_COUNT = kGridSide;
  // The width of a node's artwork at scale 1.
  static constexpr float CELL_ORI_WIDTH_PIXEL = 100;
  // The gap between neighbouring nodes, in node widths.
  static constexpr float NODE_PADDING = 0.5f;

  explicit OneStrokeAreaUtils(const Rect& gameArea) : _area(gameArea) {}

  float getGameAreaWidth() const { return std::min(_area.Width(), _area.Height()); }
  float getNodeWidth() const { return getGameAreaWidth() / (NODE_COUNT + NODE_PADDING * (NODE_COUNT - 1)); }
  float getNodeScale() const { return getNodeWidth() / CELL_ORI_WIDTH_PIXEL; }
  // How far the outermost of a pair's parallel lines lie from its middle.
  float getMaxLineRenderPointDeta() const { return getNodeWidth() / 8; }
  Vec2 getGameAreaStartPos() const { return _area.Center() - (getGameAreaWidth() - getNodeWidth()) / 2; }
  Vec2 getNodePosition(int nodeIndex) const;
  static Vec2 getScreenEdgeInWorld() { return Camera::View().max; }

  // The two ends of each of `lineCount` evenly spread parallel lines.
  std::vector<std::array<Vec2, 2>> getLinePointsForTwoNodes(int nodeIndex1, int nodeIndex2,
                                                            int lineCount) const;

 private:
  Rect _area;
};

}  // namespace qm::one_stroke
