#pragma once

#include <array>
#include <map>

#include "foundation/core/singleton.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

class Ball;
class Player;
class PlayerAI;
class TableView;
class TouchController;

// Holds the table and all that is on it: it lays the table out for the screen, starts a match and keeps its
// score. GamePlayScreenManager moves the match on.
class GamePlayScreenController : public Singleton<GamePlayScreenController> {
 public:
  static constexpr int GoalsToWin = 5;

  // The table is built in `root`, and everything on it is measured in that object's units.
  explicit GamePlayScreenController(Object& root);

  // Builds the table for the canvas's width and points the camera at it; once, when the scene starts.
  void SetScreenSize();
  const TableLayout& Layout() const { return _layout; }
  TableView& View() const;

  // Leaves the menu for a match at 0:0, with new mallets if `isFirst`.
  void StartGame(bool isFirst);
  // Freezes the puck and the mallets, or lets them run.
  void PauseGame(bool canRun);

  // The powers: a wall across player one's goal, and a smaller bot.
  void SetWallPower() { powerWall->SetActive(true); }
  void SetMinimizePower();
  void RemovePowers();

  // Serve points, mallets' start points and halves; player one's first.
  std::array<Vec2, 2> ballPos{Vec2(0, -kServeY), Vec2(0, kServeY)};
  std::array<Vec2, 2> playerPos{Vec2(0, -kMalletStartY), Vec2(0, kMalletStartY)};
  std::array<Rect, 2> area;
  // How far back the lower and the upper mallet may go.
  float playerLimitY = -kMalletLimitY;
  float aiLimitY = kMalletLimitY;

  Ref<Object> root;
  Ref<Object> powerWall;
  // Player two's, then player one's.
  std::array<Ref<TouchController>, 2> touch;
  // The name of the mallet that each finger drives.
  std::map<int, std::string> TouchDetail;
  // Player one's first.
  std::vector<Ref<Player>> GeneratedPlayer;
  Ref<Ball> GeneratedBall;
  Ref<PlayerAI> AiPlayer;
  float LeftLimit = 0;
  float RightLimit = 0;
  float CornerPos = 0;
  int Player1Score = 0;
  int Player2Score = 0;

 protected:
  void OnStart() override;

 private:
  TableLayout _layout;
  Ref<TableView> _view;
};

}  // namespace qm::AirHockey
