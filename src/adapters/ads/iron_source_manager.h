#pragma once

#include <memory>
#include <optional>

#include "providers/ad_network.h"
#include "services/ads/ad_manager.h"

namespace qm {

// Serves the ad facade with the chosen AdNetwork. It keeps a banner and an interstitial loaded, runs the
// callers' actions as an ad opens, pays and closes, restarts the interstitial cooldown after every
// full-screen ad, and tells the analytics hub of each step.
class IronSourceManager : public Q4RAdManager {
 public:
  static constexpr float kBannerRetrySeconds = 3;
  // A failed interstitial load is retried after 2, 4, 8 … seconds, up to 2 to this power.
  static constexpr int kMaxBackOffExponent = 6;

  void Init();

  void ShowInterstitialAd(const std::string& placementName, Action onStart, Action onFinish, Action onFailed);
  void ShowRewardedAd(Action onReward, const std::string& placementName, Action onStart, Action onFinish,
                      Action onFailed);
  void ShowBannerAd();
  void HideBannerAd() { _network->HideBanner(); }

  void LoadBannerAd();
  void RetryLoadBannerAd();
  void LoadInterstitialAd();
  Routine RetryLoadInterAds(float seconds);

  bool IsIronSourceAdInterstitialReady() const { return _network->IsInterstitialReady(); }
  bool IsIronSourceAdRewardReady() const { return _network->IsRewardedVideoAvailable(); }
  bool IsLoadRewardedAd() const { return IsIronSourceAdRewardReady(); }

 protected:
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  // What must be undone if the rewarded ad that was asked for last fails to show.
  struct RewardedRequest {
    size_t finishIndex;
    Action onFailed;
  };

  // Subscribes `handler`, after a log line that names the callback.
  template <class... Args>
  void Listen(Event<Args...>& event, std::string name, Action handler = {});

  void GiveConsent();
  void RegisterBannerAdsCallback();
  void RegisterInterstitialAdsCallback();
  void RegisterRewardAdsCallback();
  void SdkInitializationCompletedEvent();
  void ImpressionDataReadyEvent(const std::optional<AdImpression>& impression);
  void OnInterstitialDismissedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedShowFailed(const AdError& error);
  void OnDismissed(int64_t cooldownSeconds);

  std::shared_ptr<AdNetwork> _network;
  std::string _appKey;
  Task _bannerRetry;
  std::optional<RewardedRequest> _rewardedRequest;
};

}  // namespace qm
