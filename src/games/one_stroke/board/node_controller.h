#pragma once

#include "games/one_stroke/board/node_view.h"
#include "shell/effects/bounce.h"

namespace qm::one_stroke {

// A node of the figure in play. It reports a finger that comes down on it or slides onto it.
class OneStrokeNodeController : public NodeView {
 public:
  OneStrokeNodeController(const OneStrokeAreaUtils& area, const OneStrokeNode& node);

  void setNode(const OneStrokeNode& node);
  const OneStrokeNode& getNode() const { return _node; }
  void setAsStartNode(bool startNode);
  Bounce& bounce() const { return *_bounce; }

  void OnPointerEnter(const PointerEvent& /*event*/) override { Entered(nodeIndex()); }

  Event<int> Entered;

 private:
  OneStrokeNode _node;  // As it was when the level began.
  Ref<Bounce> _bounce;
};

}  // namespace qm::one_stroke
