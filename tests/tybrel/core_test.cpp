/*
 * Tests the foundation of the analytics library: its bounded queue, the ordered start of modules,
 * scheduled jobs, the main-thread queue, stop and continue hooks, the store and web requests. Most
 * tests run the app against a loopback server and judge by the log, the stored values or the order
 * in which callbacks ran. Many plant a failure among working parts, to show that it is reported
 * and stops nothing else.
 */
#include "tybrel/core/exceptions.h"
#include "tybrel/core/limit_queue.h"
#include "tybrel/core/net_utils.h"
#include "tybrel/core/thread_utils.h"
#include "tybrel/core/tybrel_host.h"
#include "tybrel/storage/tybrel_data.h"
#include "tybrel_test.h"

namespace qm {
namespace {
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Core = TybrelTest;

// A module whose priority, thread and start action the test chooses. Its name carries the
// priority, so the log shows which one started.
struct TestModule : ITybrelInit {
  TestModule(int priority, bool mainThread, Action init)
      : priority(priority), mainThread(mainThread), init(init) {}
  void Init() override { init(); }
  int GetPriority() const override { return priority; }
  bool InitInMainThread() const override { return mainThread; }
  std::string Name() const override { return "Test" + std::to_string(priority); }

  int priority;
  bool mainThread;
  Action init;
};

TEST(LimitQueue, HoldsOneMoreThanItsSizeAndShedsTheOldest) {
  LimitQueue<int> queue(2);
  // Size 2 leaves room for three, so the fourth number pushes out the 1.
  for (int i = 1; i <= 4; ++i) queue.Enqueue(i);
  EXPECT_THAT(queue.ToListInstance(), ElementsAre(2, 3, 4));
  queue.EnqueueAll({5, 3});
  // Of the two 3s the newer one must survive, as the final order 4, 5, 3 shows.
  queue.Remove(3);
  EXPECT_TRUE(queue.Contain(3));
  EXPECT_THAT(queue.DequeueAll(), ElementsAre(4, 5, 3));
  EXPECT_EQ(queue.Dequeue(), std::nullopt);
}

TEST_F(Core, ModulesStartOnceInPriorityOrderOnTheirThreadsAndSurviveAFailure) {
  Open();
  std::thread::id worker, main;
  // Added in the order 70, 10, 5 to show that priority decides and not the order of adding. The
  // one with 5 throws, so it is missing from the started modules, while those after it still
  // start.
  TybrelMain::AddModule(std::make_shared<TestModule>(70, true, [&] { main = std::this_thread::get_id(); }));
  TybrelMain::AddModule(
      std::make_shared<TestModule>(10, false, [&] { worker = std::this_thread::get_id(); }));
  TybrelMain::AddModule(std::make_shared<TestModule>(5, false, [] { throw std::runtime_error("broken"); }));
  TybrelMain::Init();
  // The second call must not start any module again, or names would appear twice in the list
  // below.
  TybrelMain::Init();
  EXPECT_FALSE(TybrelMain::InitComplete());
  AwaitAnalytics(app);

  std::vector<std::string> started;
  for (const auto& line : log.Lines()) {
    const std::string text = Log::Render(line.text, false);
    // Takes the word after the first character: in " Test10 init complete " the next blank is at
    // 7, so 7 - 1 = 6 characters give "Test10".
    if (text.ends_with(" init complete ")) started.push_back(text.substr(1, text.find(' ', 1) - 1));
  }
  EXPECT_THAT(started, ElementsAre("TybrelData", "Test10", "TybrelInfoUtils", "RealConfig", "PlayTimeCounter",
                                   "RetentionCounter", "Test70", "TybrelMessageInit", "VAZLog"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "<color=#ecbd77> broken </color>"));
  EXPECT_EQ(main, std::this_thread::get_id());
  EXPECT_NE(worker, main);
}

// A quit ends the start where it stands, so that no module begins while the others are being stopped.
TEST_F(Core, AQuitWhileTheGatewayHangsStartsNoFurtherModule) {
  server.SetFault(service_path::kAbGateway, ServerFault::Stall);
  Open();
  TybrelMain::Init();
  // Quitting only once the request has arrived makes sure that the start is held up at the
  // gateway, with later modules still to come.
  ASSERT_TRUE(Until([&] { return server.Count(service_path::kAbGateway) == 1; }));
  app.Quit();

  EXPECT_TRUE(log.Contains("Request cancelled"));
  for (const char* later : {"PlayTimeCounter", "RetentionCounter", "TybrelMessageInit", "VAZLog"}) {
    EXPECT_FALSE(log.Contains(std::string(later) + " init complete")) << later;
  }
  EXPECT_FALSE(log.Contains("Initialize complete"));
  // The day is counted at the next start instead.
  EXPECT_TRUE(Stored("LATEST_DATE").is_null());
  EXPECT_TRUE(Stored("FIRST_DATE").is_string());
}

TEST_F(Core, BadSettingsAreLoggedAndNeverReachTheCaller) {
  // A number where a host's text belongs. An exception that escaped from the start or from the log
  // call would fail the test.
  app.OverrideAsset("Setting/Tybrel.json", R"({"collectorHost": 5})");
  Start();
  VAZLog::Log().AdsLog(0, AdType::Reward, "hint");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Setting/Tybrel.json"));
}

TEST_F(Core, JobsRunWhenDueAndARepeatingOneOutlivesItsFailures) {
  Start();
  // The plus turns the lambda into a plain function pointer. Both Schedule calls thus pass the
  // same function, and the second must return the job that exists instead of adding another.
  const auto failing = +[] { throw std::runtime_error("tick"); };
  const auto repeating = TybrelThreadUtils::Schedule(failing, 1h);
  EXPECT_EQ(TybrelThreadUtils::Schedule(failing, 2s), repeating);
  const double start = Clock::Seconds();
  double ranAt = 0;
  TybrelThreadUtils::MainThread([&] { ranAt = Clock::Seconds(); }, 10s);

  // Waiting for a second "tick" shows that the job runs again after it has thrown.
  ASSERT_TRUE(Until([&] { return ranAt > 0 && log.Count(LogLevel::Warning, "tick") >= 2; }));
  EXPECT_GT(ranAt, start + 10);
  EXPECT_TRUE(repeating->Exception());

  // Setting the calendar back a year does not silence it for a year.
  Clock::SetUtcNow(Clock::UtcNow() - std::chrono::days(365));
  EXPECT_TRUE(UntilLogged("tick", log.Count("tick") + 2));
}

TEST_F(Core, TheMainThreadDoesOnePieceOfWorkAFrame) {
  // Work left over from the start would take up frames of its own and upset the count below.
  StartAndSettle();
  std::vector<std::string> events;
  // Each of the three takes one frame: the first fails without a handler and leaves no event, the
  // second reports in frame two, and "last" has to wait for frame three.
  TybrelHost::Trigger([] { throw std::runtime_error("dropped"); });
  TybrelHost::Trigger([] { throw std::runtime_error("reported"); },
                      [&](const std::exception& error) { events.push_back(error.what()); });
  TybrelHost::Trigger([&] { events.push_back("last"); });
  app->Step(2);
  EXPECT_THAT(events, ElementsAre("reported"));
  app->Step();
  EXPECT_THAT(events, ElementsAre("reported", "last"));
}

TEST_F(Core, StopsAndContinuesRunOnceEachInPriorityOrderAcrossScenes) {
  std::string events;
  const auto start = [&] {
    Open();
    TybrelHost::Instance();
    TybrelHost::OnGameStop("late", 50, [&] { events += "L"; });
    TybrelHost::OnGameStop("broken", 7, [] { throw std::runtime_error("broken"); });
    TybrelHost::OnGameStop("early", -1, [&] { events += "E"; });
    // The name "early" is taken by now, so this one is ignored and no "!" ever appears. Continue
    // hooks are kept apart, so the same name is free there.
    TybrelHost::OnGameStop("early", 3, [&] { events += "!"; });
    TybrelHost::OnGameContinue("early", 0, [&] { events += "c"; });
  };
  start();
  // The hooks must outlive the scene in which they were added.
  Stage::Load(Stage::SceneName());
  app->Step();
  app->Focus(false);
  app->Pause(true);
  app->Pause(false);
  app->Focus(true);
  app.Quit();
  // Losing focus and pausing together make one stop, "EL", and coming back makes one "c". The quit
  // is a second stop, again "EL". The hook that throws between E and L does not keep L from
  // running.
  EXPECT_EQ(events, "ELcEL");

  events.clear();
  start();
  app->Pause(true);
  app.Quit();
  // The app was already stopped by the pause, so quitting adds no second stop.
  EXPECT_EQ(events, "EL");
}

TEST_F(Core, TheStoreIsSevenBitTextThatComesBackWhole) {
  PlantStore({{"blank", " "}, {"word", "\"abc\""}});
  Start();
  // A blank value counts as missing, so 4 is returned and stored; after the restart the 9 is
  // therefore ignored. Text that is not a number throws instead of giving the default.
  EXPECT_EQ(TybrelData::GetOrSet("blank", 4), 4);
  EXPECT_ANY_THROW(TybrelData::GetOrDefault("word", 0));
  TybrelData::Save("name", "Zoë 猫");
  TybrelData::Delete("word");

  Start();
  const std::string bytes = Files::Read(StoreFile()).bytes;
  // As a signed char, a byte above 0x7F would be negative and pass the comparison, hence the
  // unsigned parameter.
  EXPECT_TRUE(std::ranges::all_of(bytes, [](unsigned char c) { return c < 0x80; }));
  // A deleted key stays in the file as null, yet HasKey denies it.
  EXPECT_THAT(bytes, HasSubstr(R"("word":null)"));
  EXPECT_FALSE(TybrelData::HasKey("word"));
  EXPECT_EQ(TybrelData::GetOrSet("blank", 9), 4);
  EXPECT_EQ(TybrelData::GetOrDefault<std::string>("name", ""), "Zoë 猫");
}

TEST_F(Core, AnUnreadableStoreIsKeptAside) {
  int number = 0;
  // In turn: JSON that is cut off, a number where the store keeps text, and a list instead of an
  // object. Each is moved to the next numbered name with its bytes unchanged, and a new store is
  // begun.
  for (const char* damage : {R"({"Max_Level": "3")", R"({"Max_Level": 3})", "[]"}) {
    ASSERT_FALSE(Files::Replace(StoreFile(), damage));
    Start();
    app.Quit();
    EXPECT_EQ(Files::Read(StoreFile().string() + ".damaged-" + std::to_string(++number)).bytes, damage);
    EXPECT_TRUE(Stored("FIRST_DATE").is_string());
  }
}

TEST_F(Core, RequestsTellARefusalFromSilence) {
  Open();
  // An answer with an error status gives its name and body in one message; a connection that is
  // refused throws another type.
  EXPECT_THAT([&] { TybrelNetUtils::DoRequest("GET", server.Url("/nowhere"), 5s); },
              ThrowsMessage<std::runtime_error>(testing::StrEq("NotFoundNo such path")));
  EXPECT_THROW(TybrelNetUtils::DoRequest("GET", LoopbackServer::RefusingUrl(), 5s), AggregateException);

  const auto file = app.options.dataFolder / "country";
  TybrelNetUtils::GetFile(server.Url(service_path::kCountry), file);
  EXPECT_EQ(Files::Read(file).bytes, "US");

  // Even a failing answer proves that there is a connection, but one that stays out for 20 ms does
  // not.
  server.SetFault(service_path::kProbe, ServerFault::Fail);
  EXPECT_TRUE(TybrelNetUtils::HasInternet(5s, "any"));
  EXPECT_FALSE(TybrelNetUtils::HasInternet(5s, ""));
  server.SetFault(service_path::kProbe, ServerFault::Stall);
  EXPECT_FALSE(TybrelNetUtils::HasInternet(20ms, "any"));
}

}  // namespace
}  // namespace qm
