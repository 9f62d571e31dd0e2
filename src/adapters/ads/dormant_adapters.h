#pragma once

#include <string>

#include "foundation/core/singleton.h"
#include "services/ads/ad_manager.h"

namespace qm {

// The places of three further ad sources. Each removes its object unless its switch is on, and none has a
// provider behind it: they accept the facade's requests, show nothing and run no callback.

class MaxSDKManager : public Q4RAdManager {
 protected:
  void OnStart() override;
};

class GoogleAdManager : public Q4RAdManager {
 public:
  struct AdUnits {
    std::string appId, banner, interstitial, rewarded, rewardedInterstitial;
  };

  const AdUnits& Units() const { return _units; }
  void Init();
  void CreateBannerAd();
  void ShowBannerAd() {}
  void HideBannerAd() {}
  void ShowInterstitialAd(const std::string& /*placementName*/, Action, Action, Action) {}
  void ShowRewardedVideoAd(Action, const std::string& /*placementName*/, Action, Action, Action) {}
  void ShowRewardedInterstitialAd(Action, const std::string& /*placementName*/, Action, Action, Action) {}
  void OpenAdInspector();
  void PrintStatus(const std::string& text);

 protected:
  void OnStart() override;

 private:
  AdUnits _units;
};

class ChartboostInstance : public Singleton<ChartboostInstance> {
 public:
  ChartboostInstance() : Singleton(/*isPersistence=*/true) {}

 protected:
  void OnStart() override;
};

class ChartboostManager : public Q4RAdManager {
 public:
  // For a network to call.
  static void DidReceivePartnerInitializationData(const std::string& data);
  static void UnexpectedSystemErrorDidOccur(const std::string& error);

  // Indented; anything that is not JSON stays as it is.
  static std::string JsonPrettify(const std::string& json);

 protected:
  void OnStart() override;
};

}  // namespace qm
