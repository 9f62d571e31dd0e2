#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace qm {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// `t` is clamped to 0 to 1; both ends are exact.
float Evaluate(Ease ease, float t);

// A value over time, given by keys in rising order of time. It is level before the first and after the last.
template <class T>
class Keyframes {
 public:
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;  // of the stretch that leads to this key
  };

  Keyframes(T constant = {}) : keys{{0, constant}} {}
  Keyframes(std::initializer_list<Key> list) : keys(list) {}

  T operator()(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.empty() ? T{} : next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
  }

  std::vector<Key> keys;
};

// `Curve{{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0}}`
using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace qm
