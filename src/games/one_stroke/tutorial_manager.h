#pragma once

#include "foundation/widgets/hand_tutorial.h"
#include "games/one_stroke/board/node_view.h"

namespace qm::one_stroke {

// Leads the player through the very first level: the hand points at one node of the solution after another,
// and no other node may be touched.
class OneStrokeTutorialManager {
 public:
  explicit OneStrokeTutorialManager(Ref<HandTutorial> hand) : _hand(hand) {}

  void Init(bool isTutorial);
  bool IsTutorial() const { return _isTutorial; }
  bool IsRightNode(int nodeIndex) const { return nodeIndex == _rightNode; }
  // The hand appears at the first node it is given, and glides to the later ones.
  void OnNextTutorial(const NodeView& node);
  void OnCompleteTutorial() { _hand->OnCompleteTutorial(); }

 private:
  Ref<HandTutorial> _hand;
  bool _isTutorial = false;
  int _rightNode = kNoNode;
};

}  // namespace qm::one_stroke
