/*
 * Plays online matches against simulated opponents and checks rematches, challenges from the menu,
 * the search and the loss of the connection. A local server answers the connection probes, and
 * SetFault makes it stall or fail in the middle of a test. Probes run in real time while the game
 * runs on its own clock, so tests that wait for a lost connection freeze game time and keep
 * stepping frames.
 */
#include <thread>

#include "games/tic_tac_toe/fixture.h"
#include "services/loopback_server.h"
#include "support/analytics.h"

namespace qm::Noughtix {
namespace {

class TicTacToeOnline : public TicTacToeTest {
 protected:
  // One probe in six is answered, which is enough.
  TicTacToeOnline() {
    std::vector<std::string> probes(6, LoopbackServer::RefusingUrl());
    probes[4] = server.Url("/probe");
    // The asset has to be patched before the app starts, which happens later, when a test calls
    // Open.
    app.PatchAsset("Setting/TicTacToe.json", {{"probeAddresses", probes}});
  }

  static std::string Opponent() { return Driver::TextOf("Second Player/Name"); }

  void FindMatch() {
    app->Tap("Modes/Online");
    EXPECT_TRUE(Driver::ShowsText("Looking for match..."));
    ASSERT_TRUE(WaitForTurn(*app));
  }

  void FinishMatch() {
    PlayOut(*app);
    AwaitEndScreen();
  }

  void Answer(const std::string& button) {
    Settle();
    app.Shot("ttt_offer");
    app->Tap("Popup Rematch/Panel/" + button);
  }

  // Steps without letting game time pass, since the probes take real time.
  bool AwaitConnectionLost() {
    // Game time must run again before the wait below, which also gives the notice a second to
    // appear in full.
    Time::SetScale(0);
    const bool lost = StepUntil(app, [] { return Driver::ShowsText("Connection Lost"); });
    Time::SetScale(1);
    app->Wait(1);
    return lost;
  }

