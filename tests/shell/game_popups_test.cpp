#include "shell/effects/fx_currency.h"
#include "shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GamePopups = ShellTest;

TEST_F(GamePopups, AMilestonePaysWhatItWasWorthWhenAskedFor) {
  OpenPlainGame(SceneGamePlay::BlockEndless);
  Q4RGameStatics::BlockEndlessMilestonesConfig = {100, 7};
  PopupWin::Show(WinType::Reward, {}, {}, PopupSize::Long);
  // Changed after Show but before the result appears. Paying 7 and not 50 proves that the amount
  // is fixed when the popup is asked for.
  Q4RGameStatics::BlockEndlessMilestonesConfig = {200, 50};
  WaitForResult();
  EXPECT_EQ(Player().coin, 7);
  EXPECT_FALSE(Driver::Has("Buttons/Home"));

  // The game ends while that popup is still closing; no coins fly for a score.
  app->Tap("Buttons/Next");
  PopupWin::Show(
      WinType::Score, {}, [this] { ++restarts; }, PopupSize::Long);
  WaitForResult();
  EXPECT_EQ(Driver::TextOf("Score/Points"), "1280");
  EXPECT_FALSE(Driver::Has("FX Currency/Coin"));
  TapReplay();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Player().coin, 7);
}

TEST_F(GamePopups, ResultsFollowTheirGame) {
  OpenPlainGame(SceneGamePlay::ScrewPuzzle);
  for (int level : {120, 121}) {
    DataGameSave::data.DataScrewPuzle = {level};
    PopupWin::Show(WinType::Reward, {}, {}, PopupSize::Long);
    WaitForResult();
    // Level 120 still has a next level and 121 has none. The check is an ASSERT because TapNext
    // needs the button.
    ASSERT_EQ(Driver::Has("Buttons/Next"), level == 120);
    if (level == 120) TapNext();
  }
  DoubleTap("Buttons/Home");
  Settle();
  EXPECT_EQ(Time::Scale(), 1);
  // The second tap came down on a game's card.
  EXPECT_EQ(Stage::SceneName(), "Home");

  OpenPlainGame(SceneGamePlay::HexaFall);
  DataGameSave::data.currentLevelHexaFall = 4;
  DataGameSave::data.isReviveHexafall = true;
  // An empty restart callback, so the popup has nothing to offer a Replay with.
  PopupWin::Show(WinType::Lose, {}, {}, PopupSize::Long);
  WaitForResult();
  EXPECT_FALSE(Driver::Has("Buttons/Restart")) << "a Replay with nothing to replay";
  TapHome();
  // Leaving after a loss ends the run: the level goes from 4 back to 0 and the revive becomes
  // available again.
  EXPECT_EQ(DataGameSave::data.currentLevelHexaFall, 0);
  EXPECT_FALSE(DataGameSave::data.isReviveHexafall);
  EXPECT_EQ(Player().coin, 10);
}

TEST_F(GamePopups, EveryResultFromTheThresholdOnAsksForAnInterstitial) {
  OpenPlainGame(SceneGamePlay::AirHockey);
  Q4RRemoteConfigValues::number_level_show_interstitialads = 2;
  std::vector<bool> shown;
  for (int result = 0; result < 3; ++result) {
    // Cleared each round so that the number of results decides, not the time since the last ad.
    // With a threshold of 2, the first result shows none and the next two do.
    Q4RAdManager::InterstitialTimer = 0;
    app->Wait(3);
    PopupWin::Show(
        WinType::WinNone, {}, [this] { ++restarts; }, PopupSize::Small);
    app->Wait(0.5f);
    shown.push_back(ShowsAd());
    TapReplay();
  }
  EXPECT_THAT(shown, ElementsAre(false, true, true));
}

TEST_F(GamePopups, ASceneChangeThatOvertakesAPauseStartsTheNextSceneRunning) {
  OpenPlainGame(SceneGamePlay::HexaFall);
  app->Tap("Top Bar/Pause");
  app->Wait(0.3f);
  // The pause is only 0.3 seconds old here. The time scale is global, so a 0 left by the dying
  // popup would freeze the new scene.
  Scenes::ChangeScene(SceneGamePlay::HexaFall, true);
  app->Wait(1);
  EXPECT_FALSE(PopupPause::Instance());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GamePopups, AReviveOfferAnswersExactlyOnce) {
  OpenPlainGame(SceneGamePlay::HexaFall);
  std::vector<std::string> answers;
  const auto offer = [&] {
    // Each offer starts from an empty list, so the two halves are judged apart.
    answers.clear();
    PopupRevive::Show([&] { answers.emplace_back("revive"); }, [&] { answers.emplace_back("end"); });
    Settle();
  };

  // The ad outlasts what is left of the count.
  offer();
  app->Wait(4);
  app->Tap("Panel/Revive");
  WatchAd();
  // Long enough for a count that kept running behind the ad to add an "end" to the list.
  app->Wait(7);
  EXPECT_THAT(answers, ElementsAre("revive"));

  offer();
  app->Tap("Popup Revive/Panel/Close");
  app->Wait(5);
  // Five seconds after the tap on Close no answer has come; by twelve seconds there is exactly
  // one.
  EXPECT_THAT(answers, IsEmpty());
  app->Wait(7);
  EXPECT_THAT(answers, ElementsAre("end"));
  EXPECT_FALSE(Q4RGameStatics::IsAnimating);
}

