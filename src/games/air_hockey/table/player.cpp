#include "games/air_hockey/table/player.h"

#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/table/ball.h"
#include "games/air_hockey/table/table.h"
#include "games/air_hockey/view/pieces.h"

namespace qm::AirHockey {
namespace {

// Heavy enough to ignore the puck, light enough that a puck pinned against a wall stops it.
constexpr BodySettings kMalletBody{.mass = 8, .gravityScale = 0, .fixedRotation = true, .canSleep = false};
// A mallet this little outside its bounds is left there, since putting it back would make it jerk.
constexpr float kBoundsSlack = 0.01f;

}  // namespace

Player::Player(GamePlayScreenController& table) : thisRigidBody(Add<Body>(kMalletBody)), _gpsci(table) {
  SetTag(kPlayerTag);
  SetLayer(kPlayerTag);
  SetScale(kMalletScale);
  Add<CircleCollider>(kMalletRadius / kMalletScale).SetMaterial({.friction = 0});
}

void Player::SetDefaultData(int index) {
  OwnedBy = static_cast<PlayerInfo>(index);
  Area = _gpsci->area[IndexOf(OwnedBy)];
  CalculateBounding();
  if (!_sprite) _sprite = Child("Look").Add<MalletView>(OwnedBy, kMalletRadius / kMalletScale);
}

void Player::SetSprite() { _sprite->SetPicture(GameManager::Instance()->PlayerSprite[IsAI ? 0 : 1]); }

float Player::GetXPos(float x) const { return std::clamp(x, _gpsci->LeftLimit, _gpsci->RightLimit); }

float Player::GetYPos(float y) const {
  return std::clamp(y, std::min(_yPosLimit, 0.0f), std::max(_yPosLimit, 0.0f));
}

void Player::MovePlayer(Vec2 point) {
  if (!GameManager::CanMovePlayer) return;
  thisRigidBody->MovePosition(Parent()->ToWorld({GetXPos(point.x), GetYPos(point.y)}));
}

std::optional<Vec2> Player::FingerPoint() const {
  if (IsAI) return std::nullopt;
  std::optional<int> highest;
  for (const auto& [finger, mallet] : _gpsci->TouchDetail) {
    if (mallet == Name()) highest = finger;
  }
  for (const Touch& touch : Input::Touches()) {
    if (touch.finger == highest && !touch.Ended()) return Parent()->ToLocal(touch.world);
  }
  return std::nullopt;
}

void Player::FixedUpdate() {
  thisRigidBody->SetVelocity(Vec2(0));
  if (const Vec2 inside = Bounds.Clamp(Position()); glm::distance(inside, Position()) > kBoundsSlack)
    SetPosition(inside);

  // Frames and steps do not keep time with each other. Taking the finger where it was at this step's moment
  // keeps a stroke even, and its hit equally hard, at any frame rate.
  _stepTime = std::clamp(_stepTime + Time::kFixedDelta, _lastFrameTime, Time::Now());
  const auto finger = FingerPoint();
  if (!finger || !_lastFinger || Time::Now() <= _lastFrameTime) return;
  const double share = (_stepTime - _lastFrameTime) / (Time::Now() - _lastFrameTime);
  MovePlayer(Lerp(*_lastFinger, *finger, static_cast<float>(share)));
}

void Player::Update() {
  _lastFinger = FingerPoint();
  _lastFrameTime = Time::Now();
  _sprite->SetHeld(_lastFinger.has_value());
  if (_lastFinger) MovePlayer(*_lastFinger);
}

// A body is drawn a physics step late, which a finger would feel. The picture therefore runs ahead to where
// the body is going, but never into the puck.
void Player::LateUpdate() {
  if (IsAI) return;
  const Vec2 drawn = thisRigidBody->DrawnPosition();
  Vec2 shown = thisRigidBody->Destination();
  if (const Ref<Ball> puck = _gpsci->GeneratedBall) {
    const float reach = (kMalletRadius + kPuckRadius) * Parent()->WorldScale().x;
    shown = StoppedByPuck(drawn, shown, puck->ballRigidBody->DrawnPosition(), reach);
  }
  _sprite->SetPosition((shown - drawn) / WorldScale());
}

Vec2 Player::ShownPosition() const {
  return Parent()->ToLocal(_sprite->WorldPosition() + Obj().GetDrawnPose().offset);
}

}  // namespace qm::AirHockey
