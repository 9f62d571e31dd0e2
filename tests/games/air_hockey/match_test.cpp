/*
 * Plays matches through the game's own screens with simulated fingers, and checks mallet control,
 * goals and serves, the bot, the results and the saved record. HockeyPlayer leads from the menu to
 * the first live puck, and the fixture adds goals on demand and fingers that stay down. Points are
 * in table units and go through OnTable, so the same numbers hold on a scaled table. A test sets
 * the screen size before it opens the menu.
 */
#include "games/air_hockey/match/game_manager.h"
#include "games/air_hockey/match/general_data_manager.h"
#include "games/air_hockey/player.h"
#include "games/air_hockey/table/player_ai.h"
#include "platform/log.h"

namespace qm::AirHockey {
namespace {

using enum PlayerInfo;

MATCHER_P(IsNear, expected, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, expected) < 0.03f;
}

class MatchTest : public testing::Test, protected HockeyPlayer {
 protected:
  // Slips the puck in behind that player's mallet.
  void ScoreAgainst(PlayerInfo defender) {
    // A goal empties GeneratedBall, so in a row of goals each call after the first waits here for
    // the next serve. The check is needed because AwaitServe looks for a puck that is not yet
    // live, and would miss one already in play.
    if (!PuckIsLive()) AwaitServe();
    Table().GeneratedBall->SetPosition({0.9f, SideOf(defender) * 4.45f});
    // The puck runs towards the defender's end and drifts inwards: over half a unit of travel,
    // 0.025 s at 20, x goes from 0.9 to 0.725.
    Table().GeneratedBall->SetVelocity({-7, SideOf(defender) * 20});
    ASSERT_TRUE(app->WaitUntil([] { return !Table().GeneratedBall; }, 0.5f));
  }

  std::string Score() { return app->TextOf("Player 1/Score") + ":" + app->TextOf("Player 2/Score"); }

  void Hold(Vec2 point, int finger) {
    app->Down(OnTable(point), finger);
    app->Wait(0.2f);
  }
  void Slide(Vec2 point, int finger) {
    app->Move(OnTable(point), finger);
    app->Wait(0.2f);
  }
};

TEST_F(MatchTest, TwoFingersDriveTwoMalletsAndKeepThem) {
  // A shape on which the table is scaled.
  app.options.size = {540, 1260};
  OpenMenu();
  StartDuel();
  ASSERT_FLOAT_EQ(Table().root->WorldScale().x, 0.75f);
  Hold({-1.5f, -3}, 4);
  Hold({1.5f, 3}, 2);
  app->Move(OnTable({-2, -2}), 4);
  Slide({2, 2}, 2);
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(-2, -2)));
  EXPECT_THAT(Mallet(PlayerTwo).Position(), IsNear(Vec2(2, 2)));

  // Both fingers now point where their mallets may not go. Each mallet stops at its own limit, the
  // upper one at the centre line, and neither finger loses it.
  Slide({2.9f, -2}, 2);
  Slide({-1, -4.8f}, 4);
  EXPECT_THAT(Mallet(PlayerTwo).Position(), IsNear(Vec2(Table().RightLimit, 0)));
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(-1, -kMalletLimitY)));

  Hold({1, -3}, 7);
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(1, -3))) << "the higher finger drives";
  app->Up(OnTable({1, -3}), 7);
  app->Down(app->Get("Top Bar/Pause").WorldPosition(), 9);
  app->Wait(0.2f);
  // Finger 4 never left the table, so lifting finger 7 gives the mallet back to it at its old
  // place. Finger 9 came down on a button and does not enter TouchDetail.
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(-1, -kMalletLimitY)));
  EXPECT_THAT(Table().TouchDetail, testing::ElementsAre(std::pair(2, "Player_2"), std::pair(4, "Player_1")));
}

