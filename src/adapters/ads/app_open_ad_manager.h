#pragma once

#include <chrono>
#include <memory>

#include "foundation/core/singleton.h"
#include "platform/clock.h"
#include "providers/app_open_ads.h"
#include "services/ads/ad_manager.h"

namespace qm {

// Keeps one app-open ad loaded, trying three ad units from the best paid down, and shows it on request.
class AppOpenAdManager : public Tracked {
 public:
  // A loaded ad is not shown after this long.
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

  // Whether the first ad is shown as soon as it has loaded.
  static inline bool ConfigOpenApp = true;
  // An ad on return to the foreground cannot be switched off.
  static constexpr bool ConfigResumeApp = true;
  // While true, no app-open ad is shown.
  static constexpr bool& ResumeFromAds = Q4RAdManager::ResumeFromAds;

  static AppOpenAdManager& Instance();

  void LoadConfigAndAOA();
  void LoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;
  // With no usable ad it loads one instead, for next time.
  void ShowAppOpenAd();

  void PauseAppOpenAds();
  // Takes effect after Q4RAdManager::kResumeSeconds.
  void ContinueAppOpenAds();

 private:
  void OnLoaded(std::shared_ptr<AppOpenAd> ad);
  void OnLoadFailed(const std::string& id, const std::string& reason);
  void RegisterEventHandlers(AppOpenAd& ad);

  // The ad units, in the order they are tried.
  std::string ID_TIER_1;
  std::string ID_TIER_2;
  std::string ID_TIER_3;
  size_t _tierIndex = 1;
  std::shared_ptr<AppOpenAd> _appOpenAd;
  LocalTime _appOpenExpireTime;
  bool _isShowingAd = false;
  bool _isFirstShow = false;
  Task _resume;
};

// Starts the app-open service, and asks for an ad whenever the app comes back to the foreground.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
 public:
  AppOpenAdLauncher() : Singleton(/*isPersistence=*/true) {}

 protected:
  void OnStart() override;

 private:
  void OnAppStateChanged(AppState state);
};

}  // namespace qm
