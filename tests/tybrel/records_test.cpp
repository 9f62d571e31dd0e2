/*
 * Checks the analytics records from building to arrival at a loopback collector. Some tests start
 * the component, log through a facade and compare what the server received; others only open a
 * run, so that builders and facade work against the store alone. The builders refuse bad input by
 * throwing, and the facade turns that into log lines. Numbers, levels and funnel steps live in the
 * store, so the order of calls decides the expected values, and a planted store has to be written
 * before the run opens.
 */
#include "tybrel/records/records.h"

#include "platform/device.h"
#include "tybrel/core/exceptions.h"
#include "tybrel/records/price.h"
#include "tybrel/samples/samples.h"
#include "tybrel/storage/analytic_data.h"
#include "tybrel/vaz_simplify_log.h"
#include "tybrel_test.h"

namespace qm {
namespace {
using namespace std::chrono_literals;
using testing::ElementsAre;

using Records = TybrelTest;

// The comparison is of whole records, so a member too many fails it as surely as a missing one.
// The inputs are chosen for their conversions: 12.9s arrives as 12, "4,99 €" as "4.99", and the
// amount of 5'000'000'000 does not fit in 32 bits.
TEST_F(Records, EachKindArrivesAtItsPathWithExactlyItsMembers) {
  Start();
  ILog& vaz = VAZLog::Log();
  vaz.ActionLog("home", "shop", 12.9s, 3);
  vaz.AdsLog(4, AdType::Reward, "hint");
  vaz.FunnelLog(5, "tutorial", "begin", 0);
  vaz.InAppLog(6, "pack", "EUR", "4,99 €", "order-1", "s3cret", "shop");
  vaz.LevelLog(7, 80s, 2, "hard", LevelStatus::Pass);
  vaz.PropertyLog(8, "colour", "teal", 1);
  vaz.ResourceLog(9, FlowType::Sink, "booster", "hint", "coin", 5'000'000'000);
  vaz.SessionLog(10, 61, "endless");

  // ApiId is 0 for each path below because the running number is counted per kind of record, not
  // over all of them together.
  const Json common = {{"GameId", "org.quillmarsh.app"},
                       {"GameName", "quillmarsh"},
                       {"Platform", "linux"},
                       {"AppVersion", Device::App().version},
                       {"DeviceId", Device::UniqueId()},
                       {"AbTestingVariable", ""},
                       {"AbTestingValue", ""},
                       {"AccountId", Device::UniqueId()},
                       {"RetentionDay", 0},
                       {"SDKVersion", "2.1.7"},
                       {"InstallDay", "2025-03-10"},
                       {"ApiId", 0}};
  // The retention record has no call above; the component sends it by itself when it starts.
  const Json byPath = Json::parse(R"({
    "/action-log": {"From": "home", "To": "shop", "Time": 12, "Priority": 3},
    "/ads-log": {"Type": "Reward", "AdWhere": "hint", "Level": 4},
    "/funnel-log": {"Action": "begin", "FunnelName": "tutorial", "Priority": 0, "FunnelDay": "2025-03-10",
                    "Level": 5},
    "/iap-log": {"ProductId": "pack", "CurrencyCode": "EUR", "Price": "4.99", "TransactionId": "order-1",
                 "PurchaseToken": "s3cret", "Where": "shop", "Level": 6},
    "/level-log": {"Level": 7, "Duration": 80, "Wave": 2, "Difficulty": "hard", "Status": "Pass"},
    "/property-log": {"Name": "colour", "Value": "teal", "Priority": 1},
    "/resource-log": {"FlowType": "Sink", "ItemType": "booster", "ItemId": "hint", "Currency": "coin",
                      "Amount": 5000000000, "Level": 9},
    "/retention-log": {"Day": 0, "LocalDate": "2025-03-10"},
    "/session-log": {"SessionTime": 61, "GameMode": "endless", "Level": 10, "SessionId": 1}})");
  for (const auto& [path, own] : byPath.items()) {
    // Members of the path's own are laid over a fresh copy of the common ones, so nothing leaks
    // from one path to the next.
    Json expected = common;
    expected.update(own);
    // The round brackets matter: with braces the vector would hold two elements, the number 1 and
    // the record. A second record at the path would fail here too.
    EXPECT_EQ(Await(path), std::vector<Json>(1, expected));

    const ReceivedRequest request = server.Received(path).at(0);
    // Data was compared above; without it, the rest of the envelope can be checked exactly.
    Json envelope = request.BodyJson();
    envelope.erase("Data");
    EXPECT_EQ(envelope, (Json{{"URL", server.Url(path)}, {"FailCount", 0}, {"Sent", false}}));
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
  }

  // An exception travels without an envelope or the common members, so its raw body is compared.
  VazException{"it broke"}.Send();
  ASSERT_TRUE(Until([&] { return server.Count("/exception-log") == 1; }));
  EXPECT_EQ(server.Received("/exception-log")[0].body, R"({"Message":"it broke"})");
}

// The limits are tried on both sides, such as 172800 accepted and 172801 refused. Text length is
// counted in UTF-16 units: "猫" is one and too short, while "😀" is a surrogate pair and passes as
// two. Funnel step 1 is refused until step 0 is stored, and step 0 is then refused a second time.
// A failed level may be repeated, but once level 7 has passed it is refused.
TEST_F(Records, ChecksRefuseWithTheirTextsAndStoreNothing) {
  Open();
  const auto x = [](size_t count) { return std::string(count, 'x'); };
  using enum LevelStatus;
  constexpr FlowType kSink = FlowType::Sink;
  // In order, since some depend on what earlier ones stored. An empty text means accepted.
  const std::pair<Action, std::string> cases[] = {
      {[&] { VazActionLog("", "", 0, -1); }, "Action priority must not be negative"},
      {[&] { VazActionLog("a", "", 0, 0); }, "Action Log from length must be between 2 and 50"},
      {[&] { VazActionLog("ab", x(51), 0, 0); }, "Action Log to length must be between 2 and 50"},
      {[&] { VazActionLog("ab", "cd", 172801, 0); }, "Action time too large"},
      {[&] { VazActionLog("ab", x(50), 172800, 0); }, ""},
      {[&] { VazAdsLog(0, AdType::Reward, "猫"); }, "Ad Log where length must be between 2 and 50"},
      {[&] { VazAdsLog(0, AdType::Interstitial, "😀"); }, ""},
      {[&] { VazFunnelLog(x(201), "go", 0, 0); }, "Funnel Log funnelName length must be between 2 and 200"},
      {[&] { VazFunnelLog("intro", "g", 0, 0); }, "Funnel Log action length must be between 2 and 200"},
      {[&] { VazFunnelLog("intro", "go", -1, 0); }, "Funnel priority must not be negative"},
      {[&] { VazFunnelLog("intro", "go", 1, 0); }, "Funnel not created in order in this device instance"},
      {[&] { VazFunnelLog("intro", x(200), 0, 0); }, ""},
      {[&] { VazFunnelLog("intro", "go", 0, 0); }, "This device already joined the funnel"},
      {[&] { VazFunnelLog("intro", "go", 1, 0); }, ""},
      {[&] { VazInAppLog(0, "", "", "1", "", "", "s"); }, "InApp Log where length must be between 2 and 200"},
      {[&] { VazInAppLog(0, "", "USD", "free", "", "", "shop"); }, "InApp Log price must be a number"},
      {[&] { VazLevelLog(99, 0, 0, x(21), Pass); }, "Level difficulty length must be between 2 and 20"},
      {[&] { VazLevelLog(9, 0, 0, "easy", Fail); }, ""},
      {[&] { VazLevelLog(7, 0, 0, "easy", Fail); }, ""},
      {[&] { VazLevelLog(7, 0, 0, "easy", Pass); }, ""},
      {[&] { VazLevelLog(7, 0, 0, "easy", Fail); }, "Already passed the level before"},
      {[&] { VazPropertyLog("", "", -1); }, "Property priority must not be negative"},
      {[&] { VazPropertyLog("n", "", 0); }, "Property Log name length must be between 2 and 50"},
      {[&] { VazPropertyLog("name", x(51), 0); }, "Property Log value length must be between 2 and 50"},
      {[&] { VazResourceLog(0, kSink, "t", "", "", 0); },
       "Resource Log itemType length must be between 2 and 20"},
      {[&] { VazResourceLog(0, kSink, "ty", x(21), "", 0); },
       "Resource Log itemId length must be between 2 and 20"},
      {[&] { VazResourceLog(0, kSink, "ty", "id", "", 0); },
       "Resource Log currency length must be between 2 and 20"},
      {[&] { VazResourceLog(0, kSink, "ty", "id", "coin", -1); }, "Amount must not be negative"},
      {[&] { VazResourceLog(0, kSink, "ty", x(20), "coin", 0); }, ""},
      {[&] { VazSessionLog(0, 5, ""); }, "Session time must be greater than 5"},
      {[&] { VazSessionLog(0, 172801, ""); }, "Session time too large"},
      {[&] { VazSessionLog(0, 6, ""); }, ""},
      {[&] { VazSessionLog(0, 172800, ""); }, ""},
  };
  int row = 0;
  for (const auto& [build, fault] : cases) {
    // Rows count from zero; the trace is what tells a failing row from the others, as the lambdas
    // carry no name.
    SCOPED_TRACE(testing::Message() << "row " << row++);
    if (fault.empty()) {
      EXPECT_NO_THROW(build());
    } else {
      // The matcher compares the whole text, prefix included, so a row that fails a different
      // check than the one intended does not pass.
      EXPECT_THAT(build, testing::ThrowsMessage<VazMessageException>("Tybrel Log detect error : " + fault));
    }
  }
  // Only accepted rows may leave a mark. The refused level 99 does not count, and level 7 after
  // level 9 does not lower the maximum. The refused reward ad leaves its counter at zero.
  EXPECT_EQ(AnalyticData::MaxLevel.Get(), 9);
  EXPECT_EQ(AnalyticData::InterstitialAdCount.Get(), 1);
  EXPECT_EQ(AnalyticData::RewardAdCount.Get(), 0);
  // Two session rows are accepted, yet the stored count is one.
  EXPECT_EQ(TybrelData::GetOrDefault("Session_Count", 0), 1);

  // Three days later the next step still carries the day on which the funnel's earlier steps were
  // built, not the current one.
  Clock::Advance(3 * 24 * 3600);
  EXPECT_EQ(VazFunnelLog("intro", "go", 2, 0).Fields().at("FunnelDay"), "2025-03-10");
}

TEST(Price, IsNormalisedByTheCurrencysConventions) {
  const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
      {"US$ 4.99", "USD", "4.99"},      {"4,99 €", "EUR", "4.99"},
      {"٤٫٩٩ ر.س.", "SAR", "4.99"},     {"$1,299.99", "USD", "1300.00"},
      {"1.299,49 €", "EUR", "1299.00"}, {"2.5", "eur", "2.00"},
      {"3,5", "USD", "4.00"},           {"2.501", "USD", "3.00"},
      {"22.000 ₫", "VND", "22000.00"},  {"¥1,200", "JPY", "1200.00"},
      {"1,234.5", "???", "1234.00"},    {"Rs. 80", "INR", "80.00"},
      {"", "USD", std::nullopt},        {"1.2.3", "USD", std::nullopt},
      {"1.234,5", "USD", std::nullopt}, {"99999999999999999999", "USD", std::nullopt},
  };
  for (const auto& [display, currency, expected] : cases) {
    EXPECT_EQ(NormalisePrice(display, currency), expected) << display;
  }
}

TEST_F(Records, TheFacadeLogsWhatItCannotQueueAndNeverThrows) {
  // The stored running number of property records is text instead of a number, so the valid
  // PropertyLog call below cannot be queued either.
  PlantStore({{"VazPropertyLogapp_id", "\"seven\""}});
  Open();
  VAZLog::Log().AdsLog(0, AdType::Reward, "");
  VAZLog::Log().LevelLog(1, 0, 0, "e", LevelStatus::Pass);
  VAZLog::Log().PropertyLog(0, "name", "value", 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Ad Log where length"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level difficulty length"));
  EXPECT_TRUE(SendQueues::Waiting().empty());

