/*
 * Walks through the service screens at four window sizes and checks that their texts and buttons
 * stay readable and in view. Each size starts from an empty data folder, and the screens are
 * opened in the order a player could meet them, with a screenshot of each.
 */
#include "foundation/widgets/button_custom.h"
#include "platform/device.h"
#include "services/ads/ad_manager.h"
#include "services/rating/appirater_manager.h"
#include "support/house_ads.h"
#include "support/services_test.h"

namespace qm {
namespace {

class ServiceScreensTest : public ServicesTest {
 protected:
  void ExpectFit(const std::string& name, std::string_view root) {
    constexpr float kLeastTextSize = 34;
    app->Wait(0.6f);
    app.Shot(fmt::format("{}x{}_{}", app.options.size.x, app.options.size.y, name));
    // Looks only below root, as an earlier screen may still be open underneath. Hidden texts are
    // skipped.
    for (const auto& text : Driver::Get(root).GetAllInChildren<Text>()) {
      if (!text->IsActive()) continue;
      EXPECT_GE(text->FittedFontSize(), kLeastTextSize) << text->Path();
      EXPECT_TRUE(OnScreen(*text)) << text->Path();
    }
    for (const auto& button : Driver::Get(root).GetAllInChildren<ButtonCustom>()) {
      EXPECT_TRUE(OnScreen(*button)) << button->Path();
    }
  }

  static bool OnScreen(const SceneItem& item) {
    // Two opposite corners are enough, since both rectangles have sides parallel to the axes.
    return Camera::View().Contains(item.WorldRect().min) && Camera::View().Contains(item.WorldRect().max);
  }
};

TEST_F(ServiceScreensTest, EveryScreenFitsEveryShape) {
  for (const Vec2i size : {Vec2i{540, 960}, {540, 1200}, {540, 1260}, {720, 960}}) {
    app.Quit();
    // Forgets the consent answer of the previous round; otherwise the consent screen would not
    // come up again.
    std::filesystem::remove_all(app.options.dataFolder);
    app.options.size = size;
    Device::SetCulture("de-DE");
    app.Start();
    ExpectFit("1_consent", "Consent");
    app->Tap("Agree");
    ExpectFit("2_intro", "Game Intro");
    // Lets the intro finish, so that the key press below reaches the next scene.
    app->Wait(2);

    app->Key("M");
    ExpectFit("3_rating", "Rating/Rate Us");
    DismissRatingPrompt(*app);
    AppiraterManager::Feedback();
    ExpectFit("4_feedback", "Rating/Feedback");
    Q4RAdManager::ShowRewarded({});
    ExpectFit("5_rewarded", "House Ads/Rewarded");
  }
}

}  // namespace
}  // namespace qm
