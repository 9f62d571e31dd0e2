/*
 * Tests when the rating popup appears, where each star count leads, and how the store's review
 * flow falls back to a web page. Each AppiraterManager::Rate call stands for one game result, and
 * the tests tap through the popup and feedback form, then look at the recorded links. The count of
 * results and the Rated flag are kept in the data folder, so they carry over from one launch to
 * the next.
 */
#include "foundation/helpers/data_helper.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/device.h"
#include "platform/links.h"
#include "providers/providers.h"
#include "providers/store_review.h"
#include "services/ads/ad_manager.h"
#include "services/rating/appirater_manager.h"
#include "support/house_ads.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;

class RatingTest : public ServicesTest {
 protected:
  // Which of that many results bring the popup up, when it is put off every time.
  std::vector<int> PromptsIn(int results) {
    std::vector<int> prompts;
    for (int result = 1; result <= results; ++result) {
      AppiraterManager::Rate();
      if (ShowsRatingPrompt()) prompts.push_back(result);
      // Puts the popup off, so that the next result starts without one on screen.
      DismissRatingPrompt(*app);
    }
    return prompts;
  }

  void Give(int stars) {
    AppiraterManager::ShowRate();
    // Gives the popup time to open before it is tapped.
    app->Wait(0.3f);
    app->Tap(fmt::format("Star {}", stars));
    app.Shot(fmt::format("rating_{}", stars));
    app->Tap("Rate Us/Panel/Submit");
    app->Wait(0.3f);
  }

  static bool Rated() { return DataHelper::GetBool("Rated"); }
};

TEST_F(RatingTest, ThePopupKeepsItsSchedule) {
  // The first popup comes at result 15, then after gaps of 2, 3 and 4. A limit of "2" stops it
  // after 17 and "0" turns it off; a negative, malformed or null limit leaves the full schedule.
  const std::pair<OrderedJson, std::vector<int>> cases[] = {{"2", {15, 17}},
                                                            {"-1", {15, 17, 20, 24}},
                                                            {"2x", {15, 17, 20, 24}},
                                                            {nullptr, {15, 17, 20, 24}},
                                                            {"0", {}}};
  for (const auto& [max, prompts] : cases) {
    app.Quit();
    // Needs the app to have quit, and sets the count of results back for the next case.
    std::filesystem::remove_all(app.options.dataFolder);
    PatchRemote({{"number_level_show_rating_max", max}});
    Launch();
    EXPECT_EQ(PromptsIn(25), prompts) << max;
  }
}

TEST_F(RatingTest, TheCountOutlastsARestartAndWaitsForAConnection) {
  app.options.offline = true;
  Launch();
  EXPECT_THAT(PromptsIn(20), IsEmpty());
  EXPECT_TRUE(Q4RAdManager::ResumeFromAds);
  app.options.offline = false;
  Launch();
  // The 20 offline results were counted without a popup. They are already past 15, so the first
  // result with a connection brings it up.
  EXPECT_THAT(PromptsIn(2), ElementsAre(1));
  EXPECT_THAT(JournalEvents(), IsSupersetOf({"rating_show {}", "rating_later {}"}));
}

TEST_F(RatingTest, ThreeStarsLeadToTheFormWhoseTextReachesTheMailLinkEscaped) {
  Launch();
  Give(3);
  ASSERT_TRUE(Driver::Has("Rating/Feedback"));
  // Opening the form does not count as having rated, so a second rating is still possible.
  EXPECT_FALSE(ShowsRatingPrompt() || Rated());
  app.Shot("feedback_empty");
  app->Type("More frogs & a+b?");
  app->Key("Return");
  app->Type("cc=é");
  app.Shot("feedback");
  app->Tap("Feedback/Panel/Submit");
  EXPECT_FALSE(Driver::Has("Rating/Feedback"));
  // Unescaped, the "&" would end the mail field. It becomes %26, "+" becomes %2B, the Return key's
  // line break %0A, and "é" its two UTF-8 bytes, %C3%A9.
  EXPECT_THAT(Links::Recorded(),
              ElementsAre(AllOf(StartsWith("mailto:feedback@example.com?subject="),
                                HasSubstr("More%20frogs%20%26%20a%2Bb%3F%0Acc%3D%C3%A9"))));

  // A second low rating goes to the store instead.
  Give(2);
  EXPECT_FALSE(Driver::Has("Rating/Feedback"));
  EXPECT_TRUE(Rated());
  EXPECT_EQ(Links::Recorded().back(), Q4RSDKSettings::Load().googlePlayLink);
}

TEST_F(RatingTest, ASecondLowRatingCanBeKeptFromTheStore) {
  PatchRemote({{"submit_second_lowrating", false}});
  Launch();
  Give(1);
  // A cancelled form still counts as the first low rating, so the next one ends the matter without
  // opening a link.
  app->Tap("Feedback/Panel/Cancel");
  Give(1);
  EXPECT_TRUE(Rated());
  EXPECT_THAT(Links::Recorded(), IsEmpty());
}

TEST_F(RatingTest, TheStarsThatAreLitAreTheOnesSubmitted) {
  Launch();
  AppiraterManager::ShowRate();
  app->Wait(0.3f);
  app->Tap("Star 2");
  // Tapping a star lights the ones up to it and no further.
  EXPECT_TRUE(Driver::Has("Star 2/Lit") && !Driver::Has("Star 3/Lit"));
  DismissRatingPrompt(*app);

  AppiraterManager::ShowRate();
  app->Wait(0.3f);
  // The earlier choice of two stars was dismissed and is not kept; the popup opens with five lit.
  EXPECT_TRUE(Driver::Has("Star 5/Lit"));
  app->Tap("Rate Us/Panel/Submit");
  EXPECT_THAT(Links::Recorded(), ElementsAre(Q4RSDKSettings::Load().googlePlayLink));
  EXPECT_THAT(PromptsIn(20), IsEmpty());
}

// A store whose request succeeds at once, but whose launch stays open until the test calls
// finishLaunch. Only the latest launch's callback is kept.
struct SlowStore : StoreReview {
  void RequestFlow(Callback onDone) override { onDone(std::nullopt); }
  void LaunchFlow(Callback onDone) override { finishLaunch = std::move(onDone); }

  Callback finishLaunch;
};

TEST_F(RatingTest, TheStorePageOpensAtMostOnceForARequest) {
  const auto store = std::make_shared<SlowStore>();
  // Set before Launch, so that the app starts with this store.
  Providers::Chosen().storeReview = store;
  Launch();
  // Counts the pages opened by one request whose launch is answered after launchSeconds. The
  // further wait of 3 seconds catches a page that opens late.
  const auto pagesOpened = [&](float launchSeconds, std::optional<std::string> error) {
    const size_t before = Links::Recorded().size();
    AppiraterManager::OnRate();
    app->Wait(launchSeconds);
    store->finishLaunch(std::move(error));
    app->Wait(3);
    return Links::Recorded().size() - before;
  };
  EXPECT_EQ(pagesOpened(3, "Busy"), 1u);
  EXPECT_EQ(pagesOpened(3, {}), 0u) << "the first launch relies on the store's dialog";
  // After the first successful launch, each later one opens one page, whether the answer takes 1
  // second or 3. A late error must not add a second page.
  EXPECT_EQ(pagesOpened(1, {}), 1u);
  EXPECT_EQ(pagesOpened(3, {}), 1u);
  EXPECT_EQ(pagesOpened(3, "Busy"), 1u);
}

}  // namespace
}  // namespace qm
