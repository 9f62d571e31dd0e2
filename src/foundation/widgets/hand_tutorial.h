#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qm {

// The pointing hand of the tutorials (theme::Hand builds one). Points are in the world unless said otherwise.
class HandTutorial : public Component {
 public:
  // Glides from where it is, ending any glide in progress.
  void OnMove(Vec2 destination, float duration);
  // Shows the hand at `from` first.
  void OnMove(Vec2 from, Vec2 to, float duration);
  void KillMove() { _onMove.Stop(); }
  // To a position in its parent.
  void OnMoveRectTransform(Vec2 destination, float duration) { TweenPosition(*this, destination, duration); }

  // A routine that follows the points from `startIndex` on, at `speed` world units a second.
  Routine DoMove(int startIndex, std::vector<Vec2> array, float speed);

  void OnCompleteTutorial() { SetActive(false); }

 private:
  Tween _onMove;
};

}  // namespace qm
