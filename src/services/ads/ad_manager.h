#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace qm {

// The facade through which games and popups ask for ads. It decides whether one may be shown now and raises
// an event; whichever adapter has subscribed does the showing, and with none a request does nothing.
//
// An ad may outlive the scene that asked for it, so a callback that captures `this` goes through Guard. Every
// callback may be empty, and a request that is refused runs none of them.
//
// As a component it is the base of the adapters, and counts the interstitial cooldown down.
class Q4RAdManager : public Component {
 public:
  static constexpr char DefaultPlacementBanner[] = "DefaultBanner";
  static constexpr char DefaultPlacementInterstitial[] = "DefaultInterstitial";
  static constexpr char DefaultPlacementRewarded[] = "DefaultRewardedVideo";
  static constexpr char DefaultPlacementRewardedInterstitial[] = "Q4RRewardedInterstitial";

  // How long after an ad the app-open ad stays away.
  static constexpr float kResumeSeconds = 2;

  static void InitMediationSDK() { OnInitSDK(); }
  static bool IsRemoveAds();

  // The cooldown has run out and an ad is ready.
  static bool IsInterstitialAvailable();
  static bool IsInterstitialdAdReady();
  static void ShowInterstitialWithoutIndicator(
      const std::string& placementName = DefaultPlacementInterstitial, Action onStart = {},
      Action onFinish = {}, Action onFailed = {});
  // After two seconds of the loading indicator.
  static void ShowInterstitial(const std::string& placementName = DefaultPlacementInterstitial,
                               Action onStart = {}, Action onFinish = {}, Action onFailed = {});

  // `onSuccess` runs when the reward is earned, `onFinish` when the ad closes, with or without it.
  static void ShowRewarded(Action onSuccess, const std::string& placementName = DefaultPlacementRewarded,
                           Action onStart = {}, Action onFinish = {}, Action onFailed = {});
  static void ShowRewardedInterstitial(
      Action onSuccess, const std::string& placementName = DefaultPlacementRewardedInterstitial,
      Action onStart = {}, Action onFinish = {}, Action onFailed = {});
  static bool IsRewardedAdReady();
  static bool IsRewardedInterstitialAdReady() { return IsRewardedAdReady(); }
  static bool IsRewardedVideoAvailable() { return IsCanShowRewardedVideo; }
  static bool IsRewardedInterstitialAvailable() { return IsCanShowRewardedInterstitial; }

  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner() { OnHideBannerEventHandler(); }

  static void MuteAudio();
  void ResumeAudio();
  // 64 random decimal digits.
  std::string GenerateUserID();
  // Lets app-open ads back in after kResumeSeconds.
  void ResetResumeAOA();

  void SetInterstitialTimer(double seconds) { InterstitialTimer = seconds; }
  void SetRewardedVideoTimer(double seconds) { RewardedVideoTimer = seconds; }
  void SetRewardedInterstitialTimer(double seconds) { RewardedInterstitialTimer = seconds; }
  void SetIsBannerActive(bool active) { IsBannerAvailable = active; }

  // For the adapters. The arguments are those of the show operations.
  static inline Event<> OnInitSDK;
  static inline Event<const std::string&, Action, Action, Action> OnShowInterstitialEventHandler;
  static inline Event<Action, const std::string&, Action, Action, Action> OnShowRewardedVideoEventHandler,
      OnShowRewardedInterstitialEventHandler;
  static inline Event<> OnRequestBannerEventHandler, OnShowBannerEventHandler, OnHideBannerEventHandler;
  // Runs after every finish and failure callback.
  static inline Action OnResumeAOA;

  // Cooldowns still to run, in seconds of game time, and whether they have run out.
  static inline double InterstitialTimer = 0, RewardedVideoTimer = 0, RewardedInterstitialTimer = 0;
  static inline bool IsCanShowInterstital = false, IsCanShowRewardedVideo = false,
                     IsCanShowRewardedInterstitial = false;

  static inline bool IsBannerAvailable = false;
  static inline int BannerAdHeight = 0, BannerAdWidth = 0;  // pixels

  // While true, coming back to the app shows no app-open ad: the player is only returning from another
  // full-screen activity. AppOpenAdManager::ResumeFromAds is this same flag.
  static inline bool ResumeFromAds = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  void CalculateRewardedVideoTimer();
  void CalculateRewardedInterstitialTimer();

  // The finish callbacks of the ads shown since the last one closed, and the reward still to be earned.
  std::vector<Action> OnFinishAdEventHandler;
  Action OnFinishRewardedVideoWithSuccessEventHandler;
  int interstitialRetryAttempt = 0;
};

}  // namespace qm
