/*
 * Answers ad requests from one shared HouseAdScreen and raises the events a network would. No card
 * can show until the step that Start hands to the screen has run. An interstitial also needs a
 * load before each show, while a rewarded video is available whenever no card is up. Impressions
 * are reported with zero revenue.
 */
#include "providers/local/house_ad_network.h"

#include "platform/device.h"

namespace qm {
namespace {

constexpr char kInfo[] = "house ad";
const AdError kNoAd{1, "No house ad can be shown now"};

}  // namespace

void HouseAdNetwork::Start(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) {
  _screen->AfterRealTime(0, Guard([this] {
                           // Set before the events, so a handler that asks for an ad at once
                           // already passes this test in CanShowCard.
                           _started = true;
                           InitializationCompleted();
                           rewarded.Available(kInfo);
                         }));
}

void HouseAdNetwork::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
  if (!_servesBanners) return;
  _bannerLoaded = true;
  // A banner's impression counts on load, whether or not DisplayBanner follows.
  ReportImpression("banner", "");
  banner.Loaded(kInfo);
}

// Before a banner has loaded this asks for none, so a display call made too early must be repeated
// after LoadBanner.
void HouseAdNetwork::DisplayBanner() { _screen->SetBannerWanted(_bannerLoaded); }

void HouseAdNetwork::LoadInterstitial() {
  _interstitialLoaded = true;
  interstitial.Ready(kInfo);
}

void HouseAdNetwork::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) return interstitial.ShowFailed(kNoAd);
  // Spent before the events below, so a handler may load the next interstitial without this line
  // undoing it.
  _interstitialLoaded = false;
  _screen->ShowCard(HouseAdKind::Interstitial,
                    Guard([this](bool /*watched*/) { interstitial.Closed(kInfo); }));
  interstitial.Opened(kInfo);
  interstitial.ShowSucceeded(kInfo);
  ReportImpression("interstitial", placement);
}

void HouseAdNetwork::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) return rewarded.ShowFailed(kNoAd);
  // The reward waits for the card to close, so that the player sees it arrive.
  _screen->ShowCard(HouseAdKind::Rewarded, Guard([this, placement](bool watched) {
                      // The reward precedes Closed. A card closed early raises Closed alone.
                      if (watched) rewarded.Rewarded({"Reward", 1, placement});
                      rewarded.Closed(kInfo);
                    }));
  rewarded.Opened(kInfo);
  ReportImpression("rewarded_video", placement);
}

void HouseAdNetwork::ReportImpression(const std::string& unit, const std::string& placement) {
  ImpressionDataReady(AdImpression{.adNetwork = "house",
                                   .adUnit = unit,
                                   .instanceName = "house_" + unit,
                                   .country = Device::SystemRegion().value_or(Region{}).code,
                                   .placement = placement,
                                   .revenue = 0});
}

}  // namespace qm
