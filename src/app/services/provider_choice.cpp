/*
 * Fills the empty places in the shared provider set, so whatever was attached beforehand wins.
 * Both kinds of house ad draw on one common screen.
 */
#include "app/services/provider_choice.h"

#include "app/services/house_ad_views.h"
#include "providers/local/desktop_notifier.h"
#include "providers/local/house_ad_network.h"
#include "providers/local/house_app_open_ads.h"
#include "providers/local/journal_attribution.h"
#include "providers/local/local_suite.h"
#include "providers/local/rumble_haptics.h"
#include "providers/local/unavailable.h"
#include "providers/providers.h"
#include "services/service_hosts.h"

namespace qm {
namespace {

struct HouseAdSettings {
  bool servesBanners = false;

  QM_RECORD(servesBanners)
};

template <class Provider>
void Default(auto& place, auto&&... arguments) {
  // The caller evaluates the arguments even when the place is taken, so the house ad settings are
  // read either way.
  if (!place) place = std::make_shared<Provider>(arguments...);
}

}  // namespace

void ChooseProviders() {
  Providers& chosen = Providers::Chosen();
  HouseAdScreen& screen = HouseAdScreen::Create(BuildHouseAd);
  Default<HouseAdNetwork>(chosen.adNetwork, screen,
                          ReadDataAsset<HouseAdSettings>("Setting/HouseAds").servesBanners);
  Default<HouseAppOpenAds>(chosen.appOpenAds, screen);
  Default<JournalAttribution>(chosen.attribution);
  Default<UnavailableSocialNetwork>(chosen.socialNetwork);
  Default<UnavailableStoreReview>(chosen.storeReview);
  Default<DesktopNotifier>(chosen.notifier);
  Default<RumbleHaptics>(chosen.haptics);
  // Checked by hand because a function makes the suite, not a constructor. The service hosts are
  // loaded only if the place is empty.
  if (!chosen.backendSuite) chosen.backendSuite = MakeLocalSuite(ServiceHosts::Load().remoteConfigUrl);
}

}  // namespace qm
