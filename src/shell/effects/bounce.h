#pragma once

#include "engine/engine.h"

namespace qm {

// Livens up a dot or a node: it pops in when its level starts, and swells for a moment when it is touched.
class Bounce : public Component {
 public:
  // The time within which all the pieces of a level should have begun to appear.
  static constexpr float kRippleSeconds = 0.25f;

  // `turn` is its place in the ripple, from 0 to 1.
  void PopIn(float turn) {
    SetScale(0);
    _scaling = TweenScale(*this, 1, kSeconds).Ease(Ease::OutBack).Delay(turn * kRippleSeconds);
  }

  void Bump() {
    _scaling.Stop();
    SetScale(1);
    _scaling = TweenScale(*this, kBumpScale, kSeconds / 2).Loops(2, LoopMode::Yoyo);
  }

 private:
  static constexpr float kSeconds = 0.28f;
  static constexpr float kBumpScale = 1.25f;

  Tween _scaling;
};

}  // namespace qm
