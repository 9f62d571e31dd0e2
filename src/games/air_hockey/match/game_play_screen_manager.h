#pragma once

#include "engine/time/routine.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

class GamePlayScreenController;

// The course of a match on the scene's table: mallets, serves, goals and the result. Its routines are started
// on the GamePlayScreenController.
class GamePlayScreenManager {
 public:
  // Puts both mallets on the table, the bot's if there is one, and starts the first serve.
  static void GeneratePlayers(GamePlayScreenController& table);
  // After a breath, serves on that player's side; `None` serves in the centre, with the mallets at the start.
  static Routine ResetBoard(PlayerInfo receiver);
  static void RepositionPlayers();
  // Does nothing while there is a puck.
  static void PlaceBall(PlayerInfo receiver);
  // `goalOwner` is the player who let it in.
  static void OnGoalScored(PlayerInfo goalOwner);
  static Routine PlayerVictory(PlayerInfo winner);
};

}  // namespace qm::AirHockey
