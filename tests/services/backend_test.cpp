/*
 * Runs the game's backend client against a loopback server that plays the host. Register and
 * CheckVersion start a request through NetworkManager and wait for the replies, after which the
 * tests compare what the server received with what the save data and the log now hold. The cases
 * cover registration, failures, time-outs, redirects, the cooldown and version reports.
 */
#include "foundation/config/remote_config_values.h"
#include "foundation/core/game_statics.h"
#include "foundation/save/data_game_save.h"
#include "platform/device.h"
#include "services/backend/network_data_config.h"
#include "services/backend/network_manager.h"
#include "services/service_routes.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace service_path;
using testing::ElementsAre;

class BackendTest : public ServicesTest {
 protected:
  BackendTest() {
    ShowDebugLogs();
    // Patched before Launch, so that the app starts with its staging host already on the loopback
    // server.
    app.PatchAsset("Q4RNetworkData.json", {{"hostStaging", server.Url("/")}, {"useHostStaging", true}});
    Launch();
  }

  void Register() {
    NetworkManager::Instance()->CheckCreatePlayerData();
    AwaitReplies();
  }

  void CheckVersion() {
    NetworkManager::Instance()->CheckGameVersion(
        [this](const std::string& version) { calls.push_back(version); });
    AwaitReplies();
  }

  LoopbackServer server;
  // Refers to the one static record, so it still shows the current values after
  // DataGameSave::CheckInit loads them again.
  DataGameInit& data = DataGameSave::data;
};

