/*
 * Decides whether an ad may be shown and raises the matching event for an adapter to act on. Show
 * operations end in Request, which sets ResumeFromAds and chains OnResumeAOA behind the finish and
 * failure callbacks; that action later clears the flag. OnStart must have installed OnResumeAOA
 * before an ad is requested, because each request takes its own copy. The cooldown timers and
 * their flags are static, so they are shared by all components of this class.
 */
#include "services/ads/ad_manager.h"

#include "engine/time/time.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/core/log.h"
#include "foundation/feedback/sounds.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"
#include "foundation/settings/service_settings.h"
#include "foundation/widgets/indicator.h"
#include "foundation/widgets/toast.h"
#include "platform/per_run.h"
#include "platform/random.h"
#include "providers/ad_network.h"
#include "providers/providers.h"
#include "services/consent/internet_checker.h"
#include "services/game_manager.h"

namespace qm {
namespace {

using Ads = Q4RAdManager;

const PerRun kResetEvents{Ads::OnInitSDK,
                          Ads::OnShowInterstitialEventHandler,
                          Ads::OnShowRewardedVideoEventHandler,
                          Ads::OnShowRewardedInterstitialEventHandler,
                          Ads::OnRequestBannerEventHandler,
                          Ads::OnShowBannerEventHandler,
                          Ads::OnHideBannerEventHandler,
                          Ads::OnResumeAOA};
const PerRun kResetState{
    Ads::InterstitialTimer,    Ads::RewardedVideoTimer,     Ads::RewardedInterstitialTimer,
    Ads::IsCanShowInterstital, Ads::IsCanShowRewardedVideo, Ads::IsCanShowRewardedInterstitial,
    Ads::IsBannerAvailable,    Ads::BannerAdHeight,         Ads::BannerAdWidth,
    Ads::ResumeFromAds};

constexpr float kIndicatorSeconds = 2;
constexpr int kUserIdDigits = 64;

// The mediation service, unless the settings give the ads to another source.
std::shared_ptr<AdNetwork> ServingNetwork() {
  const auto& settings = Q4RServiceSettings::Load();
  // IronSource must be on and both others off; with IronSource and AdMob on, the result is null.
  // It is also null when no provider is chosen, and the readiness checks then answer false.
  if (settings.AdMob || settings.MaxApplovin || !settings.IronSource) return nullptr;
  return Providers::Chosen().adNetwork;
}

// With both actions set, the result runs the callback first and the resume second; with one set it
// is that one, and with neither it is empty. OnResumeAOA is copied here, so replacing it later
// does not affect an ad already requested.
Action ThenResume(Action callback) {
  if (!callback || !Ads::OnResumeAOA) return callback ? callback : Ads::OnResumeAOA;
  return [callback = std::move(callback), resume = Ads::OnResumeAOA] {
    callback();
    resume();
  };
}

// Raises a show event, whose last two arguments are the finish and failure callbacks.
void Request(const auto& event, Action onFinish, Action onFailed, const auto&... leading) {
  // Set before the event, so the flag already stands when an adapter covers the game with its ad.
  Ads::ResumeFromAds = true;
  event(leading..., ThenResume(std::move(onFinish)), ThenResume(std::move(onFailed)));
}

// Tests before it subtracts, so the flag turns true one call after the timer has run out, and the
// timer then rests. With 0.02 left and frames of 0.016 seconds, two calls leave 0.004 and -0.012,
// and the third sets the flag.
void CountDown(double& timer, bool& runOut) {
  runOut = timer <= 0;
  if (!runOut) timer -= Time::Delta();
}

void SetOutputs(int soundVolume, int musicVolume, bool vibration) {
  Sounds::SetGlobalSoundVolume(static_cast<float>(soundVolume));
  Sounds::SetGlobalMusicVolume(static_cast<float>(musicVolume));
  if (const auto vibrations = VibrationManager::Instance()) vibrations->ConfigVibration = vibration;
}

}  // namespace

bool Q4RAdManager::IsRemoveAds() { return DataGameSave::data.isRemoveAds; }

bool Q4RAdManager::IsInterstitialAvailable() {
  // The network is asked last, and only when ads are not removed and the cooldown has run out.
  return !IsRemoveAds() && IsCanShowInterstital && IsInterstitialdAdReady();
}

bool Q4RAdManager::IsInterstitialdAdReady() {
  const auto network = ServingNetwork();
  return network && network->IsInterstitialReady();
}

bool Q4RAdManager::IsRewardedAdReady() {
  const auto network = ServingNetwork();
  return network && network->IsRewardedVideoAvailable();
}

void Q4RAdManager::ShowInterstitialWithoutIndicator(const std::string& placementName, Action onStart,
                                                    Action onFinish, Action onFailed) {
  Q4RLog::Info("Q4RAdManager: ShowInterstitialWithoutIndicator");
  if (!IsInterstitialAvailable()) return;
  Q4RLog::Info("IsInterstitialAvailable: ShowInterstitialWithoutIndicator");
  Request(OnShowInterstitialEventHandler, std::move(onFinish), std::move(onFailed), placementName, onStart);
}

void Q4RAdManager::ShowInterstitial(const std::string& placementName, Action onStart, Action onFinish,
                                    Action onFailed) {
  Q4RLog::Info("Q4RAdManager: ShowInterstitial");
  if (!IsInterstitialAvailable()) return;
  Q4RLog::Info("IsInterstitialAvailable: ShowInterstitial");
  // The lambda copies its captures because it runs after the indicator's delay, when the caller's
  // placement string may be gone. Availability is judged before the indicator appears, not again
  // afterwards.
  Q4RIndicator::ShowAction("Loading Ads", kIndicatorSeconds, [=] {
    Q4RLog::Info("Indicator: ShowInterstitial");
    Request(OnShowInterstitialEventHandler, onFinish, onFailed, placementName, onStart);
  });
}

void Q4RAdManager::ShowRewarded(Action onSuccess, const std::string& placementName, Action onStart,
                                Action onFinish, Action onFailed) {
  Q4RLog::Info("Q4RAdManager: ShowRewarded");
  // The cheat grants the reward at once without an ad: no event is raised, and the start, finish
  // and failure callbacks do not run.
  if (Q4RSDKSettings::Load().CheatAds) {
    if (onSuccess) onSuccess();
  } else if (!InternetCheckerController::IsInternetAvailable()) {
    Q4RToast::Show("No internet available. Please verify your internet connection.", false);
  } else {
    // Unlike an interstitial, this does not depend on removed ads, the cooldown or readiness. A
    // caller that needs to know calls IsRewardedAdReady() first.
    Request(OnShowRewardedVideoEventHandler, std::move(onFinish), std::move(onFailed), onSuccess,
            placementName, onStart);
  }
}

void Q4RAdManager::ShowRewardedInterstitial(Action onSuccess, const std::string& placementName,
                                            Action onStart, Action onFinish, Action onFailed) {
  Request(OnShowRewardedInterstitialEventHandler, std::move(onFinish), std::move(onFailed), onSuccess,
          placementName, onStart);
}

// Removed ads stop requesting and showing, but HideBanner() does not look at them, so a banner
// already up can still be taken down.
void Q4RAdManager::RequestBanner() {
  if (!IsRemoveAds()) OnRequestBannerEventHandler();
}

void Q4RAdManager::ShowBanner() {
  if (!IsRemoveAds()) OnShowBannerEventHandler();
}

void Q4RAdManager::MuteAudio() {
  Q4RLog::Info("MuteAudio");
  SetOutputs(0, 0, false);
}

void Q4RAdManager::ResumeAudio() {
  Q4RLog::Info("ResumeAudio");
  // The volumes are read from the save, not remembered by MuteAudio(), so a change made in between
  // takes effect.
  SetOutputs(DataGameSave::data.soundVolume, DataGameSave::data.musicVolume, true);
}

std::string Q4RAdManager::GenerateUserID() {
  std::string id(kUserIdDigits, '0');
  // Relies on Range leaving out its upper bound: 7 gives '7', but 10 would give ':'.
  for (char& digit : id) digit = static_cast<char>('0' + Random::Shared().Range(0, 10));
  return id;
}

void Q4RAdManager::ResetResumeAOA() {
  // Scheduled on the game manager and capturing nothing, so the reset does not need this component
  // to outlive the delay.
  Q4RGameManager::Instance()->After(kResumeSeconds, [] { ResumeFromAds = false; });
}

void Q4RAdManager::OnCreate() {
  InterstitialTimer = static_cast<double>(Q4RRemoteConfigValues::cooldown_between_show_interstitial);
}

void Q4RAdManager::OnStart() {
  // The action is static and may be called after this component is gone, hence Guard.
  OnResumeAOA = Guard([this] { ResetResumeAOA(); });
}

void Q4RAdManager::Update() {
  if (!IsRemoveAds()) CountDown(InterstitialTimer, IsCanShowInterstital);
}

// Update() does not call the two rewarded countdowns; a derived adapter must do so each frame for
// their flags to follow the timers.
void Q4RAdManager::CalculateRewardedVideoTimer() { CountDown(RewardedVideoTimer, IsCanShowRewardedVideo); }

void Q4RAdManager::CalculateRewardedInterstitialTimer() {
  CountDown(RewardedInterstitialTimer, IsCanShowRewardedInterstitial);
}

}  // namespace qm
