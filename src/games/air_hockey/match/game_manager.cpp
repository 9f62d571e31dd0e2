/*
 * Turns the menu's choice into a match and takes the player back to the menu. Both modes store
 * their choice in static fields before they call StartGame, which reads them for the scoreboard,
 * the statistics and the mallets. OnReset is handed to the shell as its restart action and reloads
 * the scene.
 */
#include "games/air_hockey/match/game_manager.h"

#include "games/air_hockey/match/game_play_screen_controller.h"
#include "games/air_hockey/rules/difficulty.h"
#include "games/air_hockey/view/pieces.h"
#include "shell/shell.h"

namespace qm::AirHockey {
namespace {

// The first flag that is set wins, so the order of the tests matters if more than one is. Without
// a match the board keeps its full size.
float BoardScale() {
  if (FitReso::IS_18_9 || FitReso::IS_185_9) return 0.85f;
  if (FitReso::IS_195_9) return 0.82f;
  if (FitReso::IS_21_9) return 0.75f;
  return FitReso::IS_245_9 ? 0.65f : 1;
}

}  // namespace

GameManager::GameManager(Object& canvas, Object& gameplayBoard)
    : canvas(canvas),
      gameplayBoard(gameplayBoard),
      PlayerSprite{kBotMallet, kBlueMallet},
      _singleTouch(Add<SingleTouch>()) {}

void GameManager::OnCreate() {
  Singleton::OnCreate();
  gameplayBoard->SetScale(BoardScale());
}

void GameManager::OnStart() {
  MinigameScreenManager::Instance()->OnRestart(Guard([this] { OnReset(); }));
}

void GameManager::OnShowMode() {
  PopupChooseDifficulty::Show([](int difficulty) {
    // The choice is stored only once a difficulty has been picked, and before StartGame:
    // GeneratePlayers looks up the bot's settings by DifficultyType.
    IsAI = true;
    Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_AIR_HOCKEY_MODE_BOT);
    DifficultyType = NameOf(static_cast<AirHockeyDifficulty>(difficulty));
    GamePlayScreenController::Instance()->StartGame(true);
  });
}

void GameManager::OnPlayerVsPlayer() {
  // Two people need a finger each at the same time. OnReset enables the single touch again.
  _singleTouch->SetEnabled(false);
  Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::PLAY_AIR_HOCKEY_MODE_PLAYER);
  IsAI = false;
  GamePlayScreenController::Instance()->StartGame(true);
}

void GameManager::OnReset() {
  Q4RGameStatics::IsAnimating = false;
  _singleTouch->SetEnabled(true);
  Scenes::ChangeScene(SceneGamePlay::AirHockey, true);
}

}  // namespace qm::AirHockey
