#include "games/pool/table/ball.h"

#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"

namespace qm::pool {
namespace {

// The cloth takes a share of a ball's speed each second, which tames a hard shot, and a fixed amount besides,
// which ends a slow roll crisply.
constexpr float kDrag = 0.5f;
constexpr float kRollingResistance = 2.2f;
// Without friction or spin, balls part exactly along the line of their centres, however gently they meet.
constexpr PhysicsMaterial kResin{.friction = 0, .bounciness = 0.96f, .bounceThreshold = 0};
// Of two materials the bouncier counts, so the ball itself gives up what a cushion soaks up.
constexpr float kCushionLoss = 0.17f;

// A ball slower than this turns its number to the player as it rolls out.
constexpr float kSettleSpeed = 3.5f;
constexpr float kSettleRate = 5;

}  // namespace

PEBall::PEBall(int number, const Ref<TableSounds>& audioSource) : _audioSource(audioSource) {
  SetTag(kBall);
  SetLayer(number == kCueBallNumber ? kCueBall : kBall);
  _rigidbody = Add<Body>(BodySettings{
      .mass = 1, .gravityScale = 0, .linearDamping = kDrag, .fixedRotation = true, .continuous = true});
  _collider = Add<CircleCollider>(kBallRadius);
  _collider->SetMaterial(kResin);

  Object& shadow = Child("Shadow", Place::Center({0.09f, -0.13f}, Vec2(2.6f * kBallRadius)));
  shadow.Add<Image>("Art/Pool/ball_shadow.svg");
  shadow.SetSortingOrder(order::kShadows);
  _face = Child("Face").Add<BallFace>(number);
  _face->SetSortingOrder(order::kBalls);
}

int PEBall::number() const {
  const auto label = Find("Canvas/Text");
  return label ? std::stoi(label->Get<Text>()->GetText()) : kCueBallNumber;
}

void PEBall::Strike(Vec2 velocity) {
  _rigidbody->SetVelocity(velocity);
  _audioSource->Hit(TableSounds::Kind::Cue, glm::length(velocity));
}

void PEBall::Remove() {
  constexpr float kFallSpeed = 3;
  _audioSource->Hit(TableSounds::Kind::Pocket, kFallSpeed + glm::length(_rigidbody->Velocity()));
  _collider->SetMaterial(inactiveMaterial);
  Destroy();
}

void PEBall::OnCollisionEnter(const Contact& contact) {
  const std::string& tag = contact.other->Tag();
  if (tag == kBorder) {
    const Vec2 velocity = _rigidbody->Velocity();
    const float rebound = std::max(glm::dot(velocity, contact.normal), 0.0f);
    _rigidbody->SetVelocity(velocity - contact.normal * rebound * kCushionLoss);
    _audioSource->Hit(TableSounds::Kind::Cushion, contact.speed);
  } else if (tag == kBall || tag == kCueBall) {
    _audioSource->Hit(TableSounds::Kind::Ball, contact.speed);
  }
}

void PEBall::FixedUpdate() {
  if (_rigidbody->IsSleeping()) return;
  const Vec2 velocity = _rigidbody->Velocity();
  const float speed = glm::length(velocity);
  // It sleeps one step after it stops: that step tells a pocket if the last of the roll reached it.
  if (speed == 0) return _rigidbody->Sleep();
  _rigidbody->SetVelocity(velocity * std::max(1 - kRollingResistance * Time::kFixedDelta / speed, 0.0f));
}

void PEBall::LateUpdate() {
  const Vec2 position = _rigidbody->DrawnPosition();
  const Vec2 rolled = position - std::exchange(_drawnAt, position).value_or(position);
  if (rolled == Vec2(0) || Time::Delta() <= 0) return;
  const float slowness = Clamp01(1 - glm::length(rolled) / Time::Delta() / kSettleSpeed);
  _face->Roll(rolled * (1 - slowness));
  _face->Settle(1 - std::exp(-kSettleRate * slowness * Time::Delta()));
}

}  // namespace qm::pool
