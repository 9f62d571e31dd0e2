/*
 * Hands out single-use ads that share one HouseAdScreen, and turns that screen's pauses into app
 * state changes. Load answers before it returns, with an ad or an error. Show spends the ad and
 * raises its events, and Closed follows when the card does.
 */
#include "providers/local/house_app_open_ads.h"

namespace qm {
namespace {

class HouseAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<HouseAppOpenAd> {
 public:
  explicit HouseAppOpenAd(const Ref<HouseAdScreen>& screen) : _screen(screen) {}

  bool CanShow() const override { return !_spent; }
  void Destroy() override { _spent = true; }
  std::string ResponseInfo() const override { return "house ad"; }

  void Show() override {
    // A handler may drop the last other hold on this ad.
    const auto self = shared_from_this();
    // The exchange comes first, so an attempt refused because another card is up spends the ad
    // too.
    if (std::exchange(_spent, true) || _screen->ShowsCard()) return Failed({1, "The ad cannot be shown now"});
    // Holding `self` keeps the ad alive until its card closes.
    _screen->ShowCard(HouseAdKind::AppOpen, [self](bool /*watched*/) { self->Closed(); });
    Opened();
    ImpressionRecorded();
    Paid(0, "USD");
  }

 private:
  Ref<HouseAdScreen> _screen;
  bool _spent = false;
};

}  // namespace

HouseAppOpenAds::HouseAppOpenAds(const Ref<HouseAdScreen>& screen) : _screen(screen) {
  _screen->Paused.Subscribe(
      *this, [this](bool paused) { AppStateChanged(paused ? AppState::Background : AppState::Foreground); });
}

void HouseAppOpenAds::Load(const std::string& adUnitId, LoadCallback onLoaded) {
  if (adUnitId.empty()) return onLoaded(nullptr, AdError{2, "The ad unit is empty"});
  onLoaded(std::make_shared<HouseAppOpenAd>(_screen), std::nullopt);
}

}  // namespace qm
