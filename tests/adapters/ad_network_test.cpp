/*
 * Drives the ad manager through a scripted network and checks which requests it makes and which
 * callbacks reach the game. Start launches the app with a new ScriptedNetwork, the helpers request
 * ads whose callbacks are noted in calls, and the test then raises the network's events by hand.
 * Time is advanced through app, so cooldowns and retries are measured in game time. TakeCalls
 * empties the notes between steps, while a plain look at calls leaves them in place.
 */
#include "providers/ad_network.h"

#include "foundation/helpers/data_helper.h"
#include "foundation/save/data_game_save.h"
#include "foundation/theme/theme.h"
#include "providers/providers.h"
#include "services/ads/ad_manager.h"
#include "services/ads/button_show_reward.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using Ads = Q4RAdManager;

// Counts what it is asked for, and answers only when the test raises its events.
struct ScriptedNetwork : AdNetwork {
  void SetUserId(const std::string&) override {}
  void SetMetaData(const std::string&, const std::string&) override {}
  void TrackNetworkState(bool) override {}
  void UseClientSideCallbacks(bool) override {}
  void SetAdaptersDebug(bool) override {}
  void SetConsent(bool given) override { consent = given; }
  void Start(const std::string& key, const std::vector<AdUnit>&) override { startedWith = key; }
  void StartAdQuality(const std::string&) override {}
  void ValidateIntegration() override {}
  void SetAppPaused(bool) override {}
  void LoadBanner(BannerSize, BannerPosition) override { ++bannerLoads; }
  void DisplayBanner() override { bannerShown = true; }
  void HideBanner() override { bannerShown = false; }
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowInterstitial(const std::string&) override { ++shows; }
  bool IsRewardedVideoAvailable() const override { return ready; }
  void ShowRewardedVideo(const std::string&) override { ++shows; }

  // Empty until the manager calls Start, which tells a network that was left alone from one that
  // was started.
  std::optional<std::string> startedWith;
  // Empty until consent is passed on, so a comparison with false also proves that the network was
  // told.
  std::optional<bool> consent;
  int bannerLoads = 0, interstitialLoads = 0, shows = 0;
  // The ready flag answers for interstitials and rewarded videos alike.
  bool bannerShown = false, ready = true;
};

// Launches the app on a scripted network with short cooldowns, 10 seconds after an interstitial
// and 4 after a rewarded video, which the cooldown test measures.
class AdNetworkTest : public ServicesTest {
 protected:
  AdNetworkTest() {
    PatchRemote({{"cooldown_between_show_interstitial", 10}, {"cooldown_between_show_rewardedvideo", 4}});
  }

  // Ends the running app and starts another. The network is chosen before Launch so that the new
  // run finds it, and it is a new object, so its counters begin at zero. The remove-ads flag is
  // set before the network reports that it is ready, because loading begins from there.
  void Start(bool removeAds = false) {
    app.Quit();
    Providers::Chosen().adNetwork = network = std::make_shared<ScriptedNetwork>();
    Launch();
    DataGameSave::data.isRemoveAds = removeAds;
    network->InitializationCompleted();
  }

  // The tag tells requests apart: Interstitial("1") notes start1, finish1 or failed1.
  void Interstitial(const std::string& tag = "") {
    Ads::ShowInterstitialWithoutIndicator("Place", Note("start" + tag), Note("finish" + tag),
                                          Note("failed" + tag));
  }
  void Rewarded(const std::string& tag = "") {
    Ads::ShowRewarded(Note("reward" + tag), "Place", Note("start" + tag), Note("finish" + tag),
                      Note("failed" + tag));
  }

  // The game time until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    // The result of the wait is dropped, so a condition that did not come true shows only in the
    // time returned.
    app->WaitUntil(condition, 100);
    return Time::Now() - start;
  }

  std::shared_ptr<ScriptedNetwork> network;
};

TEST_F(AdNetworkTest, TheNetworkStartsOnlyWithASwitchAndAKeyAndHearsTheConsent) {
  Start();
  EXPECT_TRUE(network->startedWith);
  EXPECT_EQ(network->consent, false);
  DataHelper::SetBool("GDPR_Consent", true);
  Start();
  EXPECT_EQ(network->consent, true);
  DataHelper::SetBool("GDPR_Consent", false);
  PatchSdk({{"GDPRXClose", false}});
  Start();
  EXPECT_EQ(network->consent, true) << "a popup that cannot be declined counts as consent";

  for (const auto& [on, key] : {std::pair{true, ""}, {false, "key"}}) {
    PatchServices({{"IronSource", on}, {"ironSourceAndroidAppKey", key}});
    Start();
    Interstitial();
    Rewarded();
    // Without a start, a request ends silently: not even the failed callback is called.
    EXPECT_FALSE(network->startedWith);
    EXPECT_THAT(calls, IsEmpty());
  }
}

