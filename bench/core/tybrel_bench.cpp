#include "bench/support/budget.h"
#include "platform/log.h"
#include "services/local_assets.h"
#include "services/service_routes.h"
#include "support/analytics.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm::bench {
namespace {

void StartAnalytics(TestApp& app) {
  app.Open([] {});
  TybrelMain::Init();
}

// The log line is made but not printed, since that cost is the terminal's.
QM_MEASURE(AnalyticsLogCall) {
  constexpr int kCalls = 20'000;
  const LogCapture log;
  TestApp app;
  StartAnalytics(app);
  AwaitAnalytics(app);
  const double milliseconds = MillisecondsOf([] {
    for (int i = 0; i < kCalls; ++i) VAZLog::Log().AdsLog(3, AdType::Reward, "reward_escape_hint");
  });
  Report("Analytics: a log call", 1000 * milliseconds / kCalls, "us", 50);
}

// With the gateway hanging too, the start would never get as far as sending a record.
QM_MEASURE(AnalyticsWithTheCollectorHanging) {
  const LogCapture log;
  LoopbackServer server;
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  server.SetFault(service_path::kAbGateway, ServerFault::None);
  TestApp app;
  WriteLocalAssets(app.options.assetsFolder, server.Url());
  StartAnalytics(app);
  if (!StepUntil(app, [&] { return server.Count("/retention-log") > 0; }))
    throw std::runtime_error("Nothing was sent");
  ReportFrames("Analytics, collector hanging", *app, [&app] { app->Step(600); });
  Report("Analytics: quit with the collector hanging", MillisecondsOf([&app] { app.Quit(); }), "ms", 2000);
}

}  // namespace
}  // namespace qm::bench
