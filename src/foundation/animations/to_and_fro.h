#pragma once

#include "engine/time/tween.h"

namespace qm {

// Makes a tween swing gently between its start and its end, for ever: a sway, a throb or a glow.
inline Tween ToAndFro(const Tween& tween) {
  return tween.Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
}

}  // namespace qm
