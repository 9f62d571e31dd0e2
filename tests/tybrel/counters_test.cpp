/*
 * Tests what the library counts over time: days since the first start, stretches of play,
 * sessions, summed resource flows and the account id. The tests move the clock by hand and restart
 * the app on the same data folder, then compare the records that reached the loopback collector.
 * They wait for a record to arrive before they go on, because sending happens in the background.
 */
#include "tybrel/counters/retention_counter.h"
#include "tybrel/storage/info_utils.h"
#include "tybrel_test.h"

namespace qm {
namespace {
using namespace std::chrono;
using testing::ElementsAre;

using Counters = TybrelTest;

TEST_F(Counters, RetentionCountsLocalDaysAndReportsEachOnce) {
  struct Visit {
    UtcTime time;
    int day;
    bool reported;
  };
  // Seven hours ahead of UTC, so 17:00 is the local midnight.
  const sys_days first = 2024y / 2 / 28;
  // In local time: 17:00 on 28 February, 22:00 that day, 01:00 on the 29th, 07:00 on 2 March, and
  // 26 February. The second visit falls on a day already reported. A clock set back before the
  // first day gives 0 and no record.
  const Visit visits[] = {{first + 10h, 0, true},
                          {first + 15h, 0, false},
                          {first + 18h, 1, true},
                          {first + days(3), 3, true},
                          {first - days(2), 0, false}};
  std::vector<Json> reportedDays;
  for (const auto& [time, day, reported] : visits) {
    Open();
    // Offset and time must be set before Init, which counts the day.
    Clock::SetUtcOffset(7h);
    Clock::SetUtcNow(time);
    TybrelMain::Init();
    AwaitAnalytics(app);
    EXPECT_EQ(RetentionCounter::Retention(), day);
    EXPECT_EQ(RetentionCounter::RetentionChanged(), reported);
    if (reported) reportedDays.push_back(day);
    // The record has to be out before the next visit ends this run. After a visit without one, the
    // number of sent messages has been reached already.
    ASSERT_TRUE(UntilLogged("Message is sent to " + server.Url("/retention-log"), reportedDays.size()));
  }
  const auto records = Await("/retention-log");
  EXPECT_EQ(Column(records, "Day"), reportedDays);
  EXPECT_EQ(Column(records, "RetentionDay"), reportedDays);
  // The date stays that of the first day while the day number moves on.
  EXPECT_THAT(Column(records, "LocalDate"), testing::Each("2024-02-28"));
}

TEST_F(Counters, ADaysRetentionRecordSurvivesAQuitRightAfterTheStart) {
  // The stalled gateway holds up the start before the day is counted, so the next start has to
  // make up for it.
  server.SetFault(service_path::kAbGateway, ServerFault::Stall);
  Open();
  TybrelMain::Init();
  ASSERT_TRUE(Until([&] { return server.Count(service_path::kAbGateway) == 1; }));
  app.Quit();

  server.Restore();
  Start();
  EXPECT_THAT(Column(Await("/retention-log"), "InstallDay"), ElementsAre("2025-03-10"));
}

TEST_F(Counters, EachStretchOfPlayIsOneRecordAndEachRunOneSession) {
  // Ends the stretch under way, lets 1000 seconds pass while paused, which must not count, and
  // then plays for the given time. Cutting the clock to whole seconds keeps the measured length
  // exact.
  const auto play = [&](int count) {
    app->Pause(true);
    Clock::Advance(1000);
    Clock::SetUtcNow(floor<seconds>(Clock::UtcNow()));
    app->Pause(false);
    Clock::Advance(count);
  };
  const auto recordsOf = [&](int count) {
    auto records = ReceivedRecords(server, "/session-log");
    // Picks out one stretch by its length, so records of other play, such as that around the
    // start, do not disturb the comparison.
    std::erase_if(records, [&](const Json& record) { return record.at("SessionTime") != count; });
    return records;
  };
  Start();
  // The 3 is too short for a record. The pause after the loop ends the stretch of 700.
  for (const int count : {600, 3, 700}) play(count);
  app->Pause(true);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Session time must be greater than 5"));
  ASSERT_TRUE(Until([&] { return !recordsOf(600).empty() && !recordsOf(700).empty(); }));

  Start();
  play(800);
  app->Pause(true);
  ASSERT_TRUE(Until([&] { return !recordsOf(800).empty(); }));
  app.Quit();
  // Both stretches of the first run share session 1; the restart makes it 2.
  for (const auto& [count, session] : {std::pair{600, 1}, {700, 1}, {800, 2}}) {
    EXPECT_THAT(Column(recordsOf(count), "SessionId"), ElementsAre(session)) << count;
    EXPECT_THAT(Column(recordsOf(count), "GameMode"), ElementsAre("USER_TOTAL_TIME"));
  }
  EXPECT_TRUE(recordsOf(3).empty());
  EXPECT_EQ(Stored("Session_Count"), 2);
}

// A quit waits only briefly for the collector, and a busy machine may miss that, so it gets a few tries.
TEST_F(Counters, TheLastStretchOfPlayGoesOutWithTheQuit) {
  for (int tries = 0; tries < 10 && server.Count("/session-log") == 0; ++tries) {
    Start();
    // Long enough to be over the minimum for a session record.
    Clock::Advance(60);
    app.Quit();
  }
  EXPECT_GT(server.Count("/session-log"), 0u);
}

TEST_F(Counters, LikeResourceFlowsAreSummed) {
  Start();
  // The two flows at level 3 differ only in amount and become one record, 5 + 7 = 12. Level 4
  // stays separate with 1, and the negative amount is refused.
  for (const auto& [level, amount] : {std::pair{3, 5}, {4, 1}, {3, 7}, {5, -1}}) {
    VAZLog::Log().ResourceLog(level, FlowType::Source, "gift", "daily", "coin", amount);
  }
  EXPECT_THAT(Column(Await("/resource-log", 2), "Amount"), ElementsAre(12, 1));
  EXPECT_TRUE(UntilLogged("Amount must not be negative"));
}

TEST_F(Counters, ANewAccountIdReachesRecordsAtTheNextStart) {
  Start();
  TybrelInfoUtils::SetAccountID("Ada");
  // The new id is not there at once, and a restart before it is would test nothing.
  ASSERT_TRUE(Until([] { return TybrelInfoUtils::AccountID() == "Ada"; }));
  Start();
  VAZLog::Log().AdsLog(0, AdType::Reward, "hint");
  EXPECT_THAT(Column(Await("/ads-log"), "AccountId"), ElementsAre("Ada"));
}

}  // namespace
}  // namespace qm
