#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/time/ease.h"

namespace qm {

namespace detail {
struct TweenState;
}

enum class LoopMode {
  Restart,
  Yoyo,         // every second loop runs backwards
  Incremental,  // every loop goes on from where the last one ended
};

// A handle to a running change of some value; the Tween… functions of SceneItem make them. Dropping the
// handle does not stop the tween, and a handle to a finished one is harmless.
//
// A tween reads its start value when its delay is over, runs out-quad in game time unless told otherwise,
// goes on while its objects are inactive, and dies without completing when its owner or target is destroyed.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<detail::TweenState>& state) : _state(state) {}

  Tween Ease(qm::Ease ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  // A yoyo there and back is two loops.
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  // Runs in real time, whatever the time scale.
  Tween Unscaled() const;
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // For a sequence (SceneItem::Sequence), which takes over the freshly made tweens given to it.
  Tween Append(const Tween& step) const;
  // Alongside the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool Running() const;
  // Leaves the value where it is and runs no callback.
  void Stop() const;
  // Jumps to the end and runs the completion; a tween that loops for ever just stops.
  void Complete() const;

 private:
  std::weak_ptr<detail::TweenState> _state;
};

}  // namespace qm
