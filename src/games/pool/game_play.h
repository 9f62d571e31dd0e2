#pragma once

#include "games/pool/aim/rotate.h"
#include "games/pool/rules/turn.h"
#include "games/pool/table/pocket.h"
#include "games/pool/table/racks.h"

namespace qm::pool {

// Runs a game: plays the shot, waits until every ball sleeps, and then does what TurnAfter says.
class PEGamePlay : public Component {
 public:
  // From any state to a fresh rack, all the spare balls and a cue ball at `startPosition`.
  void Restart();
  // Sends the cue ball along the aim at that speed, if a shot is awaited.
  void CueForce(float value);

  // True while aiming or bringing a spare ball in. Turning it off starts the wait for rest, and turning it on
  // the next turn. It is fixed once the game is over.
  bool enableBoard() const { return _enableBoard; }
  void SetEnableBoard(bool enable);
  bool AwaitsShot() const { return _enableBoard && _currBall && !_tempBall; }
  bool IsOver() const { return _gameOver; }
  int ShotCount() const { return _shotCount; }
  // Empty from a foul or a miss until the spare ball has arrived.
  Ref<PEBall> CurrentBall() const { return _currBall; }

  void PottedBall(PEPocket& sender, PEBall& ball);
  // The flag is not heeded: the table tells whether it was cleared.
  void GameOver(bool isWin);
  void GameCompleted() { GameOver(false); }
  void StopRestCheck() { _restCheck.Stop(); }

  Ref<PELives> lives;
  Ref<PEBalls> balls;
  Ref<PERotate> rotate;
  // Each child is a PEPocket.
  Ref<Object> pockets;
  // Units a second.
  float lifeBallSpeed = 1;
  Vec2 startPosition{0};

  // Raised when a game starts, after every shot and when the game ends, with the shot that was judged.
  Event<Turn, const Shot&> TurnDecided;

 protected:
  void OnEnable() override;
  void OnStart() override { Restart(); }
  void OnDisable() override;

 private:
  Shot LastShot() const;
  Routine RestCheck();
  void OnFoul();
  void OnMiss();
  void AnimateCueBallTo(Vec2 destination);

  Ref<PEBall> _currBall;
  // A spare ball on its way into play.
  Ref<PEBall> _tempBall;
  Tween _rollIn;
  Task _restCheck;
  bool _fouled = false;
  bool _gameOver = false;
  bool _enableBoard = false;
  int _pottedCount = 0;
  int _shotCount = 0;
};

}  // namespace qm::pool
