/*
 * Follows events, crash reports and remote values from the game's calls to where they end up: the
 * journals, the preferences, the log and the static config fields. The first group of tests calls
 * the analytics hub and the Firebase manager and reads the local journals back as text. The second
 * group puts a loopback server behind the remote config address and varies its reply, its status
 * and its faults. A launch starts a fetch by itself, so the server is set up before it, and the
 * values are read after the replies have been awaited.
 */
#include "adapters/suite/firebase_manager.h"
#include "app/app.h"
#include "foundation/config/remote_config_values.h"
#include "foundation/feedback/sounds.h"
#include "providers/ad_network.h"
#include "providers/local/journal.h"
#include "providers/providers.h"
#include "services/analytics/analytics_manager.h"
#include "services/service_routes.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using Hub = Q4RAnalyticsManager;
using Remote = Q4RRemoteConfigValues;
using GameRemote = GameRemoteConfigValues;
using SuiteTest = ServicesTest;

// The texts all differ, so two fields that change places show up in the expected events.
const AdImpression kImpression{"net", "unit", "inst", "DE", "place", 0.5, "cpm"};

TEST_F(SuiteTest, EveryHubCallBecomesItsEvent) {
  // The prefix and an underscore go before each event name. For sign-up, login and scene events
  // the value gets them as well, as in "p_m" and "p_Home".
  PatchServices({{"AnalyticLogEventPrefix", "p"}});
  Launch();
  // Emptying the journal after each check is what lets the next one ask for exactly one event.
  const auto expect = [](const std::string& event) {
    EXPECT_THAT(JournalEvents(), ElementsAre(event));
    Hub::ResetAnalyticsData();
  };
  // Drops the events that the launch itself has logged.
  Hub::ResetAnalyticsData();
  // clang-format off
  Hub::LogEvent(Hub::BLOCKS_UNLOCK_DIFFICULTY);     expect("p_blocks_unlock_diffculty {}");
  Hub::LogEventWithParameterInt("e", "n", 3);       expect(R"(p_e {"n":3})");
  // 1 << 40 does not fit into 32 bits, so a narrowing on the way would change the number.
  Hub::LogEventWithParameterLong("e", "n", 1L << 40); expect(R"(p_e {"n":1099511627776})");
  Hub::LogEventWithParameterDouble("e", "n", 1.5);  expect(R"(p_e {"n":1.5})");
  Hub::LogEventWithParameterString("e", "n", "s");  expect(R"(p_e {"n":"s"})");
  Hub::LogEventSignUp("m");                         expect(R"(p_sign_up {"method":"p_m"})");
  Hub::LogEventLogin("m");                          expect(R"(p_login {"method":"p_m"})");
  Hub::LogEventTutorialBegin();                     expect("p_tutorial_begin {}");
  Hub::LogEventTutorialCompleted();                 expect("p_tutorial_complete {}");
  Hub::LogEventAppOpen();                           expect("p_app_open {}");
  Hub::LogEventSceneOpen("Home");                   expect(R"(p_open_scene {"scene_name":"p_Home"})");
  Hub::LogEventPostScore(9, "l", "c");              expect(R"(p_post_score {"character":"c","level":"l","score":9})");
  Hub::LogEventCharacterLevelUp("l", "c");          expect(R"(p_level_up {"character":"c","level":"l"})");
  Hub::LogEventLevelStart("l", 9);                  expect(R"(p_level_start {"current_gold":9,"level":"l"})");
  // The comparison is on the whole text, so it also fixes the order of the parameters: time_played
  // comes before level, though the call takes them the other way round.
  Hub::LogEventLevelCompleted("l", 9);              expect(R"(p_level_end {"time_played":9,"level":"l"})");
  Hub::LogEventLevelCompleted("l", "w", 9);         expect(R"(p_level_end {"time_played":9,"level":"l","wave":"w"})");
  Hub::LogEventLevelFail("l", 9);                   expect(R"(p_level_fail {"fail_count":9,"level":"l"})");
  Hub::LogEventLevelFail("l", "w", 9);              expect(R"(p_level_fail {"fail_count":9,"level":"l","wave":"w"})");
  Hub::LogEventUnlockAchievement("a");              expect(R"(p_unlock_achievement {"achievement_id":"a"})");
  // With two arguments the first one is sent as content_id, not as achievement_id.
  Hub::LogEventUnlockAchievement("c", "l");         expect(R"(p_unlock_achievement {"content_id":"c","level":"l"})");
  Hub::LogEventRatingSubmit();                      expect("p_rating_submit {}");
  // clang-format on
  Hub::LogEventEarnVirtualCurrency("s", 9, eNumVirtualCurrencyName::RUBY);
  expect(R"(p_earn_virtual_currency {"source":"s","value":9,"virtual_currency_name":"RUBY"})");
  Hub::LogEventSpentVirtualCurrency("i", 9, eNumVirtualCurrencyName::COIN);
  expect(R"(p_spend_virtual_currency {"item_name":"i","value":9,"virtual_currency_name":"COIN"})");
  // Here "unit" goes out as the ad_format and "inst" as the ad_unit_name. The placement and the
  // "cpm" text are not part of this event; they appear in the attribution entry at the end of the
  // test.
  Hub::LogEventRevenueAdsIronsource(kImpression);
  expect(R"(p_ad_impression {"ad_platform":"ironSource","ad_source":"net","ad_format":"unit",)"
         R"("ad_unit_name":"inst","location":"DE","currency":"USD","value":0.5})");

  // These calls share one signature and one parameter, so the table pairs each with the part of
  // its event name that follows "p_ad_".
  const std::pair<void (*)(const std::string&), std::string> adCalls[] = {
      {Hub::LogEventRewardAdLoadSuccess, "reward_load_success"},
      {Hub::LogEventRewardAdLoadFail, "reward_load_fail"},
      {Hub::LogEventRewardAdShow, "reward_show"},
      {Hub::LogEventRewardAdShowSuccess, "reward_show_success"},
      {Hub::LogEventRewardAdShowFail, "reward_show_fail"},
      {Hub::LogEventRewardAdClick, "reward_click"},
      {Hub::LogEventRewardAdComplete, "reward_complete"},
      {Hub::LogEventInterstitialAdLoadSuccess, "inter_load_success"},
      {Hub::LogEventInterstitialAdLoadFail, "inter_load_fail"},
      {Hub::LogEventInterstitialAdShow, "inter_show"},
      {Hub::LogEventInterstitialAdShowSuccess, "inter_show_success"},
      {Hub::LogEventInterstitialAdShowFail, "inter_show_fail"},
      {Hub::LogEventInterstitialAdClick, "inter_click"}};
  for (const auto& [call, name] : adCalls) {
    call("x");
    expect("p_ad_" + name + R"( {"placement":"x"})");
  }

  // Goes to the attribution journal alone, with the score as text: 120 becomes "120".
  Hub::LogEventLevelAchieved("l", 120);
  EXPECT_THAT(JournalEvents(), IsEmpty());
  // The resets above did not empty this journal, so it holds entries from the whole test, and the
  // check picks out three of them.
  EXPECT_THAT(
      JournalEvents("attribution"),
      IsSupersetOf({"af_tutorial_completion {}", R"(af_level_achieved {"af_level":"l","af_score":"120"})",
                    R"(ad_revenue {"ad_type":"inst","ad_unit":"unit","country":"DE","ecpm_payload":"cpm",)"
                    R"("monetizationNetwork":"net","placement":"place"})"}));
}

