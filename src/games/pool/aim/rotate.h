#pragma once

#include "games/pool/aim/cue.h"
#include "games/pool/aim/prediction.h"
#include "games/pool/table/ball.h"

namespace qm::pool {

// The aim. It sits on the cue ball, and its rotation is the aim angle (see AimDirection). A drag turns it by
// as much as the finger turns about the ball, so a finger far from the ball aims finely and never hides the
// line.
class PERotate : public Component {
 public:
  // A pointer within `tooClose` does not turn the aim.
  PERotate(const Ref<PEPrediction>& predictionLine, const Ref<PECue>& cue, const Ref<Image>& tooClose)
      : predictionLine(predictionLine), cue(cue), tooClose(tooClose) {}

  // Puts the aim on the ball, shows it and lets the player turn it.
  void SetTarget(PEBall& ball);
  void Restart(Vec2 position);
  // Roughly at the middle of the table, or anywhere when the ball is gone.
  void SetRandomAngle();
  Vec2 GetDirection() const { return AimDirection(Rotation()); }
  // In radians.
  float Angle() const { return glm::radians(Rotation()); }

  // Of the cue and the prediction.
  bool visible() const { return _visible; }
  void SetVisible(bool visible);

  // `angle` is the pointer's, as DiffAngle gives it.
  void UpdateLine(float angle);
  // Whether the pointer is outside the dead zone. On its way out, the angles to turn from are taken.
  bool CanUpdate();
  // Of a screen point about the ball, in degrees.
  float DiffAngle(Vec2 screenPosition) const;
  // Hides the dead zone.
  void Action() { Alpha(0); }
  void Alpha(float a) { tooClose->SetColor(ColorWithAlpha(tooClose->GetColor(), a)); }
  static Color ColorWithAlpha(Color color, float a) { return color.WithAlpha(a); }

  Ref<PEPrediction> predictionLine;
  Ref<PECue> cue;
  Ref<Image> tooClose;
  // It takes input while enabled and neither of the other two is set.
  bool enable = true;
  bool pause = false;
  bool uiIgnore = false;

 protected:
  void LateUpdate() override;

 private:
  void MoveTo(Vec2 position);

  Ref<PEBall> _target;
  bool _canUpgrade = false;
  // The pointer's angle and the aim's when the pointer last left the dead zone.
  float _currAngle = 0;
  float _startAngle = 0;
  bool _visible = false;
  bool _pressedOnUi = false;
};

}  // namespace qm::pool
