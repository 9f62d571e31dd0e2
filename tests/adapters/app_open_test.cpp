/*
 * Checks when app-open ads are loaded, shown and replaced, using a scripted service. The service
 * keeps the callback of the latest load until the test answers it with Fail or Fill, and ComeBack
 * plays the app's return to the foreground. The recorded ad unit ids show the order of loading,
 * and the counter in each ScriptedAd shows whether it appeared.
 */
#include "adapters/ads/app_open_ad_manager.h"
#include "foundation/save/data_game_save.h"
#include "providers/providers.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;

// An ad that opens as soon as it is shown and closes when the test says so. Destroy clears usable,
// which lets a test see afterwards that the ad was given up.
struct ScriptedAd : AppOpenAd {
  bool CanShow() const override { return usable; }
  void Show() override {
    ++shows;
    Opened();
  }
  void Destroy() override { usable = false; }
  std::string ResponseInfo() const override { return "scripted"; }

  bool usable = true;
  int shows = 0;
};

// Holds each load until the test answers it.
struct ScriptedService : AppOpenAds {
  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void Load(const std::string& id, LoadCallback onLoaded) override {
    loads.push_back(id);
    answer = std::move(onLoaded);
  }
  std::string TestAdUnit() const override { return "test"; }

  // The stored callback is taken out before it runs, because it may ask for the next ad at once.
  // That load stores a new answer, which clearing afterwards would lose.
  void Fail() { std::exchange(answer, {})(nullptr, AdError{3, "No fill"}); }
  std::shared_ptr<ScriptedAd> Fill() {
    const auto ad = std::make_shared<ScriptedAd>();
    std::exchange(answer, {})(ad, std::nullopt);
    return ad;
  }

  std::vector<std::string> loads;
  LoadCallback answer;
};

class AppOpenTest : public ServicesTest {
 protected:
  AppOpenTest() {
    // Three ad units, so the ids a, b and c in loads tell which tier was asked.
    PatchServices({{"adMobAOAAndroid", true},
                   {"adMobAOAAndroidAdUnit1", "a"},
                   {"adMobAOAAndroidAdUnit2", "b"},
                   {"adMobAOAAndroidAdUnit3", "c"}});
  }

  void Start() {
    app.Quit();
    Providers::Chosen().appOpenAds = service = std::make_shared<ScriptedService>();
    Launch();
  }
  void ComeBack() { service->AppStateChanged(AppState::Foreground); }

  std::shared_ptr<ScriptedService> service;
};

TEST_F(AppOpenTest, FailuresWalkTheTiersOnceAndASuccessStartsOverAtTheFirst) {
  Start();
  service->Fail();
  // Neither an ad nor an error: this too counts as a failure and moves on from b to c.
  std::exchange(service->answer, {})(nullptr, std::nullopt);
  service->Fail();
  app->Wait(5);
  EXPECT_THAT(service->loads, ElementsAre("a", "b", "c"));

  // After c has failed nothing loads by itself. The return begins again at a, its failure leads to
  // b, and b delivers the ad. Once that ad has been shown and closed, the next load is for a and
  // not for c.
  ComeBack();
  service->Fail();
  const auto ad = service->Fill();
  EXPECT_EQ(ad->shows, 0);
  ComeBack();
  ad->Closed();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_THAT(service->loads, ElementsAre("a", "b", "c", "a", "b", "a"));
}

TEST_F(AppOpenTest, OnlyTheFirstAdShowsByItselfAndItsOpeningAndClosingAreSeen) {
  PatchServices({{"adMobAOAAndroidShowOpeningApp", true}});
  Start();
  const auto first = service->Fill();
  // The ad is already open from its own loading, so this return must not show it a second time.
  ComeBack();
  EXPECT_EQ(first->shows, 1);
  first->Closed();
  EXPECT_EQ(service->Fill()->shows, 0);
}

TEST_F(AppOpenTest, AnExpiredUnusableOrFailedAdIsReplaced) {
  Start();
  const auto expired = service->Fill();
  // After 4 hours, 14400 seconds, the ad is too old: the return replaces it instead of showing it.
  // The later step of 14399 seconds keeps the ad valid, and it is shown.
  Clock::Advance(4 * 3600);
  ComeBack();
  const auto unusable = service->Fill();
  unusable->usable = false;
  ComeBack();
  const auto failing = service->Fill();
  Clock::Advance(4 * 3600 - 1);
  ComeBack();
  failing->Failed({});
  const auto good = service->Fill();
  ComeBack();
  EXPECT_THAT((std::vector{expired->shows, unusable->shows, failing->shows, good->shows}),
              ElementsAre(0, 0, 1, 1));
  // The ad named unusable is left out, because the test itself cleared its flag.
  EXPECT_FALSE(expired->usable || failing->usable);
}

TEST_F(AppOpenTest, OtherAdsAndRemoveAdsSuppressIt) {
  Start();
  const auto ad = service->Fill();
  service->AppStateChanged(AppState::Background);
  Q4RAdManager::ShowRewardedInterstitial({});
  ComeBack();
  // Continuing takes effect after 2 seconds. The return at 1.9 is still suppressed, and the new
  // pause cancels the pending release, so waiting 3 more seconds does not help. After the second
  // release and 2.1 seconds, remove-ads is what holds the ad back.
  AppOpenAdManager::Instance().ContinueAppOpenAds();
  app->Wait(1.9f);
  ComeBack();
  AppOpenAdManager::Instance().PauseAppOpenAds();
  app->Wait(3);
  ComeBack();
  AppOpenAdManager::Instance().ContinueAppOpenAds();
  app->Wait(2.1f);
  DataGameSave::data.isRemoveAds = true;
  ComeBack();
  EXPECT_EQ(ad->shows, 0);
  // Suppressed returns keep the loaded ad and do not ask for another.
  EXPECT_THAT(service->loads, SizeIs(1));

  DataGameSave::data.isRemoveAds = false;
  ComeBack();
  EXPECT_EQ(ad->shows, 1);
}

TEST_F(AppOpenTest, TheSwitchesChooseTheAdUnits) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"adMobAOAIOSTest", {""}},
                                                                    {"adMobAOAAndroidTest", {"test"}}};
  for (const auto& [name, loads] : cases) {
    PatchServices({{name, true}});
    Start();
    EXPECT_EQ(service->loads, loads);
  }
  PatchServices({{"adMobAOAAndroid", false}});
  Start();
  ComeBack();
  EXPECT_THAT(service->loads, IsEmpty());
}

}  // namespace
}  // namespace qm