TEST_F(SuiteTest, SwitchedOffServicesHearNothingAndATrackersErrorStaysInTheHub) {
  PatchServices({{"Firebase", false}, {"AppsFlyer", false}});
  Launch();
  // A subscriber that throws must not stop the hub's callers: the exception would end this test at
  // the next event.
  Hub::actLogEvent.Subscribe([](const std::string&) { throw std::runtime_error("broken tracker"); });
  Hub::LogEvent("e");
  Hub::LogEventRewardAdShow("x");
  Hub::LogEventRevenueAdsIronsource(kImpression);
  // With both services off not even the folder is made, so this covers every journal at once.
  EXPECT_FALSE(std::filesystem::exists(app.options.dataFolder / "journals"));
  EXPECT_EQ(Driver::TextOf("Remote/Values"), "No remote values have arrived.");
}

// Reports missing dependencies at once, and makes any further use show itself: the accessors
// throw, and setting the log level fails the test.
struct BrokenSuite : BackendSuite {
  void CheckAndFixDependencies(std::function<void(Dependencies)> onChecked) override {
    onChecked(Dependencies::UnavailableMissing);
  }
  void SetLogLevel(LogLevel) override { ADD_FAILURE(); }
  SuiteAnalytics& Analytics() override { throw std::logic_error("used"); }
  SuiteCrashReports& CrashReports() override { throw std::logic_error("used"); }
  SuiteMessaging& Messaging() override { throw std::logic_error("used"); }
  SuiteRemoteConfig& RemoteConfig() override { throw std::logic_error("used"); }
};