TEST_F(AdNetworkTest, EachKindOfAdStartsItsOwnCooldownInGameTime) {
  Start();
  Interstitial();
  EXPECT_TRUE(Ads::ResumeFromAds);
  network->interstitial.Closed("");
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "finish"));
  EXPECT_FALSE(Ads::ResumeFromAds);
  // One load for the ad just shown and one for its successor.
  EXPECT_EQ(network->interstitialLoads, 2);

  // Game time stands still while the app runs for 15 seconds, longer than the cooldown of 10. Both
  // kinds of request are still dropped without a callback or a loading indicator, and the full 10
  // seconds remain once the scale is back at 1.
  Time::SetScale(0);
  app->Wait(15);
  Interstitial();
  Ads::ShowInterstitial();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(Driver::ShowsText("Loading Ads"));
  Time::SetScale(1);
  EXPECT_NEAR(SecondsUntil(Ads::IsInterstitialAvailable), 10, 0.1);

  Rewarded();
  network->rewarded.Closed("");
  // The interstitial had just become available again; closing the rewarded video takes it away for
  // the shorter cooldown of 4 seconds.
  app->Step();
  EXPECT_NEAR(SecondsUntil(Ads::IsInterstitialAvailable), 4, 0.1);
}

TEST_F(AdNetworkTest, FailedLoadsBackOffUntilOneSucceeds) {
  Start();
  app->SetDrawing(false);
  // Reports a failed load and returns the game seconds until the next load request, rounded so
  // that the length of a frame does not matter.
  const auto waitAfterFailure = [this] {
    const int loads = network->interstitialLoads;
    network->interstitial.LoadFailed({509, "No fill"});
    return std::lround(SecondsUntil([&] { return network->interstitialLoads > loads; }));
  };
  // The wait doubles with each failure in a row up to 64 seconds: the sixth failure gives 64, and
  // the seventh gives 64 again instead of 128.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(waitAfterFailure(), seconds);
  network->interstitial.Ready("");
  // One ready ad resets the count of failures, so the next wait is 2 seconds again.
  EXPECT_EQ(waitAfterFailure(), 2);
  EXPECT_THAT(JournalEvents(), Contains(R"(ad_inter_load_fail {"placement":"509 : No fill"})"));
}

TEST_F(AdNetworkTest, AnInterstitialThatCannotShowFailsOrReloads) {
  Start();
  Ads::ShowInterstitial("Place", Note("start"), Note("finish"), Note("failed"));
  // The indicator stays up for about 2 seconds and readiness counts at its end. The ad is ready at
  // 1.9 seconds but gone by 2.1, so the request fails without a start.
  app->Wait(1.9f);
  EXPECT_TRUE(Driver::ShowsText("Loading Ads"));
  network->ready = false;
  app->Wait(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("failed"));

  network->ready = true;
  Interstitial("1");
  // A failure to show starts no cooldown, so the second request goes through at once. It does not
  // call failed1 either: finish1 stays pending and arrives with finish2 when the second ad closes.
  network->interstitial.ShowFailed({});
  EXPECT_FALSE(Ads::ResumeFromAds);
  EXPECT_EQ(network->interstitialLoads, 2);
  Interstitial("2");
  network->interstitial.Closed("");
  EXPECT_THAT(calls, ElementsAre("start1", "start2", "finish1", "finish2"));
}

TEST_F(AdNetworkTest, ARewardIsPaidOnceToTheLatestRequestWhicheverCallbackComesFirst) {
  Start();
  Rewarded("1");
  Rewarded("2");
  // Closing comes before the reward here. Both finish callbacks run, but the reward goes to the
  // second request alone, and the repeated reward event finds nothing left to pay.
  network->rewarded.Closed("");
  network->rewarded.Rewarded({});
  network->rewarded.Rewarded({});
  EXPECT_THAT(calls, ElementsAre("start1", "start2", "finish1", "finish2", "reward2"));
}

TEST_F(AdNetworkTest, ARewardedAdThatFailsLeavesNothingPending) {
  Start();
  Rewarded();
  network->rewarded.ShowFailed({1, "Broken"});
  EXPECT_THAT(TakeCalls(), ElementsAre("start", "failed"));
  EXPECT_FALSE(Ads::ResumeFromAds);
  // Late events after the failure must find no stored callback: a second failure, a reward and the
  // close of an interstitial that was not requested all stay silent.
  network->rewarded.ShowFailed({});
  network->rewarded.Rewarded({});
  network->interstitial.Closed("");
  EXPECT_THAT(calls, IsEmpty());

  // With no video ready the request fails at once, without a start.
  network->ready = false;
  Rewarded();
  EXPECT_THAT(calls, ElementsAre("failed"));
}

