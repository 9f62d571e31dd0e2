/*
 * Measures the home screen's frames while requests to the servers stall, then the opening and the
 * frames of a rewarded house ad.
 */
#include "bench/support/budget.h"
#include "services/ads/ad_manager.h"
#include "services/local_assets.h"
#include "services/service_routes.h"
#include "support/app_test.h"
#include "support/house_ads.h"

namespace qm::bench {

QM_MEASURE(HomeWithEveryServerHanging) {
  LoopbackServer server;
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  TestApp app;
  WriteLocalAssets(app.options.assetsFolder, server.Url());
  app.Launch();
  // Holds the measure back until a request has reached the stalled server, so that the frames run
  // with a call pending.
  server.WaitFor(service_path::kCheckPlayer);
  ReportFrames("Home, every server hanging", *app, [&app] { app->Step(1000); });
}

QM_MEASURE(HouseAd) {
  TestApp app;
  app.Launch();
  ReportStarts("House ad: opening", *app, [&app] {
    if (ShowsAd()) CloseAdEarly(*app);
    Stage::Root("Caller").After(0, [] { Q4RAdManager::ShowRewarded({}); });
    app->Wait(0.5f);
  });
  ReportFrames("House ad", *app, [&app] { WatchAd(*app); });
}

}  // namespace qm::bench
