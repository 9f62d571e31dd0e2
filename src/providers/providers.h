#pragma once

#include <memory>

namespace qm {

class AdNetwork;
class AppOpenAds;
class Attribution;
class BackendSuite;
class Haptics;
class Notifier;
class SocialNetwork;
class StoreReview;

// The provider chosen for each outside service, for one run of the app. Start-up fills every place that is
// still empty with the local provider, so a test or a port only sets the ones it wants to replace. Code
// that can run without start-up (a scene opened by itself) must allow for an empty place.
//
// Providers are called on the main thread and answer there, during the call or in a later frame.
struct Providers {
  std::shared_ptr<AdNetwork> adNetwork;
  std::shared_ptr<AppOpenAds> appOpenAds;
  std::shared_ptr<BackendSuite> backendSuite;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<SocialNetwork> socialNetwork;
  std::shared_ptr<StoreReview> storeReview;
  std::shared_ptr<Notifier> notifier;
  std::shared_ptr<Haptics> haptics;

  static Providers& Chosen();
};

}  // namespace qm
