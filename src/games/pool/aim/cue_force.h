#pragma once

#include "games/pool/game_play.h"

namespace qm::pool {

// The power slider. Pulling it down draws the cue back and letting go shoots. The pull counts from where the
// finger came down, so a stray tap plays no shot.
class PECueForce : public Component, public PointerHandler, public DragHandler {
 public:
  // `slider` runs downwards and takes no pointers of its own.
  PECueForce(const Ref<Slider>& slider, PEGamePlay& gamePlay);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnValueChanged(const Slider& slider);
  // Runs the slider back to 0.
  void ResetAction();

  bool enable() const { return _enable; }
  void SetEnable(bool enable);
  // These place and fade the slider at once, and do nothing when asked to animate.
  void Show(bool animate) { Action(_startPosition.x, 1, 0, animate); }
  void Hide(bool animate) { Action(_startPosition.x - Size().x / 100, 0, 0, animate); }
  void Action(float x, float alpha, float duration, bool animate);

  // A finger is on it.
  bool Pulling() const { return _finger.has_value(); }

  Ref<PECue> cue;
  Ref<PERotate> rotate;
  Ref<PEGamePlay> gamePlay;
  // Of the slider's way back, in power a second.
  float speed = 1;
  // The cue ball's speed at full power.
  float force = 1;

 protected:
  void Update() override;

 private:
  void OnStruck(float power);

  Ref<Slider> _slider;
  Vec2 _startPosition;
  bool _disableValueChanged = true;
  float _value = 0;
  bool _enable = true;
  std::optional<int> _finger;
  bool _striking = false;
  Tween _runBack;
};

}  // namespace qm::pool