TEST_F(AdNetworkTest, OfflineShowsAToastAndTheCheatPaysWithoutAnAd) {
  app.options.offline = true;
  Start();
  Rewarded();
  app->Wait(0.2f);
  EXPECT_TRUE(Driver::ShowsText("No internet available. Please verify your internet connection."));
  PatchSdk({{"CheatAds", true}});
  Start();
  Rewarded();
  EXPECT_THAT(calls, ElementsAre("reward"));
  // The second Start made a new network, so this count covers the run with the cheat alone.
  EXPECT_EQ(network->shows, 0);
}

TEST_F(AdNetworkTest, OnlyOneBannerRetryIsPendingAndALoadCancelsIt) {
  Start();
  network->banner.LoadFailed({});
  // The failure has already scheduled a retry. The five calls add no further ones, so 10 seconds
  // bring one load on top of the first, which makes 2.
  for (int i = 0; i < 5; ++i) Ads::ShowBanner();
  app->Wait(10);
  EXPECT_EQ(network->bannerLoads, 2);

  network->banner.LoadFailed({});
  // The banner arrives while a retry is pending. The count staying at 2 shows that the retry was
  // dropped.
  network->banner.Loaded("");
  app->Wait(10);
  EXPECT_EQ(network->bannerLoads, 2);
  EXPECT_TRUE(network->bannerShown);
  Ads::HideBanner();
  EXPECT_FALSE(network->bannerShown);
}

TEST_F(AdNetworkTest, RemoveAdsLeavesOnlyRewardedAds) {
  Start(true);
  Interstitial();
  Ads::ShowBanner();
  app->Wait(5);
  // The counters can't go below zero, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(network->bannerLoads + network->interstitialLoads + network->shows, 0);
  Rewarded();
  EXPECT_EQ(network->shows, 1);
}

TEST_F(AdNetworkTest, DormantAdaptersStayOnlyWhenSwitchedOnAndKeepInterstitialsAway) {
  Start();
  EXPECT_THAT(Stage::FindAll<Ads>(), SizeIs(1));
  for (const bool first : {true, false}) {
    // Both switches are written in each round, so the one from the first round is off again in the
    // second. Either way a second manager stays on the stage, and interstitials are unavailable
    // although the network reports them ready.
    PatchServices({{"AdMob", first}, {"MaxApplovin", !first}});
    Start();
    EXPECT_THAT(Stage::FindAll<Ads>(), SizeIs(2));
    EXPECT_FALSE(Ads::IsInterstitialAvailable());
  }
}

// Only the adapter stands in the loading scene, and a request that it cannot serve must still end the
// suppression of app-open ads.
TEST_F(AdNetworkTest, AppOpenAdsComeBackTwoSecondsAfterAnAdThatCouldNotShow) {
  Start();
  EXPECT_THAT(Stage::FindAll<Ads>(), SizeIs(1));
  network->ready = false;
  Rewarded();
  EXPECT_THAT(TakeCalls(), ElementsAre("failed"));
  // The flag is still set after the failure and clears 2 seconds later. When the network itself
  // reports that a show failed, it clears at once.
  EXPECT_TRUE(Ads::ResumeFromAds);
  EXPECT_NEAR(SecondsUntil([] { return !Ads::ResumeFromAds; }), 2, 0.1);

  network->ready = true;
  SecondsUntil(Ads::IsInterstitialAvailable);
  Ads::ShowInterstitial("Place", Note("start"), Note("finish"), Note("failed"));
  // Readiness is withdrawn after the request was accepted, so the failure comes at the end of the
  // loading indicator and not at the start.
  network->ready = false;
  SecondsUntil([this] { return !calls.empty(); });
  EXPECT_THAT(calls, ElementsAre("failed"));
  EXPECT_TRUE(Ads::ResumeFromAds);
  EXPECT_NEAR(SecondsUntil([] { return !Ads::ResumeFromAds; }), 2, 0.1);
}

TEST_F(AdNetworkTest, ARewardButtonWaitsForAnAd) {
  Start();
  auto& button =
      theme::TextButton(Canvas::Create("Top", {}, 900), "Watch", Place::Center({0, 0}, {300, 150}), "Ad");
  button.onClick.Subscribe(Note("click"));
  auto& lock = button.Add<ButtonShowReward>(button, button.Child("Waiting"));
  // Steps once so that the lock can react to the network, taps, and tells whether the click
  // arrived. TakeCalls empties the notes for the next use.
  const auto clicks = [&] {
    app->Step();
    app->Tap(button);
    return !TakeCalls().empty();
  };
  // The order inside the condition matters: clicks() runs the step that updates the Waiting mark,
  // so it has to come before the look at the mark.
  EXPECT_TRUE(clicks() && !Driver::Has("Waiting"));
  network->ready = false;
  EXPECT_TRUE(!clicks() && Driver::Has("Waiting"));
  // A disabled lock no longer blocks the button, even though the network still has no ad.
  lock.SetEnabled(false);
  EXPECT_TRUE(clicks());
}

}  // namespace
}  // namespace qm
