/*
 * Lays out a column of buttons that call the ad facade, below a tray that shows remote config
 * values. The buttons share one controller on the page, which logs a press and passes it to the ad
 * manager. The values are read once, when the controller starts.
 */
#include "app/services/sdk_test_scene.h"

#include <fmt/format.h>

#include "adapters/suite/firebase_manager.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/foundation.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/flag_text.h"

namespace qm {

void MainSceneController::OnStart() {
  // Without a started suite and received values the label keeps its opening text. There is no
  // later attempt, so values that arrive afterwards show up only when the scene is opened again.
  const auto suite = FirebaseManager::Instance();
  if (!suite || !suite->IsFirebaseInitialized() || !suite->IsRemoteConfigValuesReceived()) return;

  using Values = Q4RRemoteConfigValues;
  const std::string fps = "show_fps: " + FlagText(Values::show_fps);
  const std::string cooldown =
      fmt::format("cooldown_interstitial: {}", Values::cooldown_between_show_interstitial);
  const std::string rating = fmt::format("number_rating: {}", Values::number_level_show_rating);
  Q4RLog::Info("RemoteConfigValuesReceived");
  for (const auto& line : {Values::key_cooldown_between_show_interstitial(), fps, cooldown, rating})
    Q4RLog::Info(line);
  // The rewarded video cooldown goes to the log alone; the label has room for the three values
  // joined below.
  Q4RLog::Info(fmt::format("cooldown_rewardedvideo{}", Values::cooldown_between_show_rewardedvideo));
  // Gives one line such as "show_fps: ...; cooldown_interstitial: 30; number_rating: 5".
  _values->SetText(fmt::format("{}; {}; {}", fps, cooldown, rating));
}

void MainSceneController::ShowBanner() {
  // Handed to the indicator as its time; HideBanner does not take the indicator down sooner.
  constexpr float kIndicatorSeconds = 10;
  Q4RLog::Info("ShowBanner");
  Q4RIndicator::Show("", kIndicatorSeconds);
  Q4RAdManager::ShowBanner();
}

void MainSceneController::HideBanner() {
  Q4RLog::Info("HideBanner");
  Q4RAdManager::HideBanner();
}

void MainSceneController::ShowInterstitial() {
  Q4RLog::Info("ShowInterstitial");
  // Of the ad buttons, this is the one that also sends an analytics event.
  Q4RAnalyticsManager::LogEvent("ShowInterstitial");
  Q4RAdManager::ShowInterstitial(Q4RAdManager::DefaultPlacementInterstitial);
}

void MainSceneController::ShowRewarded() {
  Q4RLog::Info("ShowRewarded");
  // The first argument is left at its default value, as the panel has no reward of its own to
  // give.
  Q4RAdManager::ShowRewarded({}, Q4RAdManager::DefaultPlacementRewarded);
}

void MainSceneController::ShowRewardedIntertitial() {
  Q4RLog::Info("ShowRewarded");
  Q4RAdManager::ShowRewardedInterstitial({}, Q4RAdManager::DefaultPlacementRewardedInterstitial);
}

void BuildSdkTestScene() {
  struct Row {
    const char* title;
    const char* icon;
    Color color;
    // A pointer to a member function, so a new button takes a new row here and a public method on
    // the controller.
    void (MainSceneController::*action)();
  };
  constexpr Row kRows[] = {
      {"Show Banner", "eye", theme::kSky, &MainSceneController::ShowBanner},
      {"Hide Banner", "no_ads", theme::kSky, &MainSceneController::HideBanner},
      {"Interstitial", "play", theme::kViolet, &MainSceneController::ShowInterstitial},
      {"Rewarded Video", "ad", theme::kAmber, &MainSceneController::ShowRewarded},
      {"Rewarded Interstitial", "ad", theme::kAmber, &MainSceneController::ShowRewardedIntertitial},
      {"Popup Rating", "star", theme::kPink, &MainSceneController::ShowPopupRating},
  };
  constexpr float kRowPitch = 190;

  const auto frame = theme::SetUpScene();
  theme::TopBar(frame.top, "SDK Test", "home").button.onClick.Subscribe([] {
    Scenes::ChangeScene(SceneName::Home, true);
  });
  Image& tray = theme::Tray(frame.page, "Remote", Place::Center({0, 560}, {860, 240}));
  // The label is made first, as the constructor's argument, and the controller before the buttons,
  // which subscribe with it.
  auto& controller = frame.page.Add<MainSceneController>(theme::Label(
      tray, "Values", Place::Fill(32), "No remote values have arrived.", theme::Body(40, Color::White())));

  // Six rows run from 300 down to 300 - 5 * 190 = -650. Buttons 150 high at a pitch of 190 leave
  // 40 between them.
  float y = 300;
  for (const Row& row : kRows) {
    // The title serves as both the object's name and the caption.
    theme::TextButton(frame.page, row.title, Place::Center({0, y}, {860, 150}), row.title, row.color,
                      row.icon)
        .onClick.Subscribe(controller, row.action);
    y -= kRowPitch;
  }
}

}  // namespace qm
