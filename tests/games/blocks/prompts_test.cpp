#include "games/blocks/player.h"
#include "shell/shell.h"
#include "support/minigame_test.h"

// What interrupts a new player, with the shipped settings, level after level.
namespace qm::blocks {
namespace {

using BlocksPrompts = MinigameTest;

TEST_F(BlocksPrompts, InterstitialsAndRatingPromptsKeepTheirSchedules) {
  constexpr float kThinkingSeconds = 30;
  OpenGame(SceneGamePlay::Block);
  OpenChapter(0);
  app->SetDrawing(false);

  std::vector<int> interstitials, prompts;
  for (int result = 1; result <= 22; ++result) {
    app->Step(static_cast<int>(kThinkingSeconds * 4), 0.25f);
    Solve(*app);
    ASSERT_TRUE(app->WaitUntil([&] {
      if (ShowsAd()) {
        interstitials.push_back(result);
        DismissInterstitial(*app);
      }
      return ShowsRatingPrompt() || (ShowsResult() && PopupWin::Instance()->ButtonsReady());
    }));
    if (ShowsRatingPrompt()) {
      prompts.push_back(result);
      app->Wait(0.2f);
      app.Shot("rating_over_result");
      // The coins that fly behind it must not make it deaf.
      ASSERT_TRUE(app->WaitUntil([] { return Q4RGameStatics::IsAnimating; }));
      app->Tap("Rate Us/Panel/Close");
      ASSERT_FALSE(ShowsRatingPrompt());
    }
    TapNext();
  }

  EXPECT_THAT(interstitials, testing::ElementsAre(5, 11, 17));
  EXPECT_THAT(prompts, testing::ElementsAre(15, 17)) << "put off twice, it stays away";
  EXPECT_EQ(CurrencyManager::Coin(), 22 * 5);
}

}  // namespace
}  // namespace qm::blocks