  LoopbackServer server;
};

TEST_F(TicTacToeOnline, RematchesAreAskedForBothWaysAndKeepTheOpponent) {
  Open();
  FindMatch();
  app->Wait(0.3f);
  app.Shot("ttt_online");
  EXPECT_FALSE(Driver::Has("Powerups/Undo"));
  ASSERT_TRUE(server.WaitFor("/probe"));
  EXPECT_EQ(server.Received("/probe").front().method, "HEAD");

  // Collects the four ways in which a rematch can end. Who asks, and how the opponent answers,
  // differs between matches, so the loop plays up to 40 until each way has been seen.
  std::set<std::string> seen;
  for (int match = 0; match < 40 && seen.size() < 4; ++match) {
    const std::string opponent = Opponent();
    ASSERT_NE(opponent, "???");
    FinishMatch();
    bool rematch = false;
    if (Driver::Has("Column/Rematch")) {
      app.Shot("ttt_end_online");
      app->Tap("Column/Rematch");
      EXPECT_TRUE(Driver::ShowsText("Waiting for opponent..."));
      rematch = AwaitText("Opponent Accepted!", 3.1f);
      // Exactly one of the two answers must be on screen once the wait is over.
      EXPECT_NE(rematch, Driver::ShowsText("Opponent Rejected!"));
      seen.insert(rematch ? "granted" : "refused");
    } else {
      // This press must have no effect: the opponent's invitation is about to appear and decides
      // what comes next.
      app->Tap("Column/Home");
      ASSERT_TRUE(AwaitText("Opponent want a rematch!")) << "the buttons wait for the invitation";
      // The first invitation is accepted and later ones are declined, which covers both answers.
      rematch = !seen.contains("accepted");
      Answer(rematch ? "Accept" : "Decline");
      EXPECT_EQ(Driver::ShowsText("Restart match..."), rematch);
      seen.insert(rematch ? "accepted" : "declined");
    }
    if (!rematch) {
      app->Wait(2.5f);
      app->Tap("Column/Restart");
    }
    ASSERT_TRUE(WaitForTurn(*app));
    // The name stays the same after a rematch and has to change after a new search.
    EXPECT_EQ(Opponent() == opponent, rematch);
  }
  EXPECT_THAT(seen, testing::ElementsAre("accepted", "declined", "granted", "refused"));
}

TEST_F(TicTacToeOnline, ChallengesComeEverMoreRarelyAndWaitForOtherPopups) {
  Open();
  app->Tap("Modes/Play vs Bot");
  // No challenge comes in 8 seconds while the difficulty popup is open, yet one follows within 2
  // seconds of closing it.
  EXPECT_FALSE(AwaitText("Someone challenge you!", 8));
  app->Tap("Popup Choose Difficulty/Panel/Close");
  ASSERT_TRUE(AwaitText("Someone challenge you!", 2));
  Answer("Decline");
  Settle();
  // After a refusal the next challenge takes more than 9 seconds but comes within the following
  // 1.5.
  EXPECT_FALSE(AwaitText("Someone challenge you!", 9));
  EXPECT_TRUE(AwaitText("Someone challenge you!", 1.5f));
}

TEST_F(TicTacToeOnline, NoChallengeComesBetweenAPressAndTheMatchItStarts) {
  Open();
  const Vec2 button = Driver::Get("Modes/2 Players").WorldPosition();
  app->Down(button);
  // The button is held for six seconds, long enough for a challenge to fall due, and the match
  // starts when it is released.
  app->Wait(6);
  app->Up(button);
  EXPECT_FALSE(AwaitText("Someone challenge you!", 30));
  EXPECT_TRUE(Shows(ScreenType::TTTGame));
}

TEST_F(TicTacToeOnline, AChallengeAfterACampaignMatchIsNoCampaignLevel) {
  Open();
  StartCampaignLevel(9);
  Match().GoBackForce();
  app->Wait(1);
  app->Tap("Header/Top Bar/Close");
  ASSERT_TRUE(AwaitText("Someone challenge you!"));
  Answer("Accept");
  EXPECT_TRUE(Driver::ShowsText("Starting match..."));
  ASSERT_TRUE(WaitForTurn(*app));
  // The campaign level left before was timed. The accepted match must have no timer, and winning
  // it must leave the campaign at level 9.
  EXPECT_FALSE(Driver::Has("Gameplay/Timer"));
  FinishMatch();
  ASSERT_TRUE(Driver::Has("Column/Win"));
  EXPECT_EQ(CampaignLevel(), 9);
}

TEST_F(TicTacToeOnline, PausingTheSearchOffersNoRestartAndResumesIt) {
  Open();
  app->Tap("Modes/Online");
  app->Wait(0.3f);
  app.Shot("ttt_search");
  app->Tap("Loading Screen/Page/Top Bar/Button");
  // The search is still unfinished after ten paused seconds, so it stood still and goes on after
  // the resume.
  app->Wait(10);
  EXPECT_TRUE(Driver::Has("Popup Pause/Panel/Home") && !Driver::Has("Popup Pause/Panel/Restart"));
  app->Tap("Popup Pause/Panel/Resume");
  Settle();
  EXPECT_TRUE(Driver::ShowsText("Looking for match..."));
  EXPECT_TRUE(WaitForTurn(*app));
}

TEST_F(TicTacToeOnline, ALostConnectionEndsTheMatchEvenIfTheFirstCheckNeverAnswered) {
  Open(BasicGameMode::_9x9);
  // The stall has to be in place before the search, so that the first check hangs. Later checks
  // then fail, and the loss must be noticed although the first is still open.
  server.SetFault("/probe", ServerFault::Stall);
  FindMatch();
  server.SetFault("/probe", ServerFault::Fail);
  Play({Think(kHard)});
  ASSERT_TRUE(AwaitConnectionLost());
  app.Shot("ttt_lost");
  EXPECT_TRUE(Shows(ScreenType::TTTSelectGameMode));
  EXPECT_FALSE(Match().Board());
  // A match that is broken off does not count as a result.
  EXPECT_EQ(ResultsCounted(), 0);
}

TEST_F(TicTacToeOnline, AConnectionLostDuringAPauseIsToldAfterIt) {
  Open(BasicGameMode::_9x9);
  FindMatch();
  // Stalling holds back the verdict until the pause popup is open; the failure set after that is
  // then found during the pause.
  server.SetFault("/probe", ServerFault::Stall);
  Play({Think(kHard)});
  app->Tap("Top Bar/Button");
  Settle();
  server.SetFault("/probe", ServerFault::Fail);
  // Twenty steps of 10 milliseconds give the probe about 200 milliseconds of real time.
  for (int frame = 0; frame < 20; ++frame) {  // for the probe to notice
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    app->Step();
  }
  app->Tap("Popup Pause/Panel/Resume");
  Settle();
  EXPECT_TRUE(Q4RPopups::Stacks.empty()) << "nothing may cover the pause popup";
  EXPECT_TRUE(AwaitConnectionLost());
}

TEST_F(TicTacToeOnline, APauseButtonReleasedUnderTheNoticeDoesNotFreezeIt) {
  Open();
  server.SetFault("/probe", ServerFault::Stall);
  app->Tap("Modes/Online");
  // The position is read while the button can still be found, since the finger lifts at this point
  // after the notice has come up.
  const Vec2 pause = Driver::Get("Loading Screen/Page/Top Bar/Button").WorldRect().Center();
  app->Down(pause);
  server.SetFault("/probe", ServerFault::Fail);
  Time::SetScale(0);
  ASSERT_TRUE(StepUntil(app, [] { return Driver::ShowsText("Connection Lost"); }));
  Time::SetScale(1);
  // If this release still paused the game, its time would stop and the notice would not close
  // after OK.
  app->Up(pause);
  app->Wait(1);
  app->Tap("Notice/Panel/OK");
  app->Wait(0.5f);
  EXPECT_FALSE(Driver::ShowsText("Connection Lost"));
}

TEST_F(TicTacToeOnline, AFailedSearchLeavesTheChoiceOfAMatchWorking) {
  Open();
  server.SetFault("/probe", ServerFault::Fail);
  app->Tap("Modes/Online");
  ASSERT_TRUE(AwaitConnectionLost());
  EXPECT_FALSE(Driver::ShowsText("Looking for match..."));
  app->Tap("Notice/Panel/OK");
  app->Wait(0.3f);
  app->Tap("Modes/2 Players");
  Play({{1, 1}});
  // A normal match can be started and played, so nothing of the failed search still blocks input.
  EXPECT_EQ(MarksOnBoard(), 1);
}

}  // namespace
}  // namespace qm::Noughtix