TEST_F(BackendTest, RegistrationSendsThePlayerKeepsTheAnswerAndSendsTheTokenNextTime) {
  server.SetReply(kCheckPlayer, {.body = R"({"id":"p7","playerName":"Heron","accessToken":"s3cret"})"});
  // The request must carry "US" even with no country stored.
  data.CountryCode.reset();
  Register();
  const ReceivedRequest first = server.Received(kCheckPlayer).at(0);
  const std::string name = first.BodyJson()["playerName"];
  // Seven digits with no leading zero, so Player1000000 to Player9999999.
  EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{6}"));
  EXPECT_EQ(first.method, "POST");
  // Compared as text, which also fixes the order of the members and that unknown ids are sent as
  // empty strings.
  EXPECT_EQ(
      first.body,
      fmt::format(
          R"({{"playerId":"","playerName":"{}","gameId":"quillmarsh","deviceId":"{}","countryCode":"US",)"
          R"("platform":"Undefine","gameVersion":"{}","osVersion":"{}","oldLeaderboardId":""}})",
          name, Device::UniqueId(), Device::App().version, Device::Info().operatingSystem));
  EXPECT_EQ(first.Header("Content-Type"), "application/json");
  EXPECT_EQ(first.Header("Access-Control-Expose-Headers"), "ETag");
  EXPECT_FALSE(first.HasHeader("Authorization"));

  // What counts is the file, as a crash would leave it.
  DataGameSave::CheckInit();
  // The second request has to take the token, id and name from the reloaded record.
  Register();
  const ReceivedRequest second = server.Received(kCheckPlayer).at(1);
  EXPECT_EQ(second.Header("Authorization"), "Bearer s3cret");
  EXPECT_EQ(second.BodyJson()["playerId"], "p7");
  EXPECT_EQ(second.BodyJson()["playerName"], "Heron");
  // The answer is logged without its token.
  EXPECT_TRUE(log.Contains(R"(data: {"id":"p7","playerName":"Heron"})"));
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(BackendTest, NoKindOfFailureTouchesTheRecord) {
  Register();
  const auto identity = [this] { return std::tuple(data.PlayerId, data.PlayerName, data.AccessToken); };
  const auto before = identity();
  // Clears the log first, so that the single "data: fail" line must come from this attempt.
  const auto expectFailure = [&](const std::string& what) {
    log.Clear();
    Register();
    EXPECT_EQ(identity(), before) << what;
    EXPECT_EQ(log.Count("data: fail"), 1) << what;
  };

  // In turn: no body, the wrong kind of JSON twice, a missing token, an id that is a number, and a
  // token whose line break would end the Authorization header early.
  for (const std::string body :
       {"", "[]", "7", R"({"id":"x","playerName":"y"})", R"({"id":1,"playerName":"y","accessToken":"z"})",
        R"({"id":"x","playerName":"y","accessToken":"z\r\nHost: evil"})"}) {
    server.SetReply(kCheckPlayer, {.body = body});
    expectFailure(body);
  }
  for (const ServerFault fault : {ServerFault::Fail, ServerFault::Rubbish}) {
    server.SetFault(kCheckPlayer, fault);
    expectFailure("a server fault");
  }
  // One host that refuses the connection, then no host at all. Load hands out the shared settings
  // object, so the change reaches the next request.
  for (const std::string& host : {LoopbackServer::RefusingUrl("/"), std::string()}) {
    NetworkDataConfig::Load().hostStaging = host;
    expectFailure("host " + host);
  }

  server.ClearReceived();
  NetworkDataConfig::Load().hostStaging = server.Url("/");
  Device::SetReachability(Reachability::None);
  expectFailure("offline");
  // Offline, the attempt fails before anything is sent.
  EXPECT_EQ(server.Count(), 0u);
}

TEST_F(BackendTest, FramesGoOnDuringAStallWhichEndsInATimeOut) {
  server.SetFault(kCheckPlayer, ServerFault::Stall);
  NetworkManager::Instance()->CheckCreatePlayerData();
  ASSERT_TRUE(Await([this] { return server.Count(kCheckPlayer) == 1; }));
  // The server has the request but does not answer. The app still gets through 120 frames, with
  // the request pending throughout.
  app->Step(120);
  EXPECT_EQ(Http::Pending(), 1u);

  const auto manager = NetworkManager::Instance();
  const auto noting = [this](const char* name) {
    return [this, name](const std::string&) { calls.emplace_back(name); };
  };
  manager->StartRoutine(
      manager->IECreateRequest(server.Url(kCheckPlayer), {}, noting("done"), noting("failed"), 0, 1));
  // Only the failure callback may run. The record must stay without an id or token.
  ASSERT_TRUE(Await([this] { return !calls.empty(); }));
  EXPECT_THAT(calls, ElementsAre("failed"));
  EXPECT_FALSE(data.PlayerId || data.AccessToken);
}

TEST_F(BackendTest, ARedirectDoesNotCarryTheTokenToAnotherHost) {
  Register();
  const LoopbackServer other;
  // A 307 repeats the POST at the new address.
  server.SetReply(kCheckPlayer, {.status = 307, .headers = {{"Location", other.Url(kCheckPlayer)}}});
  Register();
  EXPECT_TRUE(server.Received(kCheckPlayer).back().HasHeader("Authorization"));
  // Received(...).at(0) throws if nothing arrived, so this also proves that the redirect was
  // followed.
  EXPECT_FALSE(other.Received(kCheckPlayer).at(0).HasHeader("Authorization"));
}

TEST_F(BackendTest, TheCooldownSpacesRegistrations) {
  Q4RRemoteConfigValues::cooldown_update_player_info = 120;
  Register();
  // 60 of the 120 seconds have passed, so the next Register sends nothing; after another 60 it
  // sends again.
  Clock::Advance(60);
  Register();
  EXPECT_EQ(server.Count(kCheckPlayer), 1u);
  Clock::Advance(60);
  Register();
  EXPECT_EQ(server.Count(kCheckPlayer), 2u);
}

TEST(VersionTest, VersionsCompareByTheirNumbers) {
  // As text "1.10.0" would sort before "1.9.0"; by number 9 is less than 10. An empty version is
  // older than "0.1".
  for (const auto& [older, newer] :
       {std::pair{"1.9.0", "1.10.0"}, {"1.0", "1.0.1"}, {"9", "10"}, {"", "0.1"}}) {
    EXPECT_TRUE(IsOlderVersion(older, newer)) << older;
    EXPECT_FALSE(IsOlderVersion(newer, older)) << older;
  }
  // Missing parts count as zero, so these two are equal.
  EXPECT_FALSE(IsOlderVersion("1.0", "1.0.0"));
}

TEST_F(BackendTest, TheVersionCheckCountsDownAndReportsANewerVersionOnce) {
  Device::SetApp({"Quillmarsh", "id", "1.10.0"});
  // The first two checks only use up this count, and the third sends the one request. Its answer,
  // 1.9.0, is older than the app's 1.10.0 and is not reported.
  data.CoundownShowUpdate = 2;
  server.SetReply(kGameVersion, {.body = R"({"version":"1.9.0","forceUpdate":true})"});
  for (int i = 0; i < 3; ++i) CheckVersion();
  ASSERT_EQ(server.Count(kGameVersion), 1u);
  EXPECT_EQ(server.Received(kGameVersion)[0].body,
            R"({"tag":"GAME_VERSION_UNDEFINE","gameId":"quillmarsh"})");
  // Newer than the app, but without forceUpdate, and so not accepted as an answer.
  server.SetReply(kGameVersion, {.body = R"({"version":"2.0.0"})"});
  CheckVersion();
  EXPECT_FALSE(data.IsShowUpdate || Q4RGameStatics::FORCE_UPDATE);

  server.SetReply(kGameVersion, {.body = R"({"version":"1.11.0","forceUpdate":true})"});
  CheckVersion();
  // The same version is not reported a second time.
  CheckVersion();
  EXPECT_THAT(calls, ElementsAre("1.11.0"));
  EXPECT_TRUE(data.IsShowUpdate && Q4RGameStatics::FORCE_UPDATE);
}

TEST_F(BackendTest, VersionsAreReportedOneAtATimeAndOnlyForARegisteredPlayer) {
  // Gives the path of the first request that one UpdateVersion call causes, or an empty string if
  // it sends none.
  const auto update = [this] {
    server.ClearReceived();
    NetworkManager::Instance()->UpdateVersion();
    AwaitReplies();
    return server.Count() == 0 ? "" : server.Received().at(0).path;
  };
  EXPECT_EQ(update(), "");
  Register();
  EXPECT_EQ(update(), kUpdateGameVersion);
  // The game version went out on the previous call, so this one moves on to the system version.
  // After that nothing is left to report.
  EXPECT_EQ(update(), kUpdateOsVersion);
  EXPECT_EQ(update(), "");
}

}  // namespace
}  // namespace qm
