/*
 * Exercises the send queue against a collector that refuses, fails or stalls, and against stops,
 * continues and quits. Each test logs a few records, upsets the server or the run, and then
 * compares the running numbers that arrived with those left in the store's file. Together they
 * hold the queue to one rule: an ads record is either delivered once or still saved. Server and
 * data folder outlive a run, so what one run saves the next one sends.
 */
#include <atomic>
#include <thread>

#include "tybrel/vaz_log_cache.h"
#include "tybrel_test.h"

namespace qm {
namespace {
using testing::ElementsAre;

class Sending : public TybrelTest {
 protected:
  // Static, so that the worker threads can call it without capturing the fixture.
  static void LogAds(int count) {
    for (int i = 0; i < count; ++i) VAZLog::Log().AdsLog(i, AdType::Reward, "hint");
  }
  // The running numbers of the ads records in the store's file.
  std::vector<Json> SavedAds() const {
    // Data is itself JSON text inside the saved envelope and needs a second parse. Other kinds may
    // be saved as well; AdWhere picks out the ads.
    std::vector<Json> numbers;
    for (const Json& saved : Stored("Request_Queue")) {
      const Json record = Json::parse(saved.at("Data").get<std::string>());
      if (record.contains("AdWhere")) numbers.push_back(record.at("ApiId"));
    }
    return numbers;
  }
  // Leaves the first of two records stalled at the collector.
  void StallASend() {
    // Settling first keeps the retention record from being the one that stalls. The fault must be
    // in place before the records are logged, or the first could slip through.
    StartAndSettle();
    server.SetFault("/ads-log", ServerFault::Stall);
    LogAds(2);
    Await("/ads-log");
  }
};

TEST_F(Sending, RecordsLoggedWhileTheCollectorIsDownArriveAfterARestart) {
  app.PatchAsset("Setting/Tybrel.json", {{"collectorHost", LoopbackServer::RefusingUrl()}});
  Start();
  LogAds(5);
  ASSERT_TRUE(UntilLogged("The connection to server is unstable"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sending message to server fail count 3"));
  app.Quit();

  // The records were logged under the refusing address, yet after the restart they have to reach
  // the one written here.
  WriteLocalAssets(app.options.assetsFolder, server.Url());
  Start();
  EXPECT_THAT(Column(Await("/ads-log", 5), "ApiId"), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
  // Two runs on the same day make one retention record, not two.
  EXPECT_EQ(Await("/retention-log").size(), 1u);
}

TEST_F(Sending, AFailedRecordIsHeldUntilTheNextContinueAndAResourceRecordIsDropped) {
  StartAndSettle();
  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Fail);
  // Both kinds fail once, but only the ads record is kept for another try.
  LogAds(1);
  VAZLog::Log().ResourceLog(0, FlowType::Source, "gift", "daily", "coin", 1);
  ASSERT_TRUE(UntilLogged("InternalServerError", 2));
  server.Restore();

  // A newer record overtakes the held one.
  VAZLog::Log().PropertyLog(0, "name", "value", 0);
  Await("/property-log");
  EXPECT_EQ(server.Count("/ads-log"), 1u);

  // Losing and regaining the focus is the stop and continue that releases the held record.
  app->Focus(false);
  app->Focus(true);
  // The collector also counts the request it failed, so the same number appears twice.
  EXPECT_THAT(Column(Await("/ads-log", 2), "ApiId"), ElementsAre(0, 0));
  const Json envelope = server.Received("/ads-log").at(1).BodyJson();
  // The held record goes out again as if new, without a trace of the failure.
  EXPECT_EQ(envelope.at("FailCount"), 0);
  EXPECT_EQ(envelope.at("Sent"), false);
  EXPECT_EQ(server.Count("/resource-log"), 1u);
}

TEST_F(Sending, ARecordUnderWayAtAQuitIsSaved) {
  StallASend();
  app.Quit();
  EXPECT_THAT(SavedAds(), testing::UnorderedElementsAre(0, 1));
}

TEST_F(Sending, ARecordUnderWayAtAStopIsOnDiskAtOnceAndStaysThereIfItFails) {
  StallASend();
  // The file is read while the first send is still open, so the copy on disk must include the
  // record under way and not just the waiting one.
  app->Focus(false);
  ASSERT_TRUE(UntilLogged("Save Data finished"));
  EXPECT_THAT(SavedAds(), ElementsAre(0, 1));

  // Ends the stalled send with a failure; its record must neither vanish from the store nor appear
  // in it twice.
  server.SetFault("/ads-log", ServerFault::Fail);
  ASSERT_TRUE(UntilLogged("InternalServerError"));
  LogAds(1);  // a window without focus plays on
  app.Quit();
  EXPECT_THAT(SavedAds(), ElementsAre(0, 1, 2));
}

TEST_F(Sending, ARecordUnderWayAtAStopIsNotSentTwiceIfItArrives) {
  // The reply may come before the continue or after it. In the second case the record is both
  // saved and under way when sending resumes, which invites a duplicate.
  for (const bool continuesFirst : {false, true}) {
    // A fresh store starts the running numbers at 0 again, and the cleared log lets the counts
    // below start from nothing.
    std::filesystem::remove_all(app.options.dataFolder);
    server.ClearReceived();
    log.Clear();
    StallASend();
    app->Focus(false);
    if (continuesFirst) app->Focus(true);
    server.Restore();
    const std::string delivered = "Message is sent to " + server.Url("/ads-log");
    ASSERT_TRUE(UntilLogged(delivered));
    app->Focus(true);
    ASSERT_TRUE(UntilLogged(delivered, 2));
    app.Quit();
    EXPECT_THAT(Column(ReceivedRecords(server, "/ads-log"), "ApiId"), ElementsAre(0, 1));
    // The copy written at the stop has to go once its record is delivered, or the next run would
    // send it again.
    EXPECT_THAT(SavedAds(), testing::IsEmpty());
  }
}

TEST_F(Sending, SavedRequestsThatDoNotParseAreDroppedAndTheRestAreSent) {
  const Json sound = {
      {"Data", R"({"ApiId":7})"}, {"URL", server.Url("/ads-log")}, {"FailCount", 1}, {"Sent", true}};
  // The three stores are cut-off JSON, a number in place of the list, and a list with two unusable
  // entries before a sound one. Start-up must complete with each.
  for (const std::string& saved :
       {std::string("[{\"Data\""), std::string("5"), Json{3, {{"Data", 1}}, sound}.dump()}) {
    // The previous run has to end before planting, since a quit saves the queue and would
    // overwrite the file.
    app.Quit();
    PlantStore({{"Request_Queue", saved}});
    log.Clear();
    Start();
    EXPECT_GE(log.Count(LogLevel::Error), 1) << saved;
    EXPECT_TRUE(log.Contains("VAZLog init complete"));
  }
  // Received records are not cleared between rounds, so a lone 7 also shows that the broken stores
  // sent no ads.
  EXPECT_THAT(Column(Await("/ads-log"), "ApiId"), ElementsAre(7));
}

TEST_F(Sending, SavedRequestsOutliveRunsWhoseSettingsCannotBeUsed) {
  Json saved = Json::array();
  for (int number : {7, 8}) {
    saved.push_back({{"Data", Json{{"ApiId", number}}.dump()},
                     {"URL", server.Url("/ads-log")},
                     {"FailCount", 0},
                     {"Sent", false}});
  }
  PlantStore({{"Request_Queue", saved.dump()}});
  app.OverrideAsset("Setting/Tybrel.json", R"({"collectorHost": 5})");
  // Two runs, each with a stop, a continue and a quit, because saving without usable settings
  // could lose the records at any of these, or only on reading them back.
  for (int run = 0; run < 2; ++run) {
    Start();
    app->Focus(false);
    app->Focus(true);
    app.Quit();
    ASSERT_EQ(Stored("Request_Queue").size(), 2u);
  }

  WriteLocalAssets(app.options.assetsFolder, server.Url());
  Start();
  EXPECT_THAT(Column(Await("/ads-log", 2), "ApiId"), ElementsAre(7, 8));
}

TEST_F(Sending, AQuitWhileTheGatewayHangsKeepsTheSavedRequests) {
  server.SetFault("/ads-log", ServerFault::Fail);
  Start();
  LogAds(2);
  app.Quit();

  server.SetFault(LoopbackServer::kAnyPath, ServerFault::Stall);
  Open();
  // Started by hand, as Start would wait for an initialisation that cannot finish while the
  // gateway stalls.
  TybrelMain::Init();
  // The server was not cleared, so this count spans both runs.
  ASSERT_TRUE(Until([&] { return server.Count(service_path::kAbGateway) == 2; }));
  app->Wait(3);
  EXPECT_FALSE(TybrelMain::InitComplete());
  app.Quit();
  EXPECT_TRUE(log.Contains("Request cancelled"));
  EXPECT_THAT(SavedAds(), testing::UnorderedElementsAre(0, 1));
}

TEST_F(Sending, WithTheShippedSettingsItStaysBoundedAndQuiet) {
  std::filesystem::remove_all(app.options.assetsFolder);
  for (int run = 0; run < 3; ++run) {
    Start();
    ASSERT_TRUE(UntilLogged(R"("LocalDate")"));
    LogAds(150);
    // Each run logs 150 records, but the queue stays at 101, including in the later runs that
    // begin with a saved queue.
    ASSERT_EQ(SendQueues::Waiting().size(), 101u);
  }
  log.Clear();
  const double end = Clock::Seconds() + 20;
  Until([&] { return Clock::Seconds() > end; });
  EXPECT_EQ(log.Text(), "");

  app.Quit();
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
  ASSERT_EQ(SavedAds().size(), 101u);
  // Three runs of 150 use the numbers 0 to 449, so the newest record survives and the older ones
  // make room.
  EXPECT_EQ(SavedAds().back(), 449);
}

// Above all a workout for the thread sanitizer.
TEST_F(Sending, ThreadsLogThroughStopsContinuesAndAQuit) {
  Start();
  // Declared before the threads, which are therefore joined before the counter goes away. It rises
  // after a round's record is logged, so once all have stopped it equals the number of records
  // logged.
  std::atomic<int> ads = 0;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&ads, i](const std::stop_token& stop) {
      for (int round = 0; !stop.stop_requested(); ++round, ++ads) {
        LogAds(1);
        VAZLog::Log().ResourceLog(i, FlowType::Source, "gift", "daily", "coin", 1);
        VAZLog::Log().LevelLog(round, 1, 1, "easy", LevelStatus::Pass);
        VazLogCache::Instance().SessionLog(10, "endless");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  for (int i = 0; i < 4; ++i) {
    // Asks for two more than have arrived so far, which proves that sending resumed after the last
    // continue.
    Await("/ads-log", server.Count("/ads-log") + 2);
    app->Focus(false);
    app->Wait(0.5f);
    app->Focus(true);
  }
  // The host's end is the component's quit; the run must outlast the threads, which use its statics.
  Stage::Find("Tybrel")->Destroy();
  app->Step();
  // Destroying a jthread requests its stop and joins it, so from here on nobody else logs and the
  // counter is final.
  threads.clear();

  EXPECT_TRUE(log.Contains("On Game Quit"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  LogAds(1);
  // Numbers start at 0, so after 500 records the next must be number 500. A shared number would
  // leave it lower.
  EXPECT_EQ(QueuedRecords("/ads-log").back().at("ApiId"), ads.load()) << "two records shared a number";
}

}  // namespace
}  // namespace qm
