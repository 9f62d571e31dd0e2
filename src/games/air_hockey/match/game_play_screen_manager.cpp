/*
 * Runs a match from its first serve to its result. GeneratePlayers adds the mallets and starts
 * ResetBoard, which serves after a short wait. OnGoalScored updates the score and then starts
 * either another ResetBoard or PlayerVictory, which opens the result. The score, the puck and the
 * mallets live on GamePlayScreenController, which also runs the routines, so it must exist before
 * any of this is called.
 */
#include "games/air_hockey/match/game_play_screen_manager.h"

#include "games/air_hockey/air_hockey_screen.h"
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/match/general_data_manager.h"
#include "games/air_hockey/table/ball.h"
#include "games/air_hockey/table/player_ai.h"
#include "games/air_hockey/table/touch_controller.h"
#include "games/air_hockey/view/popup_duel_result.h"
#include "games/air_hockey/view/table_view.h"
#include "platform/log.h"
#include "shell/popups/popup_win.h"

namespace qm::AirHockey {
namespace {

constexpr float kResetSeconds = 0.5f;
constexpr float kResultDelaySeconds = 1.5f;

GamePlayScreenController& Table() { return *GamePlayScreenController::Instance(); }

Vec2 StartOf(PlayerInfo player) { return Table().playerPos[IndexOf(player)]; }

// Appends to GeneratedPlayer, so the order of the calls is the order of the list. `limit` is how
// far back the mallet may go, negative for the lower one.
Player& AddMallet(GamePlayScreenController& table, PlayerInfo owner, TouchController& touch, float limit) {
  auto& mallet = table.root->Child("Mallet", Place::Center(StartOf(owner))).Add<Player>(table);
  mallet.SetDefaultData(static_cast<int>(owner));
  touch.SetMyPlayer(mallet, limit);
  table.GeneratedPlayer.emplace_back(mallet);
  return mallet;
}

void ReloadScene() { Scenes::ChangeScene(SceneGamePlay::AirHockey, false); }

}  // namespace

void GamePlayScreenManager::GeneratePlayers(GamePlayScreenController& table) {
  AddMallet(table, PlayerInfo::PlayerOne, *table.touch[1], table.playerLimitY);
  Player& upper = AddMallet(table, PlayerInfo::PlayerTwo, *table.touch[0], table.aiLimitY);
  if (GameManager::IsAI) {
    upper.IsAI = true;
    upper.SetSprite();
    table.AiPlayer = upper.Add<PlayerAI>();
    // A name that matches none of the settings gives a default DifficultySetting instead of
    // stopping the match.
    table.AiPlayer->CurrentDifficulty = GeneralDataManager::Instance()
                                            ->GetCurrentDifficulty(GameManager::DifficultyType)
                                            .value_or(DifficultySetting{});
    table.AiPlayer->Init_SetDefaultValues();
  }
  // Against the bot nobody may drag the upper mallet, so its touch area is switched off; a match
  // of two people needs it on.
  table.touch[0]->SetActive(!GameManager::IsAI);
  table.StartRoutine(ResetBoard(PlayerInfo::None));
}

Routine GamePlayScreenManager::ResetBoard(PlayerInfo receiver) {
  co_await Seconds(kResetSeconds);
  // Only the opening serve moves the mallets back. After a goal they stay where the players left
  // them.
  if (receiver == PlayerInfo::None) RepositionPlayers();
  PlaceBall(receiver);
  // Ends the hold that OnGoalScored may have put on the player; without this it would last into
  // the next rally.
  GameManager::CanMovePlayer = true;
}

void GamePlayScreenManager::RepositionPlayers() {
  for (const auto& mallet : Table().GeneratedPlayer) mallet->SetPosition(StartOf(mallet->OwnedBy));
}

void GamePlayScreenManager::PlaceBall(PlayerInfo receiver) {
  GamePlayScreenController& table = Table();
  if (table.GeneratedBall) return;
  // Player one's serve point is ballPos[0], at -kServeY in the lower half; player two's is
  // ballPos[1] in the upper half.
  const Vec2 spot = receiver == PlayerInfo::None ? Vec2(0) : table.ballPos[IndexOf(receiver)];
  table.GeneratedBall = table.root->Child("Puck", Place::Center(spot)).Add<Ball>(table);
}

void GamePlayScreenManager::OnGoalScored(PlayerInfo goalOwner) {
  if (goalOwner == PlayerInfo::None) return;
  GamePlayScreenController& table = Table();
  // The goal counts for the other side: a puck in player two's goal is a point for player one.
  const bool lowerScored = goalOwner == PlayerInfo::PlayerTwo;
  const PlayerInfo scorer = lowerScored ? PlayerInfo::PlayerOne : PlayerInfo::PlayerTwo;
  // The conditional picks the counter itself, not a copy, so the increment is stored. If player
  // one had 4, the score is now 5, which reaches GoalsToWin and ends the match.
  const int score = ++(lowerScored ? table.Player1Score : table.Player2Score);
  AirHockeyUIManager::Instance()->ShowScore(scorer, score);
  table.View().ShowGoal(scorer, score);

  if (score >= GamePlayScreenController::GoalsToWin) {
    // The win is recorded at once, not after the result's delay, so leaving during the delay does
    // not lose it.
    if (lowerScored && GameManager::IsAI) GeneralDataManager::PlayerWonGame();
    table.StartRoutine(PlayerVictory(scorer));
  } else {
    // Powers last until player one scores; a goal for the other side leaves them in place.
    if (lowerScored) table.RemovePowers();
    // After a bot's goal the player is held until ResetBoard has put down the next puck.
    if (!lowerScored && GameManager::IsAI) GameManager::CanMovePlayer = false;
    // The player who let the goal in gets the serve.
    table.StartRoutine(ResetBoard(goalOwner));
  }
  Sounds::PlaySound(Sounds::Sfx_Air_BallGoal);
  if (!lowerScored) VibrationManager::OnVibrateValue(HapticType::Medium);
}

Routine GamePlayScreenManager::PlayerVictory(PlayerInfo winner) {
  GeneralDataManager::WinningPlayer = winner;
  // The result must not open on top of the pause popup.
  MinigameScreenManager::Instance()->View().btnPause->canClick = false;
  co_await Seconds(kResultDelaySeconds);
  if (!GameManager::IsAI) {
    PopupDuelResult::Show(Table().Player1Score, Table().Player2Score, ReloadScene);
    // Two people get their own result popup, so the one for winning or losing against the bot must
    // not follow.
    co_return;
  }
  const bool won = winner == PlayerInfo::PlayerOne;
  Log::Error(won ? "Player win" : "Player lose");
  PopupWin::Show(won ? WinType::WinNone : WinType::LoseNone, {}, ReloadScene, PopupSize::Small);
}

}  // namespace qm::AirHockey
