#include "platform/log.h"
#include "platform/preferences.h"
#include "shell_test.h"
#include "support/analytics.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using ChapterFlow = ShellTest;

int PriceOf(int chapter) { return MinigameMenuData::Instance().sectionPrice.at(chapter); }

TEST_F(ChapterFlow, ALockedChapterIsSoldOnceAndOnlyToWhoCanPay) {
  OpenPuzzle();
  // One coin short of the price, so tapping Buy must start nothing.
  CurrencyManager::SetCoin(PriceOf(2) - 1);
  TapChapter(2);
  Settle();
  app->Tap("Buy");
  Settle();
  EXPECT_THAT(played, IsEmpty());
  app->Tap("Popup Locked/Panel/Close");
  Settle();

  std::vector<int> levelEvents;
  Q4RAnalyticsManager::actLogEventWithParameterInt.Subscribe(
      *ChapterScreenManager::Current(),
      [&](const std::string&, const std::string&, int level) { levelEvents.push_back(level); });
  // Twice the price, so that a second charge from the double tap would go through and show. A
  // single sale leaves exactly PriceOf(2).
  CurrencyManager::SetCoin(2 * PriceOf(2));
  TapChapter(2);
  Settle();
  DoubleTap("Buy");
  Settle();
  EXPECT_THAT(played, ElementsAre(Pair(2, 0)));
  EXPECT_THAT(Player().listBlockChapterAvailable, ElementsAre(0, 2));
  EXPECT_THAT(levelEvents, ElementsAre(101));
  EXPECT_EQ(Player().coin, PriceOf(2));
  EXPECT_EQ(Driver::TextOf("Top Bar/Title"), "REGULAR - 0");
}

TEST_F(ChapterFlow, HintsDoubleInPriceAndThenFallBackOnAnAd) {
  OpenPuzzle();
  AwaitAnalytics(app);
  CurrencyManager::SetCoin(45);
  OpenChapter(0);
  // The 45 coins pay for a hint at 15 and one at 30, which leaves 0. The third round therefore
  // finds the ad label, and its tap starts an ad.
  for (const std::string& label : {CoinLabel(15), CoinLabel(30), AdsLabel()}) {
    EXPECT_EQ(Driver::TextOf("Hint"), label);
    TapHint();
  }
  CloseAdEarly(*app);
  // An ad closed early grants nothing, so the list still holds only the two paid hints.
  EXPECT_THAT(hintsByAd, ElementsAre(false, false));
  app->Wait(2);
  TapHint();
  WatchAd();
  EXPECT_THAT(hintsByAd, ElementsAre(false, false, true));
  // The ad's record reaches the queue at a time the test does not control, so it steps frames
  // until one is there.
  ASSERT_TRUE(StepUntil(app, [] { return !QueuedRecords("/ads-log").empty(); }));
  EXPECT_THAT(QueuedRecords("/ads-log").front().dump(), testing::HasSubstr("sample_hint"));
  EXPECT_EQ(Player().coin, 0);

  // The next level starts at the base price, and exactly the price left over is still taken.
  CurrencyManager::SetCoin(25);
  Win();
  TapNext();
  TapHint();
  EXPECT_EQ(Driver::TextOf("Hint"), AdsLabel());
  TapHint();
  EXPECT_EQ(Player().coin, 0);
}

TEST_F(ChapterFlow, TheDearerHintGreysItsButtonInsteadOfDoubling) {
  OpenPuzzle(SceneGamePlay::Escape);
  CurrencyManager::SetCoin(100);
  OpenChapter(0);
  TapHint();
  EXPECT_EQ(Player().coin, 70);
  // The 70 coins left would pay for another hint at 30. The label keeps its price and only the
  // button is disabled.
  EXPECT_EQ(Driver::TextOf("Hint"), CoinLabel(30));
  EXPECT_FALSE(ChapterScreenManager::Current()->BtnHint()->CanClickUIEffect());

  // An ad-paid hint is the level's one hint too.
  CurrencyManager::SetCoin(0);
  Win();
  TapNext();
  EXPECT_TRUE(ChapterScreenManager::Current()->BtnHint()->CanClickUIEffect());
  TapHint();
  WatchAd();
  EXPECT_THAT(hintsByAd, ElementsAre(false, true));
  EXPECT_FALSE(ChapterScreenManager::Current()->BtnHint()->CanClickUIEffect());
}

