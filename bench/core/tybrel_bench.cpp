#include <benchmark/benchmark.h>

#include "platform/log.h"
#include "services/local_assets.h"
#include "services/service_routes.h"
#include "support/analytics.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm {
namespace {

void StartAnalytics(TestApp& app) {
  app.Open([] {});
  TybrelMain::Init();
}

// Budget: 50 µs. The log line is made but not printed, since that cost is the terminal's.
void AnalyticsLogCall(benchmark::State& state) {
  const LogCapture log;
  TestApp app;
  StartAnalytics(app);
  AwaitAnalytics(app);
  for (auto _ : state) VAZLog::Log().AdsLog(3, AdType::Reward, "reward_escape_hint");
}
BENCHMARK(AnalyticsLogCall)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

// Budget: 2 s. The request that hangs is the A/B gateway's at start-up (0), or a record's (1).
void AnalyticsQuitWithServersHanging(benchmark::State& state) {
  const std::string_view hanging = state.range(0) == 0 ? service_path::kAbGateway : "/retention-log";
  for (auto _ : state) {
    state.PauseTiming();
    const LogCapture log;
    LoopbackServer server;
    server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
    if (hanging != service_path::kAbGateway) server.SetFault(service_path::kAbGateway, ServerFault::None);
    TestApp app;
    WriteLocalAssets(app.options.assetsFolder, server.Url());
    StartAnalytics(app);
    if (!StepUntil(app, [&] { return server.Count(hanging) > 0; })) state.SkipWithError("Nothing was sent");
    state.counters["worst_frame_ms"] = app->Step(600).worstMs;
    state.ResumeTiming();
    app.Quit();
  }
}
BENCHMARK(AnalyticsQuitWithServersHanging)
    ->DenseRange(0, 1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
