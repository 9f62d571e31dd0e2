/*
 * Connects the ad facade's requests to the chosen ad network and the network's events back to the
 * callers' actions. OnStart picks the network and waits for OnInitSDK. Init then configures and
 * starts it, passes on consent and subscribes to ad events and facade requests. Once the network
 * reports that it is ready, the first banner and interstitial are loaded, and their events drive
 * later loads and retries. Callers' actions wait in the facade's handler members between a show
 * and its closing, and OnDismissed is the shared end of full-screen ads.
 */
#include "adapters/ads/iron_source_manager.h"

#include <fmt/format.h>

#include "foundation/config/remote_config_values.h"
#include "foundation/core/log.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"
#include "platform/device.h"
#include "providers/providers.h"
#include "services/analytics/analytics_manager.h"
#include "services/call_if_set.h"
#include "services/consent/gdpr.h"
#include "services/flag_text.h"

namespace qm {
namespace {

using Hub = Q4RAnalyticsManager;

// The network does not say which placement these events belong to, so they are reported under fixed names.
constexpr char kAnyRewarded[] = "Q4RRewarded";
constexpr const char* kAnyInterstitial = Q4RAdManager::DefaultPlacementRewardedInterstitial;

// Listen picks one of these overloads by the arguments of its event. An event with another
// argument type needs its own overload before it can be passed to Listen.
std::string Describe() { return {}; }
std::string Describe(const AdInfo& info) { return info; }
std::string Describe(const AdError& error) { return error.Text(); }
std::string Describe(const AdPlacement& placement) { return placement.placementName; }

void LogReadiness(std::string_view kind, bool ready, bool cooledDown) {
  Q4RLog::Info(fmt::format("IronSourceManager: {} ready: {}", kind, FlagText(ready)));
  Q4RLog::Info(fmt::format("IronSourceManager: {} cooled down: {}", kind, FlagText(cooledDown)));
}

}  // namespace

// The handler gets no arguments, so events whose error or placement matters are subscribed a
// second time below. An empty handler leaves just the log line.
template <class... Args>
void IronSourceManager::Listen(Event<Args...>& event, std::string name, Action handler) {
  event.Subscribe(*this, [name = std::move(name), handler = std::move(handler)](const Args&... args) {
    Q4RLog::Info(fmt::format("IronSourceManager: {} {}", name, Describe(args...)));
    CallIfSet(handler);
  });
}

void IronSourceManager::OnStart() {
  // The facade's own start makes the step that lets app-open ads back in after an ad that could not show;
  // no other object of the facade's kind is there to make it.
  Q4RAdManager::OnStart();
  const auto& settings = Q4RServiceSettings::Load();
  _appKey = settings.ironSourceAndroidAppKey;
  // Leaving before _network is set means that a removed object has subscribed to nothing here and
  // OnPause finds a null pointer.
  if (!settings.IronSource || _appKey.empty()) return Destroy();

  _network = Providers::Chosen().adNetwork;
  // Subscribed here, ahead of the Start call in Init, so that the completion event finds its
  // listener.
  _network->InitializationCompleted.Subscribe(*this, &IronSourceManager::SdkInitializationCompletedEvent);
  _network->ImpressionDataReady.Subscribe(*this, &IronSourceManager::ImpressionDataReadyEvent);
  OnInitSDK.Subscribe(*this, &IronSourceManager::Init);
}

void IronSourceManager::OnPause(bool paused) {
  // A pause can arrive while there is no network, before OnStart or after it gave up.
  if (_network) _network->SetAppPaused(paused);
}

void IronSourceManager::Init() {
  _network->SetUserId(Device::UniqueId());
  _network->SetMetaData("is_child_directed", "false");
  _network->TrackNetworkState(true);
  _network->Start(_appKey, {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
  _network->StartAdQuality(_appKey);
  _network->UseClientSideCallbacks(true);
  _network->SetAdaptersDebug(false);
  GiveConsent();

  RegisterBannerAdsCallback();
  RegisterInterstitialAdsCallback();
  RegisterRewardAdsCallback();
  // Requests from the facade are let in last, when the callbacks that follow up a show are already
  // in place.
  OnShowBannerEventHandler.Subscribe(*this, &IronSourceManager::ShowBannerAd);
  OnHideBannerEventHandler.Subscribe(*this, &IronSourceManager::HideBannerAd);
  OnShowInterstitialEventHandler.Subscribe(*this, &IronSourceManager::ShowInterstitialAd);
  OnShowRewardedVideoEventHandler.Subscribe(*this, &IronSourceManager::ShowRewardedAd);
}

void IronSourceManager::GiveConsent() {
  const bool canDecline = Q4RSDKSettings::Load().GDPRXClose;
  // With GDPRXClose off, consent is given without reading the saved answer. With it on, the saved
  // answer counts, and a player who has not answered yet counts as refusing.
  const bool consent = !canDecline || DataHelper::GetBool(Q4RConstants::GDPR_Consent, false);
  _network->SetConsent(consent);
  Q4RLog::Info(canDecline ? "DataHelper.GetBool(Q4RConstants.GDPR_Consent): " + FlagText(consent)
                          : "Q4RConstants.GDPR_Consent: true",
               Q4RFunctionLogs::System);
}

void IronSourceManager::SdkInitializationCompletedEvent() {
  _network->ValidateIntegration();
  // With ads removed, neither banner nor interstitial is loaded. Rewarded ads get no load call in
  // this class, which just asks the network whether one is available.
  if (IsRemoveAds()) return;
  LoadBannerAd();
  LoadInterstitialAd();
}

void IronSourceManager::ImpressionDataReadyEvent(const std::optional<AdImpression>& impression) {
  if (impression) Hub::LogEventRevenueAdsIronsource(*impression);
}

// Common end of interstitial and rewarded ads. Both restart the same InterstitialTimer, each with
// its own cooldown value.
void IronSourceManager::OnDismissed(int64_t cooldownSeconds) {
  ResumeFromAds = false;
  // Its finishIndex points into the list that the next line empties. Resetting before the actions
  // run also keeps a new request that one of them may make.
  _rewardedRequest.reset();
  // The list is taken out before the loop, so an action that shows another ad adds to a fresh list
  // and not to the one being walked.
  for (const Action& onFinish : std::exchange(OnFinishAdEventHandler, {})) CallIfSet(onFinish);
  InterstitialTimer = static_cast<double>(cooldownSeconds);
}

// --- Banner ---

void IronSourceManager::RegisterBannerAdsCallback() {
  auto& banner = _network->banner;
  Listen(banner.Loaded, "banner loaded", [this] {
    // Has to come before ShowBannerAd, which would otherwise plan another load instead of
    // displaying the banner.
    IsBannerAvailable = true;
    _bannerRetry.Stop();
    ShowBannerAd();
  });
  Listen(banner.LoadFailed, "banner load failed", [this] {
    IsBannerAvailable = false;
    RetryLoadBannerAd();
  });
  Listen(banner.Clicked, "banner clicked");
  Listen(banner.ScreenPresented, "banner screen presented");
  Listen(banner.ScreenDismissed, "banner screen dismissed");
  Listen(banner.LeftApplication, "banner left application");
}

void IronSourceManager::LoadBannerAd() {
  _network->LoadBanner({.kind = BannerSize::Kind::Smart, .adaptive = true}, BannerPosition::Bottom);
}

void IronSourceManager::RetryLoadBannerAd() {
  // One retry at a time: repeated failures or show requests within the delay do not add further
  // loads.
  if (IsBannerAvailable || _bannerRetry.Running()) return;
  _bannerRetry = After(kBannerRetrySeconds, [this] {
    // Cleared before the load, so that a failure reported straight away can plan the next retry.
    _bannerRetry = {};
    LoadBannerAd();
  });
}

void IronSourceManager::ShowBannerAd() {
  if (IsBannerAvailable) {
    _network->DisplayBanner();
  } else {
    // The banner is not forgotten: when the retry succeeds, the Loaded handler shows it.
    RetryLoadBannerAd();
  }
}

// --- Interstitial ---

void IronSourceManager::RegisterInterstitialAdsCallback() {
  auto& interstitial = _network->interstitial;
  Listen(interstitial.Ready, "interstitial ready", [this] {
    Hub::LogEventInterstitialAdLoadSuccess(kAnyInterstitial);
    interstitialRetryAttempt = 0;
  });
  Listen(interstitial.LoadFailed, "interstitial load failed");
  // A second subscription, because this handler needs the error text.
  interstitial.LoadFailed.Subscribe(*this, [this](const AdError& error) {
    Hub::LogEventInterstitialAdLoadFail(error.Text());
    // The counter is raised first, so the first failure waits 1 << 1 = 2 seconds. The sixth waits
    // 64, and so does the tenth, as the exponent stays at 6. A successful load sets the counter
    // back to 0.
    const int seconds = 1 << std::min(kMaxBackOffExponent, ++interstitialRetryAttempt);
    After(static_cast<float>(seconds), [this] { LoadInterstitialAd(); });
  });
  Listen(interstitial.Opened, "interstitial opened");
  Listen(interstitial.Clicked, "interstitial clicked",
         [] { Hub::LogEventInterstitialAdClick(kAnyInterstitial); });
  Listen(interstitial.ShowSucceeded, "interstitial show succeeded",
         [] { Hub::LogEventInterstitialAdShowSuccess(kAnyInterstitial); });
  Listen(interstitial.ShowFailed, "interstitial show failed", [this] {
    Hub::LogEventInterstitialAdShowFail(kAnyInterstitial);
    ResumeFromAds = false;
    LoadInterstitialAd();
  });
  Listen(interstitial.Closed, "interstitial closed", [this] { OnInterstitialDismissedEvent(); });
}

void IronSourceManager::OnInterstitialDismissedEvent() {
  Q4RLog::Info("Interstitial dismissed");
  OnDismissed(Q4RRemoteConfigValues::cooldown_between_show_interstitial);
  // The finish actions have run by now, so the next interstitial is requested after the callers
  // have carried on.
  LoadInterstitialAd();
}

void IronSourceManager::LoadInterstitialAd() {
  Q4RLog::Info("IronSourceManager: LoadInterstitialAd");
  _network->LoadInterstitial();
}

Routine IronSourceManager::RetryLoadInterAds(float seconds) {
  co_await Seconds(seconds);
  LoadInterstitialAd();
}

void IronSourceManager::ShowInterstitialAd(const std::string& placementName, Action onStart, Action onFinish,
                                           Action onFailed) {
  // Readiness alone decides here. The cooldown flag is just logged at the end, so a caller that
  // wants the cooldown respected must check it before asking.
  if (IsIronSourceAdInterstitialReady()) {
    CallIfSet(onStart);
    // Queued before the network is asked to show, so the closing event finds the action in the
    // list.
    OnFinishAdEventHandler.push_back(std::move(onFinish));
    Hub::LogEventInterstitialAdShow(placementName);
    _network->ShowInterstitial(placementName);
  } else {
    CallIfSet(onFailed);
  }
  LogReadiness("interstitial", IsIronSourceAdInterstitialReady(), IsCanShowInterstital);
}

// --- Rewarded ---

void IronSourceManager::RegisterRewardAdsCallback() {
  auto& rewarded = _network->rewarded;
  Listen(rewarded.Available, "rewarded available", [] { Hub::LogEventRewardAdLoadSuccess(kAnyRewarded); });
  Listen(rewarded.Unavailable, "rewarded unavailable", [] { Hub::LogEventRewardAdLoadFail(kAnyRewarded); });
  Listen(rewarded.Opened, "rewarded opened", [] { Hub::LogEventRewardAdShowSuccess(kAnyRewarded); });
  Listen(rewarded.Rewarded, "rewarded earned");
  rewarded.Rewarded.Subscribe(*this, [this](const AdPlacement& placement) {
    Hub::LogEventRewardAdComplete(placement.placementName);
    // Taking the action out first means one reward pays once, even if the event is repeated.
    // OnDismissed leaves this action alone, so a reward reported after the closing still pays.
    CallIfSet(std::exchange(OnFinishRewardedVideoWithSuccessEventHandler, {}));
  });
  Listen(rewarded.Clicked, "rewarded clicked");
  rewarded.Clicked.Subscribe(
      *this, [](const AdPlacement& placement) { Hub::LogEventRewardAdClick(placement.placementName); });
  Listen(rewarded.ShowFailed, "rewarded show failed");
  rewarded.ShowFailed.Subscribe(*this, [this](const AdError& error) { OnRewardedShowFailed(error); });
  Listen(rewarded.Closed, "rewarded closed", [this] { OnRewardedAdDismissedEvent(); });
}

void IronSourceManager::OnRewardedAdDismissedEvent() {
  Q4RLog::Info("Rewarded ad dismissed");
  OnDismissed(Q4RRemoteConfigValues::cooldown_between_show_rewardedvideo);
}

void IronSourceManager::ShowRewardedAd(Action onReward, const std::string& placementName, Action onStart,
                                       Action onFinish, Action onFailed) {
  if (IsIronSourceAdRewardReady()) {
    CallIfSet(onStart);
    // The size before the push is the index the finish action is about to get: with one action
    // already waiting, this one lands at index 1.
    _rewardedRequest = {OnFinishAdEventHandler.size(), std::move(onFailed)};
    OnFinishAdEventHandler.push_back(std::move(onFinish));
    OnFinishRewardedVideoWithSuccessEventHandler = std::move(onReward);
    Hub::LogEventRewardAdShow(placementName);
    _network->ShowRewardedVideo(placementName);
  } else {
    CallIfSet(onFailed);
  }
  LogReadiness("rewarded", IsIronSourceAdRewardReady(), IsCanShowRewardedVideo);
}

// Left pending, the request's actions would run at the end of some later, unrelated ad.
void IronSourceManager::OnRewardedShowFailed(const AdError& error) {
  Hub::LogEventRewardAdShowFail(error.Text());
  ResumeFromAds = false;
  OnFinishRewardedVideoWithSuccessEventHandler = {};
  // Taken out before onFailed runs, so a caller that tries again from there can store a new
  // request.
  if (const auto request = std::exchange(_rewardedRequest, std::nullopt)) {
    // The entry is emptied, not erased, so the other actions keep their places. OnDismissed later
    // skips it through CallIfSet.
    OnFinishAdEventHandler.at(request->finishIndex) = {};
    CallIfSet(request->onFailed);
  }
}

}  // namespace qm
