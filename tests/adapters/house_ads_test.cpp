/*
 * Plays the built-in ad cards as a user would: it requests an ad, lets time pass, taps the card's
 * buttons and checks callbacks, cooldown and journal. No network is scripted here, so the shipped
 * settings apply unless a test patches them. Banners and app-open cards need such a patch.
 */
#include "support/house_ads.h"

#include "foundation/core/game_statics.h"
#include "foundation/theme/theme.h"
#include "services/ads/ad_manager.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using HouseAdsTest = ServicesTest;

TEST_F(HouseAdsTest, TheSceneStandsStillUnderARewardedCardWhichPaysOnlyAfterFiveSeconds) {
  Launch();
  // An animation that the card interrupts must not keep the card from closing.
  Q4RGameStatics::IsAnimating = true;
  Q4RAdManager::ShowRewarded(Note("reward"), "Place", {}, Note("finish"));
  app->Step();
  // Taken once the card is up. The later comparison is exact, so game time may not move at all
  // under the card.
  const double gameTime = Time::Now();
  app->Wait(1.5f);
  app.Shot("rewarded");
  app->Pause(true);
  app->Wait(10);
  app->Pause(false);
  // The 10 seconds in the pause do not count. The card has run for 1.5 + 3.2 = 4.7 seconds, so 0.3
  // remain and the countdown reads 1.
  app->Wait(3.2f);
  EXPECT_EQ(Time::Now(), gameTime);
  EXPECT_TRUE(Driver::ShowsText("Reward in 1"));
  CloseAdEarly(*app);
  EXPECT_THAT(TakeCalls(), ElementsAre("finish"));

  Q4RAdManager::ShowRewarded(Note("reward"), "Place", {}, Note("finish"));
  // Just past the 5 seconds, so closing now pays the reward before it calls finish.
  app->Wait(5.1f);
  app.Shot("rewarded_earned");
  app->Tap("Rewarded/Page/Close");
  EXPECT_THAT(calls, ElementsAre("reward", "finish"));
  EXPECT_FALSE(ShowsAd() || Stage::Held());
}

TEST_F(HouseAdsTest, AnInterstitialIsFollowedByTheShippedCooldown) {
  Launch();
  app->SetDrawing(false);
  app->Tap("Safe Area/Interstitial");
  ASSERT_TRUE(app->WaitUntil(ShowsAd));
  app->Wait(1);
  app.Shot("interstitial");
  Q4RAdManager::ShowRewarded(Note("reward"), "Place", {}, {}, Note("failed"));
  EXPECT_THAT(calls, ElementsAre("failed")) << "one card at a time";
  DismissInterstitial(*app);

  // The two waits bracket the cooldown: still closed after 179 seconds, open after 181.
  app->Wait(179);
  EXPECT_FALSE(Q4RAdManager::IsInterstitialAvailable());
  app->Wait(2);
  EXPECT_TRUE(Q4RAdManager::IsInterstitialAvailable());
  EXPECT_THAT(JournalEvents("attribution"),
              IsSupersetOf({R"(af_inters_show {"placement":"DefaultInterstitial"})",
                            R"(af_inters_displayed {"placement":"Q4RRewardedInterstitial"})"}));
}

TEST_F(HouseAdsTest, BannersAndAppOpenAdsAreOffAsShipped) {
  Launch();
  Q4RAdManager::ShowBanner();
  // Leaving and returning is what would bring up an app-open card.
  app->Pause(true);
  app->Pause(false);
  app->Wait(5);
  EXPECT_FALSE(ShowsAd() || Driver::Has("House Ads/Banner"));
}

TEST_F(HouseAdsTest, TheBannerGivesWayToAControl) {
  app.PatchAsset("Setting/HouseAds.json", {{"servesBanners", true}});
  Launch();
  EXPECT_TRUE(Driver::Has("House Ads/Banner"));
  app.Shot("banner");
  auto& button =
      theme::IconButton(Canvas::Create("Low"), "Button", Place::Bottom({0, 70}, Vec2(120)), "home");
  app->Step();
  EXPECT_FALSE(Driver::Has("House Ads/Banner"));
  button.Destroy();
  app->Step();
  EXPECT_TRUE(Driver::Has("House Ads/Banner"));
  app->Tap("Hide Banner");
  EXPECT_FALSE(Driver::Has("House Ads/Banner"));

  app.Launch();
  app->Down(Driver::Get("Dock/Shop").WorldPosition());
  app->Step(5);
  EXPECT_TRUE(Driver::Has("House Ads/Banner")) << "the home screen leaves it room";
  app.Shot("banner_home");
}

TEST_F(HouseAdsTest, TheAppOpenCardGreetsEveryReturn) {
  PatchServices({{"adMobAOAAndroid", true}, {"adMobAOAAndroidAdUnit3", "house"}});
  Launch();
  for (int i = 0; i < 2; ++i) {
    // In the first round this shows that the launch brings up no card, in the second that Continue
    // closed the previous one.
    EXPECT_FALSE(ShowsAd());
    app->Pause(true);
    app->Pause(false);
    app->Wait(0.5f);
    app.Shot("app_open");
    app->Tap("App Open/Page/Continue");
  }
}

}  // namespace
}  // namespace qm