TEST_F(ChapterFlow, WinsPayOnceAndLeadThroughTheChapterToTheNext) {
  OpenPuzzle();
  OpenChapter(0);
  // Reported again both while the view loads and while it shows.
  Win();
  ChapterScreenManager::Current()->OnLevelSolved();
  app->Wait(0.8f);
  ChapterScreenManager::Current()->OnLevelSolved();
  EXPECT_EQ(Driver::TextOf("Coin Bar"), "0");
  WaitForResult();
  // The level was reported solved three times, yet the bar goes from 0 to 5, one payment.
  EXPECT_EQ(Driver::TextOf("Coin Bar"), "5");
  DoubleTap("Buttons/Next");
  Settle();
  EXPECT_THAT(played, ElementsAre(Pair(0, 0), Pair(0, 1)));
  EXPECT_FALSE(ShowsResult());

  Win();
  TapNext();
  DoubleTap("Continue");
  Settle();
  EXPECT_TRUE(Driver::ShowsText("Congratulations! You've unlocked new difficulty"));
  app->Tap("Buy");
  Settle();
  EXPECT_EQ(Driver::TextOf("Chapter 0/Card/Progress"), "50/2");
  TapChapter(0);
  EXPECT_FALSE(Q4RGameStatics::IsGameStart);
  OpenChapter(1);
  EXPECT_EQ(played.back(), std::pair(1, 0));
  EXPECT_THAT(Q4RPopups::Stacks, IsEmpty());

  app.Launch();
  // Two wins at 5 coins each make 10, so Buy on the announcement took nothing. Reading it after a
  // new launch shows that it was saved.
  EXPECT_EQ(Player().coin, 10);
  EXPECT_EQ(DataGameSave::data.dataPlayerBlockSave[0].currentLevel, 2);
  EXPECT_THAT(Player().listBlockChapterAvailable, ElementsAre(0, 1));
  EXPECT_EQ(Preferences::GetInt(GameConstant::KEY_AD_INTER_BLOCK_COUNT), 2);
}

TEST_F(ChapterFlow, AFinishedChapterOpensTheNextHoweverThePlayerLeaves) {
  OpenPuzzle();
  OpenLevel(0, 1);
  Win();
  TapHome();
  // The second visit would show a chapter that is added to the list again each time the menu
  // opens.
  for (int visit = 0; visit < 2; ++visit) {
    OpenPuzzle();
    EXPECT_THAT(Player().listBlockChapterAvailable, ElementsAre(0, 1));
    OpenChapter(1);
    HomeFromPause();
  }
}

TEST_F(ChapterFlow, ALevelPastTheEndIsNeitherSoldNorStarted) {
  app.Launch();
  // Level 70 is far past the two that exist. Chapter 0 is open from the start and chapter 3 is
  // not, so the loop covers both starting and selling. The 9999 coins rule out the price as the
  // reason for a missing offer.
  DataGameSave::data.dataPlayerBlockSave = {{0, {0, 70}}, {3, {3, 70}}};
  CurrencyManager::SetCoin(9999);
  OpenPuzzle();
  for (int chapter : {0, 3}) {
    TapChapter(chapter);
    Settle();
    EXPECT_FALSE(Driver::Has("Buy"));
  }
  EXPECT_THAT(played, IsEmpty());
}

TEST_F(ChapterFlow, APauseThatAWinOvertookComesBackUnlessTheChapterIsOver) {
  OpenPuzzle();
  OpenChapter(0);
  // The win arrives 0.2 seconds after the tap on Pause. The first call wins level 0, so a level
  // follows and the pause returns; the second wins the chapter's last level, where it must not.
  const auto pauseAndWin = [this] {
    app->Tap("Top Bar/Pause");
    app->Wait(0.2f);
    ChapterScreenManager::Current()->OnLevelSolved();
    TapNext();
  };
  pauseAndWin();
  EXPECT_EQ(Time::Scale(), 0);
  app->Tap("Resume");
  Settle();

  pauseAndWin();
  app->Tap("Continue");
  Settle();
  EXPECT_FALSE(PopupPause::Instance()->IsOpen());
  app->Tap("Buy");
  Settle();
  OpenChapter(1);
}

