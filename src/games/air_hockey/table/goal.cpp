/*
 * Destroys a puck that enters the goal, then reports the goal's defender, not the scorer, to the
 * match.
 */
#include "games/air_hockey/table/goal.h"

#include "games/air_hockey/match/game_play_screen_manager.h"
#include "games/air_hockey/table/ball.h"

namespace qm::AirHockey {

void Goal::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->Get<Ball>()) return;
  contact.other->Destroy();
  GamePlayScreenManager::OnGoalScored(belongsTo);
}

}  // namespace qm::AirHockey