TEST_F(MatchTest, GoalsAreCountedAndServedToWhoeverLetThemIn) {
  OpenMenu();
  StartBotMatch(AirHockeyDifficulty::Easy);
  EXPECT_THAT(Table().GeneratedBall->Position(), IsNear(Vec2(0)));

  Hold({-2, -3}, 0);
  ScoreAgainst(PlayerOne);
  EXPECT_EQ(Score(), "0:1");
  Slide({2, -3}, 0);
  // With the 0.2 s inside Slide this is about 1 s after the goal, when the mallet still ignores
  // the finger. At about 1.4 s the serve is over and the mallet has caught up.
  app->Wait(0.8f);
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(-2, -3))) << "held until the serve is over";
  EXPECT_THAT(Table().GeneratedBall->Position(), IsNear(Vec2(0, -kServeY)));
  app->Wait(0.4f);
  EXPECT_THAT(Mallet(PlayerOne).Position(), IsNear(Vec2(2, -3)));

  Table().SetWallPower();
  Table().SetMinimizePower();
  Table().GeneratedBall->SetVelocity({7, -20});
  ASSERT_TRUE(app->WaitUntil([] { return Table().GeneratedBall->Velocity().y > 0; }, 1)) << "the wall holds";
  app->Wait(0.2f);
  EXPECT_LT(Mallet(PlayerTwo).Scale().x, 0.4f);

  // Both powers are still in force here, so the checks below show that a goal ends them and the
  // next serve starts clean.
  ScoreAgainst(PlayerTwo);
  app->Wait(0.7f);
  EXPECT_EQ(Score(), "1:1");
  EXPECT_THAT(Table().GeneratedBall->Position(), IsNear(Vec2(0, kServeY)));
  EXPECT_FALSE(Table().powerWall->IsActive());
  EXPECT_FLOAT_EQ(Mallet(PlayerTwo).Scale().x, kMalletScale);
}

TEST_F(MatchTest, TheBotRestsAfterItsHitAndOnlyTheFastestWaitsAtTheOpening) {
  OpenMenu();
  for (const auto difficulty : {AirHockeyDifficulty::Hard, AirHockeyDifficulty::Extream}) {
    StartBotMatch(difficulty);
    ASSERT_EQ(Table().AiPlayer->CurrentDifficulty.name, NameOf(difficulty));
    app->Wait(0.2f);
    // After 0.2 s one bot must still stand exactly at its start and the other must have left it,
    // so a single comparison covers both difficulties.
    EXPECT_EQ(Mallet(PlayerTwo).Position().y == kMalletStartY, difficulty == AirHockeyDifficulty::Extream);
    ASSERT_TRUE(app->WaitUntil([] { return !Table().AiPlayer->CanHit; }, 3));
    EXPECT_TRUE(Table().GeneratedBall->ballParticle->Playing());
    Table().GeneratedBall->SetPosition({2, -1.5f});
    Table().GeneratedBall->SetVelocity(Vec2(0));
    // CanHit is still false after 1.1 s and true after 1.3 s, which places the end of the rest
    // between the two. The puck lies still in the other half meanwhile.
    app->Wait(1.1f);
    EXPECT_FALSE(Table().AiPlayer->CanHit);
    app->Wait(0.2f);
    EXPECT_TRUE(Table().AiPlayer->CanHit);
    RestartFromPause();
    app->Wait(1);
  }
}

