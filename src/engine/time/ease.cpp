/*
 * Turns linear progress into eased progress by handing it to the matching GLM function. The ends
 * are settled first and the in-out bounce is put together here from its two halves.
 */
#include "engine/time/ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace qm {

float Evaluate(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Answering the ends here keeps them exact whatever rounding the formulas have, and keeps GLM
  // within the range of 0 to 1 that it asserts.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart: return glm::quarticEaseIn(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::InOutQuart: return glm::quarticEaseInOut(t);
    case Ease::InQuint: return glm::quinticEaseIn(t);
    case Ease::OutQuint: return glm::quinticEaseOut(t);
    case Ease::InOutQuint: return glm::quinticEaseInOut(t);
    case Ease::InExpo: return glm::exponentialEaseIn(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
    case Ease::InCirc: return glm::circularEaseIn(t);
    case Ease::OutCirc: return glm::circularEaseOut(t);
    case Ease::InOutCirc: return glm::circularEaseInOut(t);
    case Ease::InElastic: return glm::elasticEaseIn(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::InOutElastic: return glm::elasticEaseInOut(t);
    // The back eases leave the range of 0 to 1 on their way, so callers must bear values outside
    // it.
    case Ease::InBack: return glm::backEaseIn(t, kOvershoot);
    case Ease::OutBack: return glm::backEaseOut(t, kOvershoot);
    case Ease::InOutBack: return glm::backEaseInOut(t, kOvershoot);
    case Ease::InBounce: return glm::bounceEaseIn(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    // GLM's own in-out bounce jumps in the middle.
    case Ease::InOutBounce:
      // Each half runs a whole bounce at half height: 0.25 gives half of bounceEaseIn(0.5), and
      // 0.75 gives half of 1 + bounceEaseOut(0.5). Both halves come to 0.5 in the middle, so they
      // join.
      return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
  }
  // Reached only by a value that is none of the enumerators, which then counts as linear.
  return t;
}

}  // namespace qm
