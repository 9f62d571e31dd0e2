/*
 * Slides the cue's picture between rest, pull and strike, all taken from where the object stood at
 * construction.
 */
#include "games/pool/aim/cue.h"

namespace qm::pool {

// The end position puts the picture's upper edge at -ballRadius, just touching the ball.
PECue::PECue(float ballRadius)
    : _startPosition(Position()),
      _size(Size() / 2.0f),
      _endPosition(_startPosition.x, -(_size.y + ballRadius)) {}

void PECue::SetEnable(bool enable) {
  if (std::exchange(_enable, enable) == enable) return;
  if (enable) SetPosition(_startPosition);
  Get<Image>()->SetColor(Color::White(enable ? 1 : 0));
}

void PECue::SetValue(float newValue) {
  _value = Clamp01(newValue);
  SetPosition(_startPosition - Vec2(0, _value * moveDistance));
}

void PECue::Animate(float value, Action action) {
  TweenPosition(*this, value >= kLeastPower ? _endPosition : _startPosition, value / speed)
      .OnComplete(std::move(action));
}

}  // namespace qm::pool
