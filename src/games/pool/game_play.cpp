/*
 * Runs each turn through one flag, _enableBoard. CueForce strikes and switches it off, which
 * starts RestCheck, and the pockets report fouls and potted balls while the balls roll. Once they
 * sleep, the flag goes on again and TurnAfter judges the shot. The verdict gives the aim back at
 * once, brings in a spare ball that gives it back on arrival, or ends the game.
 */
#include "games/pool/game_play.h"

#include "games/pool/rules/table_plan.h"
#include "games/pool/table/names.h"

namespace qm::pool {
namespace {

constexpr float kGrowSeconds = 0.2f;

}  // namespace

void PEGamePlay::OnEnable() {
  for (const auto& pocket : pockets->GetAllInChildren<PEPocket>()) {
    pocket->pottedBall.Subscribe(*this, &PEGamePlay::PottedBall);
  }
}

void PEGamePlay::OnDisable() {
  if (!pockets) return;
  for (const auto& pocket : pockets->GetAllInChildren<PEPocket>()) pocket->pottedBall.Unsubscribe(*this);
}

void PEGamePlay::Restart() {
  // Either of these could otherwise finish later and act on the fresh game.
  _rollIn.Stop();
  StopRestCheck();
  for (const auto& ball : {_currBall, _tempBall}) {
    if (ball) ball->Destroy();
  }

  balls->Restart();
  lives->Restart();
  rotate->Restart(startPosition);
  _currBall = lives->CueBall(startPosition);
  // The flags must be cleared before the board goes on, or that call would return early; it then
  // judges shot number 0.
  _gameOver = _fouled = _enableBoard = false;
  _pottedCount = _shotCount = 0;
  SetEnableBoard(true);
}

void PEGamePlay::CueForce(float value) {
  if (!AwaitsShot()) return;
  rotate->enable = false;
  rotate->SetVisible(false);
  ++_shotCount;
  _currBall->Strike(Normalized(rotate->GetDirection()) * value);
  // The ball is struck first, so that the rest check does not find everything asleep and end the
  // turn at once.
  SetEnableBoard(false);
}

Shot PEGamePlay::LastShot() const {
  return {.number = _shotCount,
          .potted = _pottedCount,
          .fouled = _fouled,
          .spareBalls = lives->Count(),
          .ballsLeft = balls->count()};
}

void PEGamePlay::SetEnableBoard(bool enable) {
  if (_gameOver || std::exchange(_enableBoard, enable) == enable) return;
  // Read before the count is cleared: two potted balls show as 2 in this shot, and the next one
  // counts from 0.
  const Shot shot = LastShot();
  _pottedCount = 0;
  if (!enable) {
    _restCheck = StartRoutine(RestCheck());
    return;
  }
  const Turn turn = TurnAfter(shot);
  switch (turn) {
    case Turn::AimAgain: rotate->SetTarget(*_currBall); break;
    case Turn::Foul: OnFoul(); break;
    case Turn::Miss: OnMiss(); break;
    // GameOver raises TurnDecided itself, so returning here avoids a second one.
    case Turn::GameOver: return GameOver(false);
  }
  TurnDecided(turn, shot);
}

Routine PEGamePlay::RestCheck() {
  // The list is taken once, so bodies destroyed while the balls roll have to be skipped as empty
  // references.
  const auto bodies = Stage::FindAll<Body>();
  const LayerMask ballLayers = Layers::Mask({kBall, kCueBall});
  const auto rolls = [ballLayers](const Ref<Body>& body) {
    return body && (Layers::Mask(body->Layer()) & ballLayers) != 0 && !body->IsSleeping();
  };
  while (std::ranges::any_of(bodies, rolls)) co_await NextFrame();
  // Comes before the board goes on, since SetTarget then draws the prediction from this angle.
  rotate->SetRandomAngle();
  SetEnableBoard(true);
}

void PEGamePlay::PottedBall(PEPocket& /*sender*/, PEBall& ball) {
  if (_currBall == Ref<PEBall>(ball)) {
    _fouled = true;
  } else {
    ++_pottedCount;
  }
}

void PEGamePlay::OnFoul() {
  _fouled = false;
  // An object ball may have come to rest on the spot.
  AnimateCueBallTo(FreeSpotNear(startPosition, balls->Positions()));
}

void PEGamePlay::OnMiss() {
  // Without a cue ball there is no position to take over, so the spare goes to the start instead.
  if (!_currBall) return OnFoul();
  const Vec2 destination = _currBall->WorldPosition();
  _currBall->Destroy();
  AnimateCueBallTo(destination);
}

void PEGamePlay::AnimateCueBallTo(Vec2 destination) {
  // Needs at least one spare ball. Holding it in _tempBall keeps AwaitsShot false until it has
  // arrived, although the board is already on.
  _tempBall = (*lives)[0];
  lives->RemoveAt(0);
  // Over the other balls, which it does not touch yet.
  _tempBall->Face().SetSortingOrder(order::kControls + 1);
  // At a speed of 22, a way of 11 units takes half a second.
  const float seconds = glm::distance(_tempBall->WorldPosition(), destination) / lifeBallSpeed;
  _rollIn = Sequence()
                .Append(TweenWorldPosition(_tempBall, destination, seconds).Ease(Ease::InOutCubic))
                .Append(TweenScale(_tempBall, 1, kGrowSeconds).Ease(Ease::InOutCubic))
                .OnComplete([this] {
                  _currBall = std::exchange(_tempBall, {});
                  // Solid from here on; as a trigger it rolled over the other balls without
                  // pushing them.
                  _currBall->Shape().SetTrigger(false);
                  _currBall->Face().SetSortingOrder(order::kBalls);
                  rotate->SetTarget(*_currBall);
                });
}

void PEGamePlay::GameOver(bool /*isWin*/) {
  if (std::exchange(_gameOver, true)) return;
  _rollIn.Stop();
  // Set directly, because SetEnableBoard changes nothing once the game is over.
  _enableBoard = false;
  rotate->enable = false;
  rotate->SetVisible(false);
  TurnDecided(Turn::GameOver, LastShot());
}

}  // namespace qm::pool
