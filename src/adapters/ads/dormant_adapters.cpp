/*
 * Lets ad sources without a network take part in the ad facade's start and events. Each OnStart
 * reads the service settings and decides whether its object stays. GoogleAdManager then picks its
 * ad units and waits for OnInitSDK before it subscribes to requests, while ChartboostManager
 * subscribes at once with handlers that do nothing or write a log line.
 */
#include "adapters/ads/dormant_adapters.h"

#include "foundation/core/log.h"
#include "foundation/settings/service_settings.h"
#include "platform/json.h"
#include "platform/log.h"

namespace qm {
namespace {

// The fold subscribes one empty handler to each event in turn. Its generic parameter list fits
// events with any arguments.
void Ignore(const Tracked& owner, auto&... events) {
  (events.Subscribe(owner, [](const auto&... /*arguments*/) {}), ...);
}

}  // namespace

void MaxSDKManager::OnStart() {
  if (!Q4RServiceSettings::Load().MaxApplovin) Destroy();
}

void GoogleAdManager::OnStart() {
  const auto& settings = Q4RServiceSettings::Load();
  // Leaving here keeps a removed object from filling _units or listening for OnInitSDK.
  if (!settings.AdMob) return Destroy();
  if (settings.adMobTest) {
    _units = {"test-app", "test-banner", "test-interstitial", "test-rewarded", "test-rewarded-interstitial"};
  } else {
    // The values fill AdUnits by position, so their order must match its members: app id, banner,
    // interstitial, rewarded, rewarded interstitial.
    _units = {settings.adMobAndroidAppKey, settings.adMobBannerAndroidAdUnit,
              settings.adMobInterstitialAndroidAdUnit, settings.adMobRewardedVideoAndroidAdUnit,
              settings.adMobRewardedInterstitialAndroidAdUnit};
  }
  // Requests reach this object only after OnInitSDK has run Init.
  OnInitSDK.Subscribe(*this, &GoogleAdManager::Init);
}

void GoogleAdManager::Init() {
  OnRequestBannerEventHandler.Subscribe(*this, &GoogleAdManager::CreateBannerAd);
  OnShowBannerEventHandler.Subscribe(*this, &GoogleAdManager::ShowBannerAd);
  OnHideBannerEventHandler.Subscribe(*this, &GoogleAdManager::HideBannerAd);
  OnShowInterstitialEventHandler.Subscribe(*this, &GoogleAdManager::ShowInterstitialAd);
  OnShowRewardedVideoEventHandler.Subscribe(*this, &GoogleAdManager::ShowRewardedVideoAd);
  OnShowRewardedInterstitialEventHandler.Subscribe(*this, &GoogleAdManager::ShowRewardedInterstitialAd);
}

void GoogleAdManager::CreateBannerAd() {
  PrintStatus("Creating the banner.");
  PrintStatus("Banner ad unit: " + _units.banner);
}

void GoogleAdManager::OpenAdInspector() { PrintStatus("Opening ad Inspector."); }

void GoogleAdManager::PrintStatus(const std::string& text) { Log::Info(text); }

void ChartboostInstance::OnStart() {
  const auto& settings = Q4RServiceSettings::Load();
  // ChartboostInstance stays only with both switches on, and ChartboostManager only with
  // Chartboost on and chartboostInstance off, so the settings never keep both.
  if (!settings.Chartboost || !settings.chartboostInstance) return Destroy();
  Q4RLog::Info("ChartboostInstance initialized.");
}

void ChartboostManager::OnStart() {
  const auto& settings = Q4RServiceSettings::Load();
  if (!settings.Chartboost || settings.chartboostInstance) return Destroy();
  if (settings.chartboostAndroidAppId.empty() || settings.chartboostAndroidAppSignature.empty()) Destroy();

  Q4RLog::Info("ChartboostManager: OnInitSDK += Init;");
  Ignore(*this, OnInitSDK, OnShowRewardedVideoEventHandler, OnRequestBannerEventHandler,
         OnShowBannerEventHandler, OnHideBannerEventHandler);
  OnShowInterstitialEventHandler.Subscribe(
      *this, [](const auto&... /*arguments*/) { Q4RLog::Info("Chartboost: ShowInterstitialAd"); });
}

void ChartboostManager::DidReceivePartnerInitializationData(const std::string& data) {
  Log::Info("DidReceivePartnerInitializationData: $" + JsonPrettify(data));
}

void ChartboostManager::UnexpectedSystemErrorDidOccur(const std::string& error) { Log::Error(error); }

std::string ChartboostManager::JsonPrettify(const std::string& json) {
  const auto parsed = ParseOrderedJson(json);
  // Nested levels are indented by two spaces, so {"a":1} comes out on three lines.
  return parsed ? parsed->dump(2) : json;
}

}  // namespace qm
