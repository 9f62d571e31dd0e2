/*
 * Casts a circle of the ball's size along the aim and draws what it meets. UpdatePreficiton gets
 * the direction and the hit from PrecictionCast, then UpdateDirectionalLine places the ghost and
 * the line leading to it. The lines hold world points, so whoever moves this object must update
 * the prediction again.
 */
#include "games/pool/aim/prediction.h"

#include "games/pool/table/names.h"

namespace qm::pool {
namespace {

constexpr float kCastDistance = 100;
constexpr float kLineWidth = 0.1f;
// The line keeps this many radii from the centres of the ball and the ghost.
constexpr float kLineGap = 1.5f;
constexpr float kNormalLength = 0.5f;

}  // namespace

PEPrediction::PEPrediction(float radius, LayerMask ignoreLayer)
    : ignoreLayer(ignoreLayer),
      _radius(radius),
      _direction(AddLine("Direction")),
      _normal(AddLine("Normal")) {
  _ghostBall = Child("Ghost", Place::Center({0, 0}, Vec2(2 * radius)))
                   .Add<Image>("Art/Pool/ghost.svg", Color::White(0));
  _ghostBall->SetTag(kGhost);
}

Polyline& PEPrediction::AddLine(std::string name) {
  auto& line = Child(std::move(name)).Add<Polyline>(kLineWidth, Color::White(0.9f));
  line.worldSpace = true;
  return line;
}

void PEPrediction::SetEnable(bool enable) {
  if (std::exchange(_enable, enable) == enable) return;
  // Both lines are emptied on either change, so no old line comes back with the ghost; the caller
  // updates afterwards.
  UpdateLineVector(*_direction, {});
  UpdateLineVector(*_normal, {});
  _ghostBall->SetColor(Color::White(enable ? 1 : 0));
}

Vec2 PEPrediction::UpdatePreficiton(float angle, bool force) {
  if (!_enable && !force) return Vec2(0);
  Vec2 dir;
  const auto hit = PrecictionCast(angle, dir);
  if (!hit) return Vec2(0);
  // A forced call while hidden still gets its direction, but draws nothing.
  if (_enable) UpdateDirectionalLine(*hit, _radius, dir);
  return dir;
}

std::optional<CastHit> PEPrediction::PrecictionCast(float angle, float radius, Vec2& dir) const {
  dir = AimDirection(angle);
  return Physics::CircleCast(WorldPosition(), radius, dir, kCastDistance, ~ignoreLayer);
}

void PEPrediction::UpdateDirectionalLine(const CastHit& hit, float radius, Vec2 dir) {
  // The hit's point is on the surface, so one radius along the normal is the centre of the ball as
  // it touches.
  const Vec2 ghost = hit.point + hit.normal * radius;
  SetGhostPosition(ghost);
  // With a radius of 0.5 the line starts 0.75 from the ball's centre and ends 0.75 before the
  // ghost's, so it is left out when the centres are 1.5 or less apart.
  const Vec2 from = WorldPosition() + dir * kLineGap * radius;
  const Vec2 to = ghost - dir * kLineGap * radius;
  // With the ghost close by, the two ends pass each other and the line would point backwards.
  UpdateLineVector(*_direction, glm::dot(to - from, dir) > 0 ? std::vector{from, to} : std::vector<Vec2>{});
}

void PEPrediction::UpdateNormallLine(const CastHit& hit, float /*radius*/) {
  if (hit.collider->Tag() != kGhost && hit.collider->Tag() != kBall) return UpdateLineVector(*_normal, {});
  const Vec2 center = hit.collider->WorldPosition();
  // The normal faces the arriving ball, so the ball that is hit is driven the opposite way.
  UpdateLineVector(*_normal, {center, center - hit.normal * kNormalLength});
}

std::optional<PEPrediction::Deflection> PEPrediction::Deflect(Vec2 origin, Vec2 direction) const {
  const auto hit = Physics::Raycast(origin, direction, kCastDistance, ~ignoreLayer);
  if (!hit) return std::nullopt;
  // Normalizing first keeps the length of the given direction out of the result.
  return Deflection{*hit, glm::reflect(Normalized(direction), hit->normal)};
}

}  // namespace qm::pool
