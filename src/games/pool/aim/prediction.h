#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace qm::pool {

// The way that an aim angle points: 0 is up the table, and angles grow counter-clockwise.
inline Vec2 AimDirection(float degrees) {
  const Vec2 turned = DirectionOf(degrees);
  return {-turned.y, turned.x};
}

// Shows where a ball sent from this object would first touch something: a line, and a ghost ball at its end.
class PEPrediction : public Component {
 public:
  struct Deflection {
    CastHit hit;
    // From the hit's point.
    Vec2 direction;
  };

  // `radius` is the cue ball's; the cast passes through the layers of `ignoreLayer`.
  PEPrediction(float radius, LayerMask ignoreLayer);

  bool enable() const { return _enable; }
  // A change empties the lines, and shows or hides the ghost.
  void SetEnable(bool enable);

  // The direction, or zero when there is no hit or, unless forced, the prediction is hidden.
  Vec2 UpdatePreficiton(float angle, bool force);
  std::optional<CastHit> PrecictionCast(float angle, float radius, Vec2& dir) const;
  std::optional<CastHit> PrecictionCast(float angle, Vec2& dir) const {
    return PrecictionCast(angle, _radius, dir);
  }
  void UpdateDirectionalLine(const CastHit& hit, float radius, Vec2 dir);
  // The way a ball that is hit would go.
  void UpdateNormallLine(const CastHit& hit, float radius);
  static void UpdateLineVector(Polyline& line, std::vector<Vec2> points) { line.points = std::move(points); }
  void SetGhostPosition(Vec2 position) { _ghostBall->SetWorldPosition(position); }
  // A ray mirrored in the first thing it meets.
  std::optional<Deflection> Deflect(Vec2 origin, Vec2 direction) const;
  void Rotate() {}

  LayerMask ignoreLayer;

 private:
  Polyline& AddLine(std::string name);

  float _radius;
  Ref<Polyline> _direction;
  Ref<Polyline> _normal;
  Ref<Image> _ghostBall;
  bool _enable = false;
};

}  // namespace qm::pool
