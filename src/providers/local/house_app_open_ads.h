#pragma once

#include "providers/app_open_ads.h"
#include "providers/local/house_ad_screen.h"

namespace qm {

// App-open ads without an account: a house card for any ad unit that is not empty. The app is in the
// background while it is paused.
class HouseAppOpenAds : public AppOpenAds, public Tracked {
 public:
  explicit HouseAppOpenAds(const Ref<HouseAdScreen>& screen);

  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void Load(const std::string& adUnitId, LoadCallback onLoaded) override;
  std::string TestAdUnit() const override { return "house-test"; }

 private:
  Ref<HouseAdScreen> _screen;
};

}  // namespace qm