TEST_F(ChapterFlow, TheLastChapterIsNeverAnnouncedAndOpensNothing) {
  OpenPuzzle();
  for (int chapter : {3, 4}) {
    OpenLevel(chapter, 1);
    Win();
    TapNext();
    app->Tap("Continue");
    Settle();
    EXPECT_FALSE(Driver::Has("Buy"));
    // The same list must hold after both rounds: finishing chapter 3 opens 4 without an offer, and
    // finishing 4 adds nothing.
    EXPECT_THAT(Player().listBlockChapterAvailable, ElementsAre(0, 3, 4));
  }
}

TEST_F(ChapterFlow, AChapterWithADamagedPackIsNamedOnceAndNeitherSoldNorStarted) {
  LogCapture log;
  brokenChapter = 1;
  OpenPuzzle();
  CurrencyManager::SetCoin(9999);
  TapChapter(1);
  Settle();
  EXPECT_FALSE(Driver::Has("Buy"));
  OpenLevel(0, 1);
  Win();
  TapNext();
  app->Tap("Continue");
  Settle();
  app->Tap("Buy");
  Settle();
  TapChapter(1);
  EXPECT_THAT(played, ElementsAre(Pair(0, 1)));
  // The chapter is tapped twice and also follows the one just finished, but the error may be
  // logged only once.
  EXPECT_EQ(log.Count(LogLevel::Error, "leveldata/sample_1"), 1);
}

TEST_F(ChapterFlow, PauseStopsTheGameAndEveryWayOutStartsItAgain) {
  OpenPuzzle();
  OpenChapter(0);
  // Home comes last because it leaves the game that the other buttons need.
  for (const std::string button : {"Resume", "Close", "Restart", "Home"}) {
    SCOPED_TRACE(button);
    DoubleTap("Top Bar/Pause");
    Settle();
    EXPECT_EQ(Time::Scale(), 0);
    DoubleTap("Popup Pause/Panel/" + button);
    Settle();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Q4RPopups::Stacks, IsEmpty());
  }
  // Restart was tapped twice in a row, and only the first tap may count.
  EXPECT_EQ(restarts, 1);
}

TEST_F(ChapterFlow, PauseOffersARestartOnlyWhereTheGameWantsOne) {
  for (const auto& [game, level, offered] : {std::tuple(SceneGamePlay::OneStroke, 1, false),
                                             {SceneGamePlay::Connect, 0, false},
                                             {SceneGamePlay::Connect, 1, true}}) {
    OpenPuzzle(game);
    OpenChapter(0);
    DataGameSave::data.dataPlayerConnectSave[0].currentLevel = level;
    PauseGame();
    EXPECT_EQ(Driver::Has("Popup Pause/Panel/Restart"), offered) << NameOf(game) << level;
  }
}

TEST_F(ChapterFlow, TheTestSwitchOpensEveryChapterAndJumpsToATypedLevel) {
  // Patched before OpenPuzzle, which launches the app.
  app.PatchAsset("Q4RSDK/Q4RSDKSettings.json", {{"TestTool", true}});
  OpenPuzzle();
  OpenChapter(3);
  app->Tap("Level Field");
  app->Type("9");
  app->Key("End");
  app->Type("9");
  app.Shot("test_widgets");
  app->Tap("Level Field/Load");
  // The typed 99 is past the end and lands on level 1, the last of the two. The jump leaves the
  // saved level at 0.
  EXPECT_THAT(played, ElementsAre(Pair(3, 0), Pair(3, 1)));
  EXPECT_EQ(ChapterScreenManager::Current()->SavedLevel(), 0);
}

}  // namespace

}  // namespace qm
