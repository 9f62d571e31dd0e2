#pragma once

#include "providers/ad_network.h"
#include "providers/local/house_ad_screen.h"

namespace qm {

// The ad network without an account: it shows house ads for the app's own games. They pay nothing, need no
// connection and learn nothing about the player, so the calls that describe the player are ignored.
class HouseAdNetwork : public AdNetwork, public Tracked {
 public:
  // Without `servesBanners`, a request for a banner stays unanswered, so that nobody keeps retrying it.
  HouseAdNetwork(const Ref<HouseAdScreen>& screen, bool servesBanners)
      : _screen(screen), _servesBanners(servesBanners) {}

  void SetUserId(const std::string& /*id*/) override {}
  void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) override {}
  void TrackNetworkState(bool /*track*/) override {}
  void UseClientSideCallbacks(bool /*use*/) override {}
  void SetAdaptersDebug(bool /*debug*/) override {}
  void SetConsent(bool /*consent*/) override {}
  void StartAdQuality(const std::string& /*appKey*/) override {}
  void ValidateIntegration() override {}
  void SetAppPaused(bool /*paused*/) override {}

  void Start(const std::string& appKey, const std::vector<AdUnit>& units) override;

  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override { _screen->SetBannerWanted(false); }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitialLoaded && CanShowCard(); }
  void ShowInterstitial(const std::string& placement) override;

  bool IsRewardedVideoAvailable() const override { return CanShowCard(); }
  void ShowRewardedVideo(const std::string& placement) override;

 private:
  bool CanShowCard() const { return _started && _screen && !_screen->ShowsCard(); }
  void ReportImpression(const std::string& unit, const std::string& placement);

  Ref<HouseAdScreen> _screen;
  bool _servesBanners;
  bool _started = false;
  bool _bannerLoaded = false;
  bool _interstitialLoaded = false;
};

}  // namespace qm
