/*
 * Turns the aim by the angle the pointer sweeps about the ball. During an allowed drag, CanUpdate
 * takes the starting angles as the pointer leaves the dead zone, and UpdateLine adds the sweep to
 * them and refreshes the prediction. The prediction is a separate object, so MoveTo has to carry
 * it along with the aim.
 */
#include "games/pool/aim/rotate.h"

#include "platform/random.h"

namespace qm::pool {
namespace {

constexpr float kRandomSpread = 15;

}  // namespace

void PERotate::LateUpdate() {
  // Kept from the press for the whole drag, so a finger that slides off a button onto the table
  // does not turn the aim.
  if (Input::Pressed()) _pressedOnUi = Input::IsOverUi(Input::PointerScreen());
  // However a drag ends, the next one starts from fresh angles and does not make the aim jump.
  if (pause || uiIgnore || !enable || _pressedOnUi || !Input::Held()) {
    _canUpgrade = false;
    return;
  }
  if (!CanUpdate()) return;
  if (Input::Pressed()) SetVisible(true);
  UpdateLine(DiffAngle(Input::PointerScreen()));
}

bool PERotate::CanUpdate() {
  const bool outside = glm::distance(Input::PointerWorld(), WorldPosition()) > tooClose->Size().x / 2;
  // Past this line the pointer has just crossed the edge of the dead zone.
  if (std::exchange(_canUpgrade, outside) == outside) return outside;
  if (outside) {
    _currAngle = DiffAngle(Input::PointerScreen());
    _startAngle = Rotation();
  } else {
    Action();
  }
  return outside;
}

float PERotate::DiffAngle(Vec2 screenPosition) const {
  return AngleOf(Camera::ScreenToWorld(screenPosition) - WorldPosition());
}

void PERotate::UpdateLine(float angle) {
  // If the drag began with the pointer at 30 and the aim at 10, a pointer at 50 turns the aim to
  // 30.
  SetRotation(_startAngle + (angle - _currAngle));
  predictionLine->UpdatePreficiton(Rotation(), false);
}

void PERotate::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) == visible) return;
  predictionLine->SetEnable(visible);
  cue->SetEnable(visible);
  predictionLine->UpdatePreficiton(Rotation(), false);
}

void PERotate::MoveTo(Vec2 position) {
  SetWorldPosition(position);
  predictionLine->SetWorldPosition(position);
  predictionLine->UpdatePreficiton(Rotation(), false);
}

void PERotate::SetTarget(PEBall& ball) {
  _target = ball;
  MoveTo(ball.WorldPosition());
  enable = true;
  SetVisible(true);
}

void PERotate::Restart(Vec2 position) {
  MoveTo(position);
  _currAngle = _startAngle = 0;
  SetVisible(true);
  UpdateLine(0);
}

void PERotate::SetRandomAngle() {
  if (!_target) return SetRotation(Random::Shared().Range(0.0f, 359.0f));
  // The aim angle from the table's middle to the ball. Half a turn from it looks back at the
  // middle: a ball straight below gives 180, and so an aim of 0, give or take 15.
  float away = AngleOf(_target->WorldPosition()) - 90;
  if (away < 0) away += 360;
  SetRotation(away - (180 + Random::Shared().Range(-kRandomSpread, kRandomSpread)));
}

}  // namespace qm::pool
