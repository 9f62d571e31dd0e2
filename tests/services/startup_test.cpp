/*
 * Follows the app from start to quit: intro, consent, region lookup, saving on leaving, and a real
 * child process ended by SIGTERM. Settings are patched before a start, because the app picks them
 * up as it launches. Consent comes before the services, and its answer, like the save, lives in
 * the data folder. Tests therefore restart on the same folder to check what is remembered, or wipe
 * it to begin as a new player.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "foundation/helpers/data_helper.h"
#include "foundation/save/data_game_save.h"
#include "foundation/settings/sdk_settings.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/links.h"
#include "services/backend/network_data_config.h"
#include "services/consent/gdpr.h"
#include "services/consent/internet_checker.h"
#include "services/game_manager.h"
#include "services/service_hosts.h"
#include "services/service_routes.h"
#include "services/startup/intro.h"
#include "support/real_program.h"
#include "support/services_test.h"
#include "tybrel/core/settings.h"
#include "tybrel/tybrel_main.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StartupTest : public ServicesTest {
 protected:
  // Starts on a device of that culture, and says whether consent is asked.
  bool AsksConsent(const std::string& culture) {
    // Quits but keeps the data folder, so an answer given earlier still counts on this start.
    app.Quit();
    Device::SetCulture(culture);
    app.Start("SdkTest").Step(2);
    return Driver::Has("Consent");
  }

  std::filesystem::path SaveFile() const { return app.options.dataFolder / DataGameSave::DATA_LOCAL_NAME; }
};

TEST_F(StartupTest, TheIntroShowsVersionAndTipAndGivesWayToHomeWithNoServer) {
  app.Start().Wait(0.9f);
  EXPECT_EQ(Stage::SceneName(), "Q4RLoading");
  EXPECT_TRUE(Driver::Has("Game Intro"));
  EXPECT_FALSE(Driver::Has("Publisher Intro"));
  EXPECT_EQ(Driver::TextOf("Version"), "v" + Device::App().version);
  EXPECT_THAT(Q4RSDKSettings::Load().GameTips, Contains(Driver::TextOf("Tip")));
  app.Shot("intro");

  // The intro still shows at 0.9 seconds and must be gone by 1.1.
  app->Wait(0.2f);
  EXPECT_EQ(Stage::SceneName(), "Home");
  EXPECT_TRUE(Await([] { return TybrelMain::InitComplete(); }));
}

TEST_F(StartupTest, AsShippedNoHostIsSetThatWouldHearOfThePlayer) {
  Launch();
  const auto& backend = NetworkDataConfig::Load();
  const auto& hosts = ServiceHosts::Load();
  const auto analytics = TybrelSettings::Get();
  // A host filled in under any of these seven settings fails the test. The probe URL is not among
  // them.
  EXPECT_THAT(
      (std::vector{backend.hostProduct, backend.hostStaging, hosts.countryLookupHost, hosts.remoteConfigUrl,
                   hosts.socialGraphHost, analytics.collectorHost, analytics.abGatewayHost}),
      testing::Each(""));
}

// The probe goes to loopback, since a failed one is worth its line.
TEST(ShippedStart, PrintsNothing) {
  const LoopbackServer server;
  TestApp app;
  app.PatchAsset("Setting/ServiceHosts.json", {{"probeUrl", server.Url(service_path::kProbe)}});
  // Capturing begins before Launch and is read after Quit, so output from the start, the play and
  // the shutdown is all included.
  testing::internal::CaptureStderr();
  app.Launch();
  AwaitAnalytics(app);
  // A stretch of play that is too short for a session record.
  for (const bool focused : {false, true, false}) app->Focus(focused);
  app.Quit();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(StartupTest, ThePublisherIntroShowsThePublisher) {
  PatchSdk({{"Q4RIntro", true},
            {"PublisherInfo", true},
            {"PublisherName", "Reed & Rush"},
            {"GameTips", Json::array()}});
  app.Start("SdkTest").Wait(0.8f);
  EXPECT_EQ(Driver::TextOf("Publisher Intro/Name"), "Reed & Rush");
  // The icon must have reached its full size by 0.8 seconds.
  EXPECT_EQ(Driver::Get("Publisher Intro/Icon").Scale(), Vec2(1));
  // The empty GameTips list must leave out the tip instead of failing the start.
  EXPECT_FALSE(Driver::Has("Game Intro") || Driver::Has("Tip"));
  app.Shot("publisher_intro");
}

TEST_F(StartupTest, AFaultyAssetOrAnUnknownSceneStopsTheStartByName) {
  EXPECT_THAT([&] { app.Start("Nowhere"); }, ThrowsMessage<std::exception>(HasSubstr("Nowhere")));
  for (const std::string asset :
       {"Q4RNetworkData.json", "NotificationsDataRuntime.json", "Setting/ServiceHosts.json",
        "Setting/HouseAds.json", "Setting/Tybrel.json", "Config/remote_config.json"}) {
    // A JSON array that is cut off, so parsing fails. The error has to name the asset.
    app.OverrideAsset(asset, "[1");
    EXPECT_THAT([&] { app.Start("SdkTest"); }, ThrowsMessage<AssetError>(HasSubstr(asset)));
    // Otherwise the next round could fail on this asset instead of its own.
    std::filesystem::remove(app.options.assetsFolder / asset);
  }
}

TEST_F(StartupTest, ConsentHoldsTheStartIsAskedOnceAndEitherAnswerIsRemembered) {
  for (const bool agree : {true, false}) {
    app.Quit();
    // Each answer is tried as a new player, and the app must have quit before its folder is
    // removed.
    std::filesystem::remove_all(app.options.dataFolder);
    ASSERT_TRUE(AsksConsent("de-DE"));
    // Longer than the intro takes, yet the scene must not change while the question is open.
    app->Wait(3);
    EXPECT_EQ(Stage::SceneName(), "Q4RLoading");
    EXPECT_THAT(JournalEvents(), testing::IsEmpty()) << "no service may start before the answer";
    EXPECT_THAT(Driver::TextOf("Consent/Panel/Text"), HasSubstr(Q4RSDKSettings::Load().PrivacyPolicy));
    app.Shot("consent");
    app->Tap("Text/Policy");
    EXPECT_THAT(Links::Recorded(), ElementsAre(Q4RSDKSettings::Load().PrivacyPolicy));

    app->Tap(agree ? "Agree" : "Decline");
    EXPECT_TRUE(app->WaitUntil([] { return Stage::SceneName() == "SdkTest"; }));
    EXPECT_FALSE(AsksConsent("de-DE"));
    // The fallback is the opposite of the answer given, so a missing key fails the check as surely
    // as a wrong value.
    EXPECT_EQ(DataHelper::GetBool(Q4RConstants::GDPR_Consent, !agree), agree);
  }
}

TEST_F(StartupTest, WhoIsAskedDependsOnTheOptionAndTheRegion) {
  using enum GDPROptional;
  // A culture without a region, such as "de", gives no country code and is not asked under Euro,
  // while "en-GB" is. VN asks in the United States as well as in Vietnam.
  const struct {
    GDPROptional option;
    const char* culture;
    bool asked;
    std::optional<std::string> countryCode;
  } cases[] = {{Euro, "", false, {}},
               {Euro, "de", false, {}},
               {Euro, "en-US", false, "US"},
               {Euro, "cs-CZ", true, "CZ"},
               {Euro, "en-GB", true, "GB"},
               {VN, "vi-VN", true, "VN"},
               {VN, "en-US", true, "US"},
               {VN, "de-DE", false, "DE"},
               {AllCountries, "ko-KR", true, "KR"},
               {AllCountries, "zh-HK", true, "HK"},
               {AllCountries, "fr-CI", true, "CI"},
               {None, "de-DE", false, "DE"}};
  for (const auto& [option, culture, asked, countryCode] : cases) {
    SCOPED_TRACE(culture);
    PatchSdk({{"ShowGDPR", option}});
    // The question is never answered here, so no row leaves an answer behind that would silence
    // the next.
    EXPECT_EQ(AsksConsent(culture), asked);
    EXPECT_EQ(DataGameSave::data.CountryCode, countryCode);
  }
}

TEST_F(StartupTest, ConsentIsSkippedOfflineOrSwitchedOffAndCanLackTheDeclineButton) {
  PatchSdk({{"GDPRXClose", false}});
  EXPECT_TRUE(AsksConsent("de-DE"));
  EXPECT_FALSE(Driver::Has("Decline"));

  app.options.offline = true;
  EXPECT_FALSE(AsksConsent("de-DE"));
  app.options.offline = false;
  PatchSdk({{"GDPR", false}});
  EXPECT_FALSE(AsksConsent("de-DE"));
  // Being skipped is not stored as an answer, neither offline nor with the option off.
  EXPECT_FALSE(Preferences::HasKey(Q4RConstants::GDPR_Consent));
}

TEST_F(StartupTest, TheRegionComesFromTheLookupOrElseFromTheSystem) {
  LoopbackServer server;
  PatchHosts({{"probeUrl", server.Url(service_path::kProbe)}, {"countryLookupHost", server.Url("/")}});
  const auto regionAfterStart = [this] {
    Launch();
    AwaitReplies();
    return RegionIdentifier::region.value().code;
  };

  // The line end after the code must be trimmed.
  server.SetReply(service_path::kCountry, {.body = "FR\n"});
  EXPECT_EQ(regionAfterStart(), "FR");
  EXPECT_FALSE(InternetCheckerController::isNoInternetConnection);

  // An unusable answer falls back to the system's region and leaves a line in the log.
  server.SetFault(service_path::kCountry, ServerFault::Rubbish);
  EXPECT_EQ(regionAfterStart(), "US");
  EXPECT_TRUE(log.Contains("Couldn't fetch the country IP"));

  server.SetFault(service_path::kProbe, ServerFault::Fail);
  EXPECT_EQ(regionAfterStart(), "US");
  EXPECT_TRUE(InternetCheckerController::isNoInternetConnection);
  // The two lookups come from the first two starts. Once the probe fails, the app takes itself to
  // be offline and does not ask for the country.
  EXPECT_EQ(server.Count(service_path::kCountry), 2u);
}

TEST_F(StartupTest, LeavingTheAppWritesTheSaveAndComingBackDoesNot) {
  Launch();
  // Removes the save first, so that a file found afterwards can only have been written by this
  // event.
  const auto saves = [this](const Action& event) {
    std::filesystem::remove(SaveFile());
    event();
    return std::filesystem::exists(SaveFile());
  };
  EXPECT_TRUE(saves([this] { app->Focus(false); }));
  EXPECT_FALSE(saves([this] { app->Focus(true); }));
  EXPECT_TRUE(saves([this] { app->Pause(true); }));
  EXPECT_FALSE(saves([this] { app->Pause(false); }));

  Clock::Advance(90);
  Q4RGameManager::Instance()->CheckTime();
  EXPECT_NEAR(DataGameSave::data.timeAFK, 90, 1);

  // Changed in memory only, so the restart has to save it on quitting and load it again.
  DataGameSave::data.playerInfo.coin = 77;
  Launch();
  EXPECT_EQ(DataGameSave::data.playerInfo.coin, 77);
  EXPECT_FALSE(DataGameSave::data.IsPlaying);
}

TEST_F(StartupTest, SigtermMakesTheRealProgramWriteTheSave) {
  const pid_t child = StartRealProgram(app.options.dataFolder);
  // The appearance of the save shows that the child is up and running. Waits at most 3000 times 10
  // ms, or 30 seconds.
  for (int i = 0; i < 3000 && !std::filesystem::exists(SaveFile()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGTERM);
  int status = -1;
  waitpid(child, &status, 0);
  // A raw wait status of 0 means a normal exit with code 0; death by the signal would give another
  // value. Starting from -1 also catches a failed waitpid.
  EXPECT_EQ(status, 0);

  // Only the save at quit clears this.
  Launch();
  EXPECT_FALSE(DataGameSave::data.IsPlaying);
}

TEST_F(StartupTest, TheFirstActionUnderAnAnimationEventWins) {
  app.Open([] {});
  auto& events = Stage::Root("Intro").Add<Q4RIntroAnimationEvent>();
  events.AddEvent(0, Note("first"));
  events.AddEvent(0, Note("second"));
  // The second AddEvent for key 0 did not replace the first. Key 1 has no action, and triggering
  // it does nothing.
  events.TriggerEventDictionary(0);
  events.TriggerEventDictionary(1);
  EXPECT_THAT(calls, ElementsAre("first"));
}

}  // namespace
}  // namespace qm