  // A valid record is queued even before the start, but with an empty GameId, since the settings
  // are not there yet. The warning counted below comes once for each of the four facade calls,
  // refused ones included.
  VAZLog::Log().AdsLog(0, AdType::Reward, "early");
  EXPECT_THAT(Column(QueuedRecords("/ads-log"), "GameId"), ElementsAre(""));
  EXPECT_EQ(log.Count(LogLevel::Warning, "initialization incomplete"), 4);
}

TEST_F(Records, ThePurchaseTokenStaysOutOfTheLogEvenWhenTheCollectorQuotesIt) {
  StartAndSettle();
  // Both outcomes are tried because the collector's reply is logged on success and on failure
  // alike.
  for (const int status : {200, 400}) {
    server.SetReply("/iap-log", {status, "about s3cret"});
    VazSimplifyLog::Instance().InAppLog("pack", "USD", "1.99", "order", "s3cret", "shop");
    // The log is not cleared between the rounds, so the second has to wait for a second
    // occurrence.
    ASSERT_TRUE(UntilLogged("about ***", status == 200 ? 1 : 2));
  }
  // Masking concerns the log only; the collector must still get the real token.
  EXPECT_THAT(Column(Await("/iap-log"), "PurchaseToken"), ElementsAre("s3cret", "s3cret"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(Records, CallsMadeBeforeTheStartAreReplayedInOrder) {
  // This facade takes no level, so the stored maximum of 12 is what the funnel records should
  // carry.
  PlantStore({{"Max_Level", "12"}});
  Open();
  VazSimplifyLog::Instance().FunnelLog("intro", "first", 0);
  VazSimplifyLog::Instance().FunnelLog("intro", "second", 1);
  // The level is already filled in when the call is cached, not at the replay.
  EXPECT_TRUE(log.Contains(R"(VazLogCache => FunnelLog [12,"intro","first",0])"));
  TybrelMain::Init();

  const auto records = Await("/funnel-log", 2);
  EXPECT_THAT(Column(records, "Action"), ElementsAre("first", "second"));
  EXPECT_THAT(Column(records, "Level"), testing::Each(12));
  // A filled GameName shows that the records were built after the settings had loaded, unlike one
  // queued directly before the start.
  EXPECT_THAT(Column(records, "GameName"), testing::Each("quillmarsh"));
}

TEST_F(Records, TheSampleComponentsLogAndPrint) {
  app.Open([] {
    Object& canvas = Canvas::Create("Canvas");
    canvas.Add<TybrelLogSample>();
    canvas.Add<TybrelAbConfig>();
  });
  TybrelMain::Init();
  // The buttons are tapped only once analytics has come up, so their records go the normal way and
  // not through the cache.
  AwaitAnalytics(app);
  app.Shot("tybrel_sample");
  for (const char* button : {"Resource", "Purchase", "Level", "Ads"}) app->Tap(button);
  for (const char* path : {"/resource-log", "/iap-log", "/level-log", "/ads-log"}) Await(path);
  EXPECT_EQ(log.Count(R"("config2":"ashdgauig")"), 1);
}

}  // namespace
}  // namespace qm
