/*
 * Loads an app-open ad, watches its events and shows it at app start or on return to the
 * foreground. AppOpenAdLauncher starts the service, whose callback leads to LoadConfigAndAOA and
 * so to the first load. A result goes to OnLoaded, which arms the expiry time and handlers, or to
 * OnLoadFailed, which moves to the next tier. When a shown ad closes or fails, its handler loads a
 * replacement, so the cycle goes on. ResumeFromAds, shared with Q4RAdManager, and _isShowingAd
 * hold back a show.
 */
#include "adapters/ads/app_open_ad_manager.h"

#include <fmt/format.h>

#include <array>

#include "foundation/core/log.h"
#include "foundation/settings/service_settings.h"
#include "platform/per_run.h"
#include "providers/providers.h"
#include "services/flag_text.h"
#include "services/game_manager.h"

namespace qm {
namespace {

constexpr size_t kTierCount = 3;

std::unique_ptr<AppOpenAdManager> instance;
const PerRun kReset{instance, AppOpenAdManager::ConfigOpenApp};

AppOpenAds& Service() { return *Providers::Chosen().appOpenAds; }

void Note(const std::string& line) { Q4RLog::Info(line, Q4RFunctionLogs::Ads); }

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
  if (!instance) instance = std::make_unique<AppOpenAdManager>();
  return *instance;
}

void AppOpenAdManager::LoadConfigAndAOA() {
  if (Q4RAdManager::IsRemoveAds()) return;
  const auto& settings = Q4RServiceSettings::Load();
  if (settings.adMobAOAAndroidTest) {
    ID_TIER_1 = ID_TIER_2 = ID_TIER_3 = Service().TestAdUnit();
  } else if (!settings.adMobAOAIOSTest) {
    ID_TIER_1 = settings.adMobAOAAndroidAdUnit1;
    ID_TIER_2 = settings.adMobAOAAndroidAdUnit2;
    ID_TIER_3 = settings.adMobAOAAndroidAdUnit3;
  }
  // Must be set before the load, because OnLoaded reads it to decide whether to show the first ad.
  ConfigOpenApp = settings.adMobAOAAndroidShowOpeningApp;
  LoadAppOpenAd();
}

void AppOpenAdManager::LoadAppOpenAd() {
  // The member is emptied before the request goes out, so IsAppOpenAdAvailable answers false until
  // OnLoaded stores the new ad.
  if (const auto old = std::exchange(_appOpenAd, nullptr)) old->Destroy();
  // _tierIndex counts from 1 to kTierCount, so tier 1 reads element 0. Any other value would make
  // at() throw.
  const std::string id = std::array{ID_TIER_1, ID_TIER_2, ID_TIER_3}.at(_tierIndex - 1);
  Note("LoadAppOpenAd: Loading app open ad.");
  Service().Load(id, Guard([this, id](std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error) {
                   if (!ad || error) return OnLoadFailed(id, error ? error->description : "");
                   OnLoaded(std::move(ad));
                 }));
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<AppOpenAd> ad) {
  Note("AppOpenAdManager:App open ad loaded with response : " + ad->ResponseInfo());
  _appOpenAd = std::move(ad);
  _appOpenExpireTime = Clock::LocalNow() + APPOPEN_TIMEOUT;
  // Wherever this ad came from, the next load starts again at the first tier.
  _tierIndex = 1;
  // Before any show, or its opening and closing would go unseen.
  RegisterEventHandlers(*_appOpenAd);

  Note("AppOpenAdManager: " + FlagText(_isFirstShow));
  Note("AppOpenAdManager: " + FlagText(ConfigOpenApp));
  // Despite its name, _isFirstShow turns true once the opening show has been used, so replacement
  // ads loaded later wait for a request. With ConfigOpenApp off, the flag is not touched.
  if (ConfigOpenApp && !std::exchange(_isFirstShow, true)) {
    Note("AppOpenAdManager: ShowAppOpenAd() first");
    ShowAppOpenAd();
  }
}

void AppOpenAdManager::OnLoadFailed(const std::string& id, const std::string& reason) {
  Note(fmt::format("AppOpenAdManager:Failed to load AOA tier {} - id: {}. Reason: {}", _tierIndex, id,
                   reason));
  // If tiers 1 and 2 fail, tier 3 is tried. If that fails too, the index reaches 4, goes back to 1
  // and loading stops until something asks for an ad again.
  if (++_tierIndex <= kTierCount) {
    LoadAppOpenAd();
  } else {
    _tierIndex = 1;
  }
}

bool AppOpenAdManager::IsAppOpenAdAvailable() const {
  // An ad loaded at 10:00 by the local clock can be shown until just before 14:00.
  return _appOpenAd && _appOpenAd->CanShow() && Clock::LocalNow() < _appOpenExpireTime;
}

void AppOpenAdManager::ShowAppOpenAd() {
  Note("AppOpenAdManager: ShowAppOpenAd()");
  for (const bool flag : {ResumeFromAds, _isShowingAd, IsAppOpenAdAvailable()}) {
    Note("AppOpenAdManager: ShowAppOpenAd(): " + FlagText(flag));
  }
  if (ResumeFromAds || _isShowingAd) return;
  if (!IsAppOpenAdAvailable()) {
    Note("AppOpenAdManager: LoadAppOpenAd(): ");
    return LoadAppOpenAd();
  }
  Note("AppOpenAdManager: _appOpenAd.Show(): ");
  // A failure replaces the member while the ad is still at work.
  const auto ad = _appOpenAd;
  ad->Show();
}

void AppOpenAdManager::RegisterEventHandlers(AppOpenAd& ad) {
  // Shared by Closed and Failed: both end the show, so the flag is cleared and the used ad
  // replaced.
  const auto replace = [this](const std::string& line) {
    Note(line);
    _isShowingAd = false;
    LoadAppOpenAd();
  };
  ad.Paid.Subscribe(*this, [](int64_t value, const std::string& currency) {
    Note(fmt::format("App open ad paid {} {}.", value, currency));
  });
  ad.ImpressionRecorded.Subscribe(*this, [] { Note("App open ad recorded an impression."); });
  ad.Clicked.Subscribe(*this, [] { Note("App open ad was clicked."); });
  ad.Opened.Subscribe(*this, [this] {
    Note("App open ad full screen content opened.");
    _isShowingAd = true;
  });
  ad.Closed.Subscribe(*this, [replace] { replace("App open ad full screen content closed."); });
  ad.Failed.Subscribe(*this, [replace](const AdError& error) {
    replace("App open ad failed to open full screen content with error : " + error.Text());
  });
}

void AppOpenAdManager::PauseAppOpenAds() {
  // A resume still pending from an earlier ContinueAppOpenAds would otherwise clear the flag in
  // the middle of this new pause.
  _resume.Stop();
  ResumeFromAds = true;
}

void AppOpenAdManager::ContinueAppOpenAds() {
  // Stopping the earlier task makes the delay count from the latest call.
  _resume.Stop();
  _resume = Q4RGameManager::Instance()->After(Q4RAdManager::kResumeSeconds, [] { ResumeFromAds = false; });
}

void AppOpenAdLauncher::OnStart() {
  Service().AppStateChanged.Subscribe(*this, &AppOpenAdLauncher::OnAppStateChanged);
  Service().Initialize(Guard([] { AppOpenAdManager::Instance().LoadConfigAndAOA(); }));
}

void AppOpenAdLauncher::OnAppStateChanged(AppState state) {
  const bool foreground = state == AppState::Foreground;
  Note(foreground ? "App State is Foreground" : "App State is Background");
  if (foreground && !Q4RAdManager::IsRemoveAds()) AppOpenAdManager::Instance().ShowAppOpenAd();
}

}  // namespace qm
