/*
 * Steers the tutorial hand by its own active state: Init hides it, so the next node gets it placed
 * at once instead of gliding from an old spot.
 */
#include "games/one_stroke/tutorial_manager.h"

namespace qm::one_stroke {

void OneStrokeTutorialManager::Init(bool isTutorial) {
  _isTutorial = isTutorial;
  _hand->KillMove();
  _hand->SetActive(false);
}

void OneStrokeTutorialManager::OnNextTutorial(const NodeView& node) {
  constexpr float kGlideSeconds = 0.3f;
  _rightNode = node.nodeIndex();
  if (_hand->ActiveSelf()) {
    _hand->OnMove(node.WorldPosition(), kGlideSeconds);
  } else {
    _hand->SetActive(true);
    _hand->SetWorldPosition(node.WorldPosition());
  }
}

}  // namespace qm::one_stroke
