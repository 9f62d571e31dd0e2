/*
 * Follows a hint from the tap on its button to the piece on the board and the record at a loopback
 * server. The fixture has already tapped the hint button when a test body starts, so each test
 * begins with the ad on screen. From there the tests close it, watch it or leave its scene, and
 * count the hint pieces to see whether the reward arrived.
 */
#include "games/blocks/player.h"
#include "platform/device.h"
#include "providers/local/journal.h"
#include "services/local_assets.h"
#include "support/minigame_test.h"
#include "support/services_test.h"
#include "tybrel/storage/analytic_data.h"

// The whole road of an ad-paid hint: the button, the facade, the adapter, the house ad, the journals
// and the collector.
namespace qm::blocks {
namespace {

using namespace testing;

class BlocksHintAd : public MinigameTest {
 protected:
  BlocksHintAd() {
    app.PatchAsset("Q4RSDK/Q4RServiceSettings.json", {{"AnalyticLogEventPrefix", "qm"}});
    WriteLocalAssets(app.options.assetsFolder, server.Url());
    app.Launch();
    AwaitAnalytics(app);
    OpenGame(SceneGamePlay::Block);
    OpenLevel(0, 10);
    // Drops the events of the launch and of opening the level, so that the journal starts with the
    // tap on the hint button.
    Journal("analytics").Clear();
    TapHint();
  }

  static auto Hints() {
    return std::ranges::count_if(Loader().Pieces(), [](const auto& piece) { return piece->IsHintPiece(); });
  }

  LoopbackServer server;
};

TEST_F(BlocksHintAd, OnlyAnAdWatchedToItsEndGivesTheHint) {
  app->Wait(2);
  app.Shot("blocks_hint_ad");
  CloseAdEarly(*app);
  app->Wait(6);
  EXPECT_EQ(Hints(), 0);
  EXPECT_THAT(JournalEvents(), Not(Contains(HasSubstr("ad_reward_complete"))));

  Journal("analytics").Clear();
  TapHint();
  WatchAd();
  app->Wait(1);
  EXPECT_EQ(Hints(), 1);
  EXPECT_EQ(CurrencyManager::Coin(), 0);
  // The list must match in full but in no fixed order. The impression is compared only by its
  // beginning.
  EXPECT_THAT(JournalEvents(),
              UnorderedElementsAre("qm_click_hint_block {}",
                                   R"(qm_ad_reward_show {"placement":"DefaultRewardedVideo"})",
                                   R"(qm_ad_reward_show_success {"placement":"Q4RRewarded"})",
                                   StartsWith(R"(qm_ad_impression {"ad_platform")"),
                                   R"(qm_ad_reward_complete {"placement":"DefaultRewardedVideo"})"));

  // One record: the ad that was closed early made none.
  ASSERT_TRUE(StepUntil(app, [this] { return server.Count("/ads-log") > 0; }));
  const Json record = ReceivedRecords(server, "/ads-log").at(0);
  EXPECT_EQ(record.at("Type"), "Reward");
  EXPECT_EQ(record.at("AdWhere"), "reward_block_level_hint");
  EXPECT_EQ(record.at("Level"), 10);
  EXPECT_EQ(record.at("DeviceId"), Device::UniqueId());
  EXPECT_EQ(AnalyticData::RewardAdCount.Get(), 1);
}

TEST_F(BlocksHintAd, ADoubleTapOnCollectDoesNotAskForAnotherHint) {
  app->Wait(6);
  const Rect collect = Driver::Get("Rewarded/Page/Collect").WorldRect();
  // Halfway between the two centres, where the Collect button and the hint button below it
  // overlap. The second tap thus falls on the hint button just after the ad has closed, and must
  // not open another.
  const Vec2 spot = (collect.Center() + Driver::Get("Bottom Bar/Hint").WorldPosition()) / 2.0f;
  app->Tap(spot);
  app->Tap(spot);
  EXPECT_FALSE(ShowsAd());
  app->Wait(1);
  app->Tap(spot);
  EXPECT_TRUE(ShowsAd()) << "the hint button does lie there";
}

TEST_F(BlocksHintAd, ARewardThatComesAfterItsSceneHasGoneIsDropped) {
  Scenes::ChangeScene(SceneName::Home, false);
  app->Step(2);
  ASSERT_EQ(Stage::SceneName(), "Home");
  // The reward now arrives at Home, where no board can take it. It must neither wait for the next
  // visit nor keep a new ad from giving its hint.
  WatchAd();
  app->Wait(1);

  OpenGame(SceneGamePlay::Block);
  OpenChapter(0);
  EXPECT_EQ(Hints(), 0);
  TapHint();
  WatchAd();
  EXPECT_EQ(Hints(), 1);
}

}  // namespace
}  // namespace qm::blocks