TEST_F(SuiteTest, ASuiteWithoutItsDependenciesIsLeftAlone) {
  ShowDebugLogs();
  Providers::Chosen().backendSuite = std::make_shared<BrokenSuite>();
  Launch();
  EXPECT_FALSE(FirebaseManager::Instance()->IsFirebaseInitialized());
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(SuiteTest, CrashReportsReachTheJournalAndPushFailsQuietly) {
  ShowDebugLogs();
  Launch();
  // The push subscription fails under the default provider. Its error is logged and the launch
  // still goes through.
  EXPECT_TRUE(log.Contains("FirebaseManager SubscribeAsync uncounted an error."));
  EXPECT_TRUE(log.Contains("FirebaseManager Error.Unavailable: "));
  // The handler may log that a token came, but not the token.
  Providers::Chosen().backendSuite->Messaging().TokenReceived("push-secret");
  EXPECT_FALSE(log.Contains("push-secret"));

  // The key is set before the crash, because a report carries the keys known when it is made.
  FirebaseManager::Instance()->SetCustomKey("level", "7");
  FirebaseManager::Instance()->LogCaughtException();
  ReportCrash(std::runtime_error("the end"));
  const auto reports = Journal("crashes").Entries();
  // Stops the test unless there are two reports, since the lines below index both. The caught
  // exception comes first, the fatal one second.
  ASSERT_THAT(reports, SizeIs(2));
  EXPECT_EQ(reports[0]["error"], "This exception should be caught");
  EXPECT_EQ(reports[1]["fatal"], true);
  EXPECT_EQ(reports[1]["keys"]["level"], "7");
}

class RemoteConfigTest : public ServicesTest {
 protected:
  // The server member is already constructed when this body runs, so its address can be written
  // before the first launch.
  RemoteConfigTest() { PatchHosts({{"remoteConfigUrl", server.Url(service_path::kRemoteConfig)}}); }

  void Fetch(const std::string& body) {
    // The reply is in place before the launch, which sends the request.
    server.SetReply(service_path::kRemoteConfig, {.body = body});
    Launch();
    AwaitReplies();
  }

  // These values tell "nothing received" apart from "received without this key". The built-in ones
  // are 2, no value and true, while a reply that lacks the keys gives 5, an empty text and false.
  static void ExpectBuiltInValues() {
    EXPECT_FALSE(FirebaseManager::Instance()->IsRemoteConfigValuesReceived());
    EXPECT_EQ(Remote::number_level_show_interstitialads, 2);
    EXPECT_EQ(Remote::number_level_show_rating_max, std::nullopt);
    EXPECT_TRUE(Remote::submit_second_lowrating);
  }

  LoopbackServer server;
};

TEST_F(RemoteConfigTest, ValuesThatArriveLateChangeTheRunningGame) {
  PatchServices({{"RemoteConfigPrefix", "q"}});
  // The last key has no prefix and must be ignored, so the rating is 3 and not 9. That 3 arrives
  // as text and is still read as a number.
  server.SetReply(service_path::kRemoteConfig,
                  {.body = R"({"q_music_id_bg_home":"1","q_number_level_show_rating":"3","q_show_fps":true,
                               "q_tictactoe_challenge_cooldown_show_popup":40,"number_level_show_rating":9})"});
  // The server holds its reply back, so the game is already running on built-in values when the
  // real ones come.
  server.SetFault(service_path::kRemoteConfig, ServerFault::Stall);
  Launch();
  // Makes sure the request has reached the server; otherwise the built-in values below might only
  // mean that nothing was asked.
  ASSERT_TRUE(server.WaitFor(service_path::kRemoteConfig));
  app->Wait(2);
  ExpectBuiltInValues();

  server.SetFault(service_path::kRemoteConfig, ServerFault::None);
  AwaitReplies();
  Sounds::PlayMusicHomeBg();
  EXPECT_EQ(MusicPlayer::Track(), Sounds::Music_Home_1);
  EXPECT_EQ(GameRemote::tictactoe_challenge_cooldown_show_popup, 40);
  EXPECT_EQ(Preferences::GetInt("q_number_level_show_rating"), 3);
  Stage::Load("SdkTest");
  app->Step(2);
  // The reply has no interstitial cooldown, so 180 is its default, shown beside two values that
  // were sent.
  EXPECT_EQ(Driver::TextOf("Remote/Values"), "show_fps: True; cooldown_interstitial: 180; number_rating: 3");
}

TEST_F(RemoteConfigTest, MissingValuesFallToDefaultsButTheTimingsNeverToZero) {
  // Numbers are cut to 32 bits. 2147483648 is 2^31 and turns into INT32_MIN, which this setting
  // keeps. 4294967296 is 2^32 and turns into 0, which a timing refuses, taking its default of 10
  // instead. The sent 0 and -3 are refused in the same way and become 5, and the missing rematch
  // timing becomes 10.
  Fetch(R"({"cooldown_between_show_interstitial":2147483648,"tictactoe_challenge_cooldown_show_popup":0,
            "tictactoe_campaign_cooldown_wait_player_think":-3,
            "tictactoe_challenge_cooldown_wait_accept_opponent":4294967296})");
  EXPECT_EQ(Remote::number_level_show_interstitialads, 5);
  EXPECT_EQ(Remote::cooldown_between_show_interstitial, INT32_MIN);
  EXPECT_EQ(Remote::number_level_show_rating_max, "");
  EXPECT_FALSE(Remote::submit_second_lowrating);
  EXPECT_EQ(GameRemote::music_id_bg_home, "");
  EXPECT_THAT((std::vector{GameRemote::tictactoe_cooldown_wait_accept_opponent_rematch,
                           GameRemote::tictactoe_challenge_cooldown_wait_accept_opponent,
                           GameRemote::tictactoe_challenge_cooldown_show_popup,
                           GameRemote::tictactoe_campaign_cooldown_wait_player_think}),
              ElementsAre(10, 10, 5, 5));
  // The preferences hold the values in use, not those that were refused.
  EXPECT_THAT(
      (std::vector{Preferences::GetInt(GameRemote::key_tictactoe_cooldown_wait_accept_opponent_rematch()),
                   Preferences::GetInt(GameRemote::key_tictactoe_challenge_cooldown_wait_accept_opponent()),
                   Preferences::GetInt(GameRemote::key_tictactoe_challenge_cooldown_show_popup()),
                   Preferences::GetInt(GameRemote::key_tictactoe_campaign_cooldown_wait_player_think())}),
      ElementsAre(10, 10, 5, 5));
  EXPECT_EQ(Preferences::GetInt(Remote::key_cooldown_between_show_interstitial()), INT32_MIN);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheBuiltInValues) {
  ShowDebugLogs();
  // Valid JSON, but a list and not an object, so it counts as a failed fetch.
  Fetch("[1, 2]");
  ExpectBuiltInValues();
  // Status 429 is told apart from other failures and has a log line of its own.
  server.SetReply(service_path::kRemoteConfig, {.status = 429});
  FirebaseManager::Instance()->FetchDataAsync();
  AwaitReplies();
  EXPECT_TRUE(log.Contains("Fetch throttled until "));

  // The body is a good one, so the fault alone must keep the 9 from being taken.
  for (const ServerFault fault : {ServerFault::Fail, ServerFault::Rubbish}) {
    server.SetFault(service_path::kRemoteConfig, fault);
    Fetch(R"({"number_level_show_interstitialads":9})");
    ExpectBuiltInValues();
  }
  // One for the list and one for each of the two faults; the throttled fetch is not among them.
  EXPECT_EQ(log.Count("Fetch failed for unknown reason"), 3);
  // The last fault is still set, so the callback is shown to run after a failed fetch as well.
  FirebaseManager::Instance()->FecthValue(Note("done"));
  AwaitReplies();
  EXPECT_THAT(calls, ElementsAre("done"));
}

}  // namespace
}  // namespace qm
