/*
 * Builds the ball, reports its landing and animates its face. Body and collider belong to the
 * object itself while the pictures hang under a separate look, so ShowLost can sink and fade the
 * look although the controller has frozen the body. A landing sets _checkingFinish and a loss sets
 * _lost; LateUpdate turns these and the speed into a mood.
 */
#include "games/hexa_fall/hexan_ball.h"

#include "foundation/theme/palette.h"
#include "games/hexa_fall/hexa_fall_gameplay_manager.h"
#include "games/hexa_fall/tuning.h"

namespace qm::hexa_fall {
namespace {

constexpr float kWinDelaySeconds = 1;
constexpr float kScarySpeed = 2.5f;
constexpr float kScareSeconds = 0.3f;
// How quickly the face swings upright again after a tumble.
constexpr float kFaceRighting = 7;
constexpr float kSinkDepth = 2.6f;
constexpr float kSinkSeconds = 0.9f;

// By mood.
constexpr std::array kFaces{"Art/HexaFall/face_calm.svg", "Art/HexaFall/face_scared.svg",
                            "Art/HexaFall/face_happy.svg"};

std::vector<Vec2> Hexagon() {
  std::vector<Vec2> corners;
  // Six corners, at 0 to 300 degrees; 360 would repeat the first.
  for (int degrees = 0; degrees < 360; degrees += 60) {
    corners.push_back(DirectionOf(static_cast<float>(degrees)) * kBallRadius);
  }
  return corners;
}

}  // namespace

HexanBall::HexanBall() {
  SetSortingOrder(kBallOrder);
  _body = Add<Body>(kBallBody);
  Add<PolygonCollider>(Hexagon()).SetMaterial(kBallMaterial);

  const Place whole = Place::Center({0, 0}, Vec2(2 * kBallRadius));
  _look = Child("Look");
  Object& glow = _look->Child("Glow", Place::Center({0, 0}, Vec2(5 * kBallRadius)));
  glow.Add<Image>(Picture::Glow(), theme::kAmber.WithAlpha(0.3f));
  glow.SetSortingOrder(kMarkerOrder);
  _look->Child("Gem", whole).Add<Image>("Art/HexaFall/hexagon.svg");
  _face = _look->Child("Face", whole).Add<Image>(kFaces.front());
}

void HexanBall::OnCollisionEnter(const Contact& contact) {
  // The tag is tested first, so touching a piece does not use up the flag. Only the first contact
  // with the floor starts the win; bounces after it are ignored.
  if (contact.other->Tag() != kFloorTag || std::exchange(_checkingFinish, true)) return;
  const auto game = HexaFallGameplayManager::Instance();
  game->FxWin->Play();
  After(kWinDelaySeconds, [game] { game->FinishGame(true); });
}

void HexanBall::ShowLost() {
  _lost = true;
  TweenWorldPosition(_look, WorldPosition() - Vec2(0, kSinkDepth), kSinkSeconds);
  TweenFade(_look, 0, kSinkSeconds).Ease(Ease::InQuad);
}

HexanBall::Mood HexanBall::CurrentMood() const {
  // A loss outranks a landing: a ball that touched the floor and then fell off looks scared, not
  // happy.
  if (_checkingFinish && !_lost) return Mood::Happy;
  return _lost || Time::Now() < _scaredUntil ? Mood::Scared : Mood::Calm;
}

void HexanBall::LateUpdate() {
  // The deadline is renewed in each fast frame, so the scared face lasts 0.3 seconds beyond the
  // last one and does not flicker around the threshold.
  if (glm::length(_body->Velocity()) > kScarySpeed) _scaredUntil = Time::Now() + kScareSeconds;
  if (const Mood mood = CurrentMood(); mood != std::exchange(_mood, mood)) {
    _face->SetPicture(kFaces.at(static_cast<size_t>(mood)));
  }

  const float tilt = DeltaAngle(0, _face->WorldRotation() + Obj().GetDrawnPose().turn);
  // The exponential ties the righting to elapsed time instead of frame count: at 60 frames a
  // second each frame removes 1 - exp(-7 / 60), about 11 percent of the remaining tilt.
  _face->SetRotation(_face->Rotation() - tilt * (1 - std::exp(-kFaceRighting * Time::Delta())));
}

}  // namespace qm::hexa_fall
