#pragma once

#include "foundation/widgets/hand_tutorial.h"

namespace qm::one_stroke {

// Leads the player through the very first level: the hand points at one node of the solution after another.
class OneStrokeTutorialManager {
 public:
  explicit OneStrokeTutorialManager(Ref<HandTutorial> hand) : _hand(hand) {}

  void Init(bool isTutorial);
  bool IsTutorial() const { return _isTutorial; }
  // The hand appears at the first node it is given, and glides to the later ones.
  void OnNextTutorial(const SceneItem& node);
  void OnCompleteTutorial() { _hand->OnCompleteTutorial(); }

 private:
  Ref<HandTutorial> _hand;
  bool _isTutorial = false;
};

}  // namespace qm::one_stroke
