#pragma once

#include "games/one_stroke/board/node_view.h"

namespace qm::one_stroke {

// A node of the figure in play. It reports a finger that comes down on it or slides onto it.
class OneStrokeNodeController : public NodeView {
 public:
  OneStrokeNodeController(const OneStrokeAreaUtils& area, const OneStrokeNode& node);

  void setAsStartNode(bool startNode);
  void popIn(float delay);
  void bump();

  void OnPointerEnter(const PointerEvent& /*event*/) override { Entered(nodeIndex()); }

  Event<int> Entered;

 private:
  bool _isWormHole;
  bool _isTrigger;
  Tween _scaling;
};

}  // namespace qm::one_stroke
