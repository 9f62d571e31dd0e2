/*
 * Feeds a Bot with what the puck and mallet do in each physics step, and sends the mallet where it
 * answers. Without a bot or a puck the step does nothing.
 */
#include "games/air_hockey/table/player_ai.h"

#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/table/ball.h"
#include "games/air_hockey/table/goal.h"

namespace qm::AirHockey {
namespace {

constexpr float kOpeningWaitSeconds = 1;
constexpr float kShrunkScale = 0.35f;
constexpr float kResizeSeconds = 0.5f;

}  // namespace

void PlayerAI::Init_SetDefaultValues() {
  _mSelf = Get<Player>();
  for (const auto& goal : Stage::FindAll<Goal>()) {
    // The mallet's present position becomes the bot's start, so it must be in place before this
    // call.
    if (goal->belongsTo == _mSelf->OwnedBy) _bot.emplace(Position(), goal->Position(), _mSelf->Area);
  }
}

void PlayerAI::ApplyMinimizePower(bool canMin) {
  // A resize still under way would pull the scale towards its old goal.
  StopTweens();
  TweenScale(*this, canMin ? kShrunkScale : kMalletScale, kResizeSeconds);
}

// The fastest bot would otherwise take every opening puck before a person could move.
bool PlayerAI::WaitsAtOpening() {
  if (!_isFirst || GameManager::DifficultyType != NameOf(AirHockeyDifficulty::Extream)) return false;
  _time += Time::Delta();
  // The wait happens once, as nothing sets `_isFirst` again.
  _isFirst = _time < kOpeningWaitSeconds;
  return true;
}

void PlayerAI::FixedUpdate() {
  const Ref<Ball> puck = GamePlayScreenController::Instance()->GeneratedBall;
  // The wait is tested last, so its second only runs while there is a puck.
  if (!_bot || !puck || WaitsAtOpening()) return;
  const Bot::View view{.puck = puck->Position(),
                       .puckSpeed = glm::length(puck->Velocity()),
                       .mallet = Position(),
                       .reach = _mSelf->Bounds.Height(),
                       .canHit = CanHit};
  _mSelf->MovePlayer(_bot->Step(view, CurrentDifficulty, Time::Delta(), Random::Shared()));
}

}  // namespace qm::AirHockey
