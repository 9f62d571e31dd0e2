/*
 * Lays out the table for the screen, then starts matches on it and holds their state. OnStart
 * builds everything once and hides it; StartGame shows it, clears the last match and, for a first
 * start, has GamePlayScreenManager add the mallets and the serve. The score and the lists of
 * pieces kept here are what that class works on as the match goes on. PauseGame and the powers act
 * on whatever pieces exist at the moment.
 */
#include "games/air_hockey/match/game_play_screen_controller.h"

#include "foundation/feedback/sounds.h"
#include "games/air_hockey/air_hockey_screen.h"
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/game_play_screen_manager.h"
#include "games/air_hockey/match/general_data_manager.h"
#include "games/air_hockey/table/ball.h"
#include "games/air_hockey/table/player_ai.h"
#include "games/air_hockey/table/table.h"
#include "games/air_hockey/table/touch_controller.h"
#include "games/air_hockey/view/table_view.h"

namespace qm::AirHockey {
namespace {

// Between the table's frame and the edge of the play area, in table units. The top bar has room of its own.
constexpr Insets kTableMargin{.left = -0.14f, .top = 0.05f, .right = -0.14f, .bottom = -0.3f};
// Screens from about 19.5:9 on have room for the nameplates.
constexpr float kTallAspect = 0.47f;

}  // namespace

GamePlayScreenController::GamePlayScreenController(Object& root)
    : root(root),
      touch{root.Child("Touch 2").Add<TouchController>(), root.Child("Touch 1").Add<TouchController>()},
      _layout(Canvas::kReferenceSize.x) {}

// Valid only after SetScreenSize, which creates the view.
TableView& GamePlayScreenController::View() const { return *_view; }

void GamePlayScreenController::OnStart() {
  SetScreenSize();
  root->SetActive(false);
}

void GamePlayScreenController::SetScreenSize() {
  // Replaces the constructor's layout, which assumed the reference width. The limits, areas, view
  // and walls below all derive from it, so it has to come first.
  _layout = TableLayout(GameManager::Instance()->canvas->Size().x);
  LeftLimit = -_layout.malletLimitX;
  RightLimit = _layout.malletLimitX;
  CornerPos = _layout.cornerX;
  area = {_layout.AreaOf(PlayerInfo::PlayerOne), _layout.AreaOf(PlayerInfo::PlayerTwo)};
  _view = root->Child("Table").Add<TableView>(_layout);
  powerWall = BuildTable(*root, _layout);
  Rect shown = _view->LocalRect();
  // The nameplates lie outside the frame, so the camera must fit the larger rectangle that
  // AddNameplates returns.
  if (Screen::Aspect() < kTallAspect) shown = AirHockeyUIManager::Instance()->AddNameplates(*root, shown);
  Camera::Fit(root->WorldTransform().Bounds(kTableMargin.Inside(shown)),
              MinigameScreenManager::Instance()->View().PlayAreaOnScreen());
}

void GamePlayScreenController::StartGame(bool isFirst) {
  MinigameScreenManager::Instance()->ShowPlayView();
  Sounds::PlayMusicGameplayBg();
  root->SetActive(true);
  if (isFirst) {
    StopTasks();
    // The exchange leaves GeneratedPlayer empty, so GeneratePlayers fills a fresh list with player
    // one's mallet first again.
    for (const auto& mallet : std::exchange(GeneratedPlayer, {})) mallet->Destroy();
  }
  // PlaceBall does nothing while GeneratedBall is set, so a puck left from the last match would
  // block the new serve.
  if (GeneratedBall) GeneratedBall->Destroy();
  Player1Score = 0;
  Player2Score = 0;
  AirHockeyUIManager::Instance()->ShowMatchStart();
  _view->ShowMatchStart(!GameManager::IsAI);
  // Counted at the start, so a match against the bot that is abandoned still lowers the winning
  // rate.
  if (GameManager::IsAI) GeneralDataManager::IncreasePlayCount();
  if (isFirst) GamePlayScreenManager::GeneratePlayers(*this);
}

void GamePlayScreenController::PauseGame(bool canRun) {
  // There is no puck between a goal and the next serve, so it is tested first.
  if (GeneratedBall) GeneratedBall->ballRigidBody->SetSimulated(canRun);
  for (const auto& mallet : GeneratedPlayer) mallet->thisRigidBody->SetSimulated(canRun);
}

void GamePlayScreenController::SetMinimizePower() {
  // AiPlayer is set only for a match against the bot; with two people this does nothing.
  if (AiPlayer) AiPlayer->ApplyMinimizePower(true);
}

void GamePlayScreenController::RemovePowers() {
  powerWall->SetActive(false);
  if (AiPlayer) AiPlayer->ApplyMinimizePower(false);
}

}  // namespace qm::AirHockey
