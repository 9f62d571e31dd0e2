/*
 * Takes potted balls off the table. A contact that passes the filter pulses the rim and tells the
 * subscribers of pottedBall, if there are any; then a copy of the ball's face sinks into the hole
 * while the ball itself is removed. The rims of the side pockets can also be recoloured, with
 * colours that have to be set before SetShow(true) applies them.
 */
#include "games/pool/table/pocket.h"

#include "foundation/theme/pictures.h"
#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"

namespace qm::pool {
namespace {

// Pockets() lists the four corners first, so 4 is the left side pocket and 5 the right.
constexpr int kSmallBlindIndex = 4;
constexpr int kBigBlindIndex = 5;

constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 1;
constexpr float kFallSeconds = 0.4f;
constexpr float kFallenScale = 0.55f;

ParticleStyle Sparks(Color color) {
  return {.pictures = {theme::kSparkle},
          .colors = {color.Lighter(0.35f), Color::White(), theme::kAmber},
          .burst = 12,
          .lifetime = {0.45f, 0.8f},
          .size = {0.4f, 0.85f},
          .speed = {4, 9},
          .spin = {-180, 180},
          .drag = 4,
          .destroyWhenDone = true};
}

}  // namespace

void PEPocket::OnTriggerEnter(const Contact& contact) {
  const Ref<PEBall> ball = contact.other->Get<PEBall>();
  // Spare cue balls have trigger colliders, so they are passed over here.
  if (!ball || ball->Tag() != kBall || contact.other->IsTrigger()) return;
  if (pottedBall.HasSubscribers()) {
    Potted();
    pottedBall(*this, *ball);
  }
  // Has to come before Remove, which destroys the ball whose speed and position this reads.
  ShowFall(*ball);
  ball->Remove();
}

void PEPocket::Potted() {
  // From the rim's own size each time, or a second ball during the pulse would shrink it for good.
  line->StopTweens();
  line->SetScale(kPulseScale);
  TweenScale(line, 1, kPulseSeconds).Ease(Ease::InOutElastic);
}

// The ball leaves the game at once; a likeness of it sinks into the hole.
void PEPocket::ShowFall(const PEBall& ball) {
  const float speed = glm::length(ball.Rigidbody().Velocity());
  const Vec2 entry = ToLocal(ball.WorldPosition() - ball.Rigidbody().Velocity() * Time::kFixedDelta);
  const float distance = std::min(glm::length(entry), 2 * kBallRadius);

  Object& likeness = ball.Face().Copy(*this);
  likeness.SetPosition(Normalized(entry) * distance);
  // The time a ball slowing evenly to a stop needs for this distance: 1 unit at speed 10 takes 0.2
  // s, while at speed 2 the full second is cut to 0.4 s.
  likeness.TweenPosition(likeness, Vec2(0), std::min(2 * distance / std::max(speed, 1.0f), kFallSeconds));
  likeness.TweenScale(likeness, kFallenScale, kFallSeconds);
  Image& dark = likeness.Child("Dark", Place::Center({0, 0}, Vec2(2.06f * kBallRadius)))
                    .Add<Image>(Picture::Disc(), Color::Rgb(0x07050d, 0));
  likeness.TweenFade(dark, 1, kFallSeconds).Ease(Ease::InQuad).OnComplete([&likeness] {
    likeness.Destroy();
  });

  if (ball.number() == kCueBallNumber) return;
  Child("Sparks").Add<Particles>(Sparks(BallFace::ColorOf(ball.number()))).SetSortingOrder(order::kCue);
}

void PEPocket::SetShow(bool show) {
  _show = show;
  if (show && index == kSmallBlindIndex) line->SetColor(smallBlind);
  if (show && index == kBigBlindIndex) line->SetColor(bigBlind);
}

void PEPocket::SetColors(Color c1, Color c2) {
  smallBlind = c1.WithAlpha(0);
  bigBlind = c2.WithAlpha(0);
}

}  // namespace qm::pool
