#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/local_assets.h"
#include "services/service_routes.h"
#include "support/analytics.h"
#include "tybrel/sending/send_queues.h"
#include "tybrel/tybrel_main.h"
#include "tybrel/vaz_log.h"

namespace qm {

// The analytics component in an empty scene, with its hosts on a loopback server.
class TybrelTest : public testing::Test {
 protected:
  TybrelTest() { WriteLocalAssets(app.options.assetsFolder, server.Url()); }
  void TearDown() override {
    app.Quit();
    if (HasFailure()) std::cerr << Log::Render(log.Text().substr(0, 20'000), false);
  }

  // A new run in which the component has not been started.
  void Open() {
    app.Open([] {}).SetDrawing(false);
  }
  void Start() {
    Open();
    TybrelMain::Init();
    AwaitAnalytics(app);
  }
  // Also sees the day's retention record off, which leaves the queue to the test.
  void StartAndSettle() {
    Start();
    const int before = log.Count("Message is sent to " + server.Url("/retention-log"));
    ASSERT_TRUE(
        Until([&] { return log.Count("Message is sent to " + server.Url("/retention-log")) > before; }));
  }

  bool Until(const std::function<bool()>& condition) { return StepUntil(app, condition); }
  bool UntilLogged(std::string_view piece, int count = 1) {
    return Until([&] { return log.Count(piece) >= count; });
  }
  // Steps until the collector has that many records at the path, and returns what it has.
  std::vector<Json> Await(std::string_view path, size_t count = 1) {
    EXPECT_TRUE(Until([&] { return server.Count(path) >= count; })) << path;
    return ReceivedRecords(server, path);
  }

  std::filesystem::path StoreFile() const { return app.options.dataFolder / "data/Sdk/Data.txt"; }
  void PlantStore(const Json& texts) { ASSERT_FALSE(Files::Replace(StoreFile(), texts.dump())); }
  // A key's value in the store's file; null when it has none.
  Json Stored(const std::string& key) const {
    const Json text = Json::parse(Files::Read(StoreFile()).bytes).value(key, Json());
    return text.is_null() ? text : Json::parse(text.get<std::string>());
  }

  static std::vector<Json> Column(const std::vector<Json>& records, const char* member) {
    std::vector<Json> values;
    for (const Json& record : records) values.push_back(record.at(member));
    return values;
  }

  LogCapture log;
  LoopbackServer server;
  TestApp app;
};

}  // namespace qm
