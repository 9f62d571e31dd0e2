#pragma once

#include "engine/engine.h"

namespace qm::Noughtix {

// A button that shrinks under the finger and springs back past its size on release. Dragging well off it
// gives the press up. It is dimmed while it is not interactable.
class JuicyButton : public Component, public PointerHandler, public DragHandler {
 public:
  // A listener lasts as long as its owner.
  void AddListener(const Tracked& owner, Action action) { clicked.Subscribe(owner, std::move(action)); }
  void RemoveListener(const Tracked& owner) { clicked.Unsubscribe(owner); }
  void RemoveAllListeners() { clicked.Clear(); }
  void StopAllAnimations() { _animation = Animation::None; }
  // A button has no sound of its own besides the tap of its release.
  void PlaySound() {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  bool Interactable = true;
  float minPercent = 0.8f;
  float speed = 9;
  // How far beyond its edge the finger may stray, in canvas units.
  float cancelDistance = 40;
  float sinScale = 1.2f;
  float disableAlpha = 0.5f;
  Event<> clicked;

 protected:
  void OnCreate() override { _originalScale = Scale(); }
  void OnEnable() override { _pressed = false; }
  void OnDisable() override;
  void Update() override;

 private:
  enum class Animation { None, Shrink, Grow };

  static double GetTime() { return Time::Now(); }
  float GetAsin(float t) const { return std::asin(std::min(t / sinScale, 1.0f)); }
  float SinFunc(float t) const { return std::sin(t) * sinScale; }
  void Start(Animation animation);

  Vec2 _originalScale{1};
  bool _pressed = false;
  Animation _animation = Animation::None;
  float _startPercent = 1;
  double _startTime = 0;
};

}  // namespace qm::Noughtix
