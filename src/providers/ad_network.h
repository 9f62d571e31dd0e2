#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "providers/ad_error.h"

namespace qm {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerPosition { Top, Bottom };

struct BannerSize {
  // A smart banner takes the width of the screen; an adaptive one also chooses its own height.
  enum class Kind { Standard, Smart };

  Kind kind = Kind::Smart;
  bool adaptive = false;
};

// The network's description of one ad, for the log.
using AdInfo = std::string;

// Where a rewarded ad was shown, and what the network says it pays.
struct AdPlacement {
  std::string rewardName;
  int rewardAmount = 0;
  std::string placementName;
};

// One paid showing of an ad.
struct AdImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string country;
  std::string placement;
  std::optional<double> revenue;  // US dollars
  std::string encryptedCpm;
};

// An ad-mediation service: banners, interstitials and rewarded videos. It keeps rewarded videos loaded by
// itself; the other two are loaded on request.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void UseClientSideCallbacks(bool use) = 0;
  virtual void SetAdaptersDebug(bool debug) = 0;
  virtual void SetConsent(bool consent) = 0;

  // Raises InitializationCompleted in a later frame, so the caller can finish its set-up first.
  virtual void Start(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void StartAdQuality(const std::string& appKey) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetAppPaused(bool paused) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  Event<> InitializationCompleted;
  Event<const std::optional<AdImpression>&> ImpressionDataReady;

  struct {
    Event<AdInfo> Loaded, Clicked, ScreenPresented, ScreenDismissed, LeftApplication;
    Event<AdError> LoadFailed;
  } banner;

  struct {
    Event<AdInfo> Ready, Opened, Clicked, ShowSucceeded, Closed;
    Event<AdError> LoadFailed, ShowFailed;
  } interstitial;

  // Rewarded and Closed may come in either order.
  struct {
    Event<AdInfo> Available, Opened, Closed;
    Event<> Unavailable;
    Event<AdPlacement> Rewarded, Clicked;
    Event<AdError> ShowFailed;
  } rewarded;
};

}  // namespace qm