TEST_F(GamePopups, AMatchOfferAnswersOnceByButtonOrByTime) {
  OpenPlainGame(SceneGamePlay::TicTacToe);
  std::vector<bool> answers;
  const auto record = [&](bool accepted) { answers.push_back(accepted); };
  PopupRematch::ShowChallenge(record);
  Settle();
  DoubleTap("Accept");
  // Outlasts the offer's time limit, so a timeout still running after Accept would add a false.
  app->Wait(11);
  PopupRematch::ShowInviteRematch(record);
  // The unanswered invitation is still open at 9.5 seconds and is declined by 10.5.
  app->Wait(9.5f);
  EXPECT_THAT(answers, ElementsAre(true));
  app->Wait(1);
  // With no time to wait, the offer answers false by itself and leaves no Accept button on screen.
  GameRemoteConfigValues::tictactoe_cooldown_wait_accept_opponent_rematch = 0;
  PopupRematch::ShowInviteRematch(record);
  Settle();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_FALSE(Driver::Has("Accept"));
}

TEST_F(GamePopups, TheDifficultySliderKeepsItsValueWithinTheCallersSteps) {
  OpenPlainGame(SceneGamePlay::AirHockey);
  std::vector<int> chosen;
  for (int steps : {4, 3}) {
    PopupChooseDifficulty::Show([&](int level) { chosen.push_back(level); }, steps);
    Settle();
    const Rect slider = Driver::Get("Slider").WorldRect();
    // The drag ends beyond the slider's right edge and must stop at 3, the last of four steps. The
    // second popup is not dragged: the kept 3 is out of range for three steps and becomes 2.
    if (steps == 4) app->Drag(slider.At({0, 0.5f}), slider.At({1.2f, 0.5f}));
    DoubleTap("Panel/Play");
    Settle();
  }
  EXPECT_THAT(chosen, ElementsAre(3, 2));
}

TEST_F(GamePopups, TheCampaignMapStartsOnlyLevelsThatWereReached) {
  OpenPlainGame(SceneGamePlay::TicTacToe);
  DataGameSave::data.DataTicTacToeCampaignSave.currentLevel = 2;
  std::vector<int> started;
  int closed = 0;
  const auto show = [&] {
    PopupCampaign::Show([&](const TicTacToeCampaignConfig& row) { started.push_back(row.level); },
                        [&] { ++closed; });
    Settle();
  };
  const auto tapLevel = [&](int level) {
    auto rows = Stage::FindAll<CampaignRowCellView>();
    // Sorted by height, because the order in which FindAll returns the rows is not relied on.
    // Level 1 has the smallest y.
    std::ranges::sort(rows, {}, [](const auto& row) { return row->WorldPosition().y; });
    app->Tap(rows.at(level - 1)->Find("Level"));
  };
  show();
  // The unreached level goes first, since starting a level closes the map.
  tapLevel(3);
  tapLevel(1);
  EXPECT_THAT(started, ElementsAre(1));
  EXPECT_FALSE(PopupCampaign::Instance());
  show();
  app->Tap("Header/Top Bar/Close");
  // Still 1 after both visits, so starting a level does not also call the close callback.
  EXPECT_EQ(closed, 1);
}

TEST_F(GamePopups, CoinsFlyWhileTheGameStandsStill) {
  OpenPlainGame(SceneGamePlay::HexaFall);
  Time::SetScale(0);
  int finished = 0;
  int landed = 0;
  // The flight must run on unscaled time: it is still going at 1.1 seconds and over by 1.5. The
  // amount of 10 lands as five coins, with one call at the end.
  FxCurrency::Show(
      CurrencyType::Coin, Vec2(0), 10, {1, 1}, [&] { ++finished; }, [&] { ++landed; });
  app->Wait(1.1f);
  EXPECT_TRUE(Q4RGameStatics::IsAnimating);
  app->Wait(0.4f);
  EXPECT_FALSE(Q4RGameStatics::IsAnimating);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(landed, 5);
}

}  // namespace

}  // namespace qm
