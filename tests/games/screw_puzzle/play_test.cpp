#include "fixture.h"

namespace qm::ScrewPuzzle {
namespace {

class ScrewPlayThrough : public ScrewTest {
 protected:
  // From a new player's first visit to the last level, with nothing bought and no ad watched.
  void WinEveryLevel(Pace pace, Vec2i screen) {
    app.options.size = screen;
    app.Launch();
    OpenGame(SceneGamePlay::ScrewPuzzle);
    app->SetDrawing(false);
    for (int level = 1; level <= kLevelCount; ++level) {
      SCOPED_TRACE(level);
      WaitForLevel();
      ASSERT_EQ(View().txtChapter->GetText(), fmt::format("ScrewPin - {}", level));
      auto moves = ReadSolution(level);
      if (level == kDestroyTutorial) {
        // The lesson takes the first nail away, and with it that nail's move.
        app->Tap(View().btnPowerUpDestroyScrewPin);
        moves.erase(std::ranges::find(moves, 0, &levels::screws::Move::from));
      } else if (level == kHintTutorial) {
        app->Tap(View().btnHint);
        CloseHint();
      }

      Player player = MakePlayer(pace);
      const int made = player.Play(moves);
      ASSERT_TRUE(player.HasWon()) << player.BoardsLeft() << " boards left after " << made << " moves";
      WaitForResult();
      ASSERT_EQ(CurrentLevel(), level + 1);
      if (level < kLevelCount) TapNext();
    }
    EXPECT_EQ(Coins(), 5 * kLevelCount);
    EXPECT_FALSE(app->ShowsText("Next"));
  }
};

// The widest screen and the tallest: a level's physics is the same on all, but its taps land elsewhere.
TEST_F(ScrewPlayThrough, SlowAQuickPlayerWinsEveryLevel) { WinEveryLevel(Pace::Quick(), {720, 960}); }

TEST_F(ScrewPlayThrough, SlowAnUnhurriedPlayerWinsEveryLevel) { WinEveryLevel(Pace::Slow(), {540, 1260}); }

}  // namespace
}  // namespace qm::ScrewPuzzle