TEST_F(MatchTest, BotMatchesEndInAResultAndTheirCountsSurviveReloadsAndRestarts) {
  OpenMenu();
  const int coins = CurrencyManager::Coin();
  for (const PlayerInfo loser : {PlayerTwo, PlayerOne}) {
    StartBotMatch(AirHockeyDifficulty::Medium);
    for (int goal = 0; goal < GamePlayScreenController::GoalsToWin; ++goal) ScoreAgainst(loser);
    WaitForResult();
    EXPECT_TRUE(app->ShowsText(loser == PlayerTwo ? "You Win!" : "You Lose!"));
    EXPECT_FALSE(Table().GeneratedBall);
    TapReplay();
    app->Wait(1);
  }
  EXPECT_EQ(CurrencyManager::Coin(), coins);
  StartBotMatch(AirHockeyDifficulty::Medium);
  HomeFromPause();

  app.Launch("AirHockey");
  EXPECT_EQ(GeneralDataManager::GetWinningRate(), 0);
  GameManager::DifficultyType = "Medium";
  // One match was won, one lost and one left from the pause menu. The last counts as played too,
  // so the rate is 1 of 3, cut to 33. Before the difficulty was set, the rate was 0.
  EXPECT_EQ(GeneralDataManager::GetWinningRate(), 33);
  EXPECT_EQ(Preferences::GetString("GameData"),
            R"({"Player1Theme":2,"Player2Theme":0,"BallTheme":3,"CurrentTheme":1,"CoinCount":160,)"
            R"("LastRewardDay":69,"PlayedRecord":{"Medium":{"PlayedGameCount":3,"WonGames":1}},)"
            R"("ThemePurchaseRecord":{"1":true,"2":false}})");
}

TEST_F(MatchTest, ADuelNamesItsWinnerAndOffersReplayAndHome) {
  OpenMenu();
  for (const PlayerInfo loser : {PlayerOne, PlayerTwo}) {
    StartDuel();
    for (int goal = 0; goal < GamePlayScreenController::GoalsToWin; ++goal) ScoreAgainst(loser);
    app->Wait(2.5f);
    EXPECT_TRUE(app->ShowsText(loser == PlayerOne ? "Red Wins!" : "Blue Wins!"));
    EXPECT_NE(GeneralDataManager::WinningPlayer, loser);
    // Restart also leads back to the game's menu, from which the next StartDuel sets out. Only the
    // last round goes Home.
    app->Tap(loser == PlayerOne ? "Panel/Restart" : "Panel/Home");
    app->Wait(1);
  }
  EXPECT_EQ(Stage::SceneName(), "Home");
  EXPECT_TRUE(GeneralDataManager::GameData.PlayedRecord.empty());
}

TEST_F(MatchTest, ATallScreenNamesBothSidesAndLightsTheirGoals) {
  app.options.size = {540, 1170};
  OpenMenu();
  StartBotMatch(AirHockeyDifficulty::Extream);
  ScoreAgainst(PlayerOne);
  EXPECT_EQ(app->TextOf("Upper Plate"), "Extreme Bot");
  EXPECT_TRUE(app->Has("Upper Plate/Socket/Lamp"));
  EXPECT_FALSE(app->Has("Lower Plate/Socket/Lamp"));
  EXPECT_GT(app->Get("Lower Plate").WorldRect().min.y, Camera::View().min.y);
  EXPECT_LT(app->Get("Upper Plate").WorldRect().max.y, app->Get("Top Bar/Pause").WorldRect().min.y);
}

TEST_F(MatchTest, AnUnreadableRecordIsReportedAndKeptAside) {
  app.Launch();
  // The first text breaks off, the second has a number where the counts belong, and the third is
  // valid JSON without a record. The 7 coins in the first must not survive: each round starts
  // again from 160 coins and no matches played.
  for (const std::string damaged : {R"({"CoinCount":7,"Played)", R"({"PlayedRecord":{"Easy":3}})", "null"}) {
    const LogCapture log;
    Preferences::SetString("GameData", damaged);
    Reload();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"GameData\" cannot be read"));
    EXPECT_EQ(Preferences::GetString(GeneralDataManager::kDamagedDataKey), damaged);
    StartBotMatch(AirHockeyDifficulty::Easy);
    EXPECT_EQ(GeneralDataManager::GameData.CoinCount, 160);
    EXPECT_EQ(GeneralDataManager::GameData.PlayedRecord.at("Easy").PlayedGameCount, 1);
  }
}

}  // namespace
}  // namespace qm::AirHockey
