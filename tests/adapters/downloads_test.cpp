/*
 * Checks the downloads of songs and configs from the request to the stored file. SuiteWithStorage
 * replaces the shipped bridge, records what is asked for and lets the test answer, while
 * StartingSuite delays the moment at which the backend is ready. Download returns a status at
 * once, and its done and failed callbacks are noted later in calls. The fixture launches the app
 * in its constructor, so a test that launches again has to fetch the downloader anew.
 */
#include "adapters/suite/firebase_manager.h"
#include "adapters/suite/game_resource_downloads.h"
#include "foundation/feedback/sounds.h"
#include "platform/device.h"
#include "platform/files.h"
#include "providers/local/local_suite.h"
#include "providers/providers.h"
#include "services/service_routes.h"
#include "support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using enum DownloadType;
using enum DownloadStatus;

// The bridge as it would be with storage behind it.
struct SuiteWithStorage : FirebaseManager {
  bool IsSignIn() const override { return true; }
  void DownloadFileFromPath(const std::string& path, int64_t maxKilobytes, DataCallback callback) override {
    // Path and size limit are kept as one string, such as "music/a.ogg 3072".
    requests.push_back(fmt::format("{} {}", path, maxKilobytes));
    // Holds one callback, that of the latest request, so a test answers a download before it
    // starts the next.
    answer = std::move(callback);
  }

  std::vector<std::string> requests;
  DataCallback answer;
};

// The local suite before it has checked its dependencies, which it does when the test says. It is made in the
// run, which gives it its journals.
struct StartingSuite : BackendSuite {
  explicit StartingSuite(std::string remoteConfigUrl) : url(std::move(remoteConfigUrl)) {}

  void CheckAndFixDependencies(std::function<void(Dependencies)> onChecked) override {
    checked = std::move(onChecked);
  }
  void SetLogLevel(LogLevel level) override { Local().SetLogLevel(level); }
  SuiteAnalytics& Analytics() override { return Local().Analytics(); }
  SuiteCrashReports& CrashReports() override { return Local().CrashReports(); }
  SuiteMessaging& Messaging() override { return Local().Messaging(); }
  SuiteRemoteConfig& RemoteConfig() override { return Local().RemoteConfig(); }

  // Makes the local suite on first use. An empty local therefore proves that none of the
  // forwarding methods above has been called.
  BackendSuite& Local() {
    if (!local) local = MakeLocalSuite(url);
    return *local;
  }

  std::string url;
  std::shared_ptr<BackendSuite> local;
  std::function<void(Dependencies)> checked;
};

// The downloader of the loading scene, which lives on in every other.
class DownloadsTest : public ServicesTest {
 protected:
  DownloadsTest() {
    Launch();
    downloads = GameResourceDownloads::Instance();
  }

  SuiteWithStorage& AttachStorage() {
    // The shipped bridge is destroyed first, so that the one with storage takes its place.
    FirebaseManager::Instance()->Destroy();
    return Stage::Root("Suite").Add<SuiteWithStorage>();
  }

  DownloadStatus Download(DownloadType type, const std::string& id) {
    return downloads->Download(type, id, Note("done"), Note("failed"));
  }

  Ref<GameResourceDownloads> downloads;
};

TEST_F(DownloadsTest, TheLoadingScenesDownloaderLivesOnAndLeavesASuiteThatHasNotStartedAlone) {
  ASSERT_TRUE(downloads);
  EXPECT_EQ(Stage::SceneName(), "SdkTest");

  LoopbackServer server;
  app.Quit();
  const auto suite = std::make_shared<StartingSuite>(server.Url(service_path::kRemoteConfig));
  Providers::Chosen().backendSuite = suite;
  Launch();
  downloads = GameResourceDownloads::Instance();
  // The request is accepted although the suite has not finished its check; it must not touch the
  // suite before then.
  EXPECT_EQ(Download(Song, "a"), Started);
  app->Wait(1);
  EXPECT_FALSE(suite->local) << "the suite was used before it had started";

  suite->checked(BackendSuite::Dependencies::Available);
  EXPECT_TRUE(server.WaitFor(service_path::kRemoteConfig));
  AwaitReplies();
  // Exactly one fetch: the download that came early does not cause a second.
  EXPECT_EQ(server.Count(service_path::kRemoteConfig), 1);
  EXPECT_TRUE(FirebaseManager::Instance()->IsRemoteConfigValuesReceived());
}

TEST_F(DownloadsTest, NothingArrivesFromTheShippedSuite) {
  EXPECT_EQ(Download(Song, "a"), Started);
  app->Wait(1);
  EXPECT_THAT(calls, IsEmpty());
  // The request leaves no entry behind, although neither callback has been called.
  EXPECT_THAT(downloads->downloadings, IsEmpty());
}

TEST_F(DownloadsTest, ASongIsFetchedOnceAndPlaysWhileAConfigIsFetchedAgain) {
  auto& suite = AttachStorage();
  EXPECT_EQ(Download(Song, "a"), Started);
  // The same type and id is still pending, so no second request goes out and this call's callbacks
  // stay unused. The failed answer then clears the entry, and the next call starts afresh.
  EXPECT_EQ(Download(Song, "a"), InProgress);
  suite.answer(false, "");
  EXPECT_EQ(Download(Song, "a"), Started);
  // Bytes of a real sound, because the song is loaded from its file further down.
  suite.answer(true, Assets::Read(Sounds::Sfx_Tap).value());
  for (int i = 0; i < 2; ++i) {
    // A stored config is asked for again, unlike a stored song, so both rounds send a request.
    EXPECT_EQ(Download(Config, "a"), Started);
    suite.answer(true, "{}");
  }
  EXPECT_THAT(TakeCalls(), ElementsAre("failed", "done", "done", "done"));
  EXPECT_THAT(suite.requests, ElementsAre("music/a.ogg 3072", "music/a.ogg 3072", "config/a.json 1024",
                                          "config/a.json 1024"));
  EXPECT_EQ(Files::Read(app.options.dataFolder / "config/a.json").bytes, "{}");

  Device::SetReachability(Reachability::None);
  // The stored song is found before the network matters, while a config needs the network although
  // a copy is on disk.
  EXPECT_EQ(Download(Song, "a"), AlreadyStored);
  EXPECT_EQ(Download(Config, "a"), NoNetwork);

  // Replace returns something that is true on an error, hence ASSERT_FALSE.
  ASSERT_FALSE(Files::Replace(app.options.dataFolder / "songs/noise.ogg", "not a song"));
  for (const std::string id : {"a", "noise", "absent"}) {
    downloads->StartRoutine(GameResourceDownloads::LoadSong(
        id, [this, id](const std::string&) { calls.push_back(id); }, Note("failed " + id)));
  }
  app->Step(2);
  // The stored song loads, the file that is no sound fails, and the id without a file has called
  // neither callback after two steps.
  EXPECT_THAT(calls, ElementsAre("a", "failed noise"));
}

TEST_F(DownloadsTest, ADownloadThatIsNotSavedStillEnds) {
  auto& suite = AttachStorage();
  // The last argument turns saving off: done is still called, but no song is stored.
  EXPECT_TRUE(downloads->DownloadAsset(Song, "a", 1, Note("done"), Note("failed"), false));
  suite.answer(true, "x");
  EXPECT_FALSE(GameResourceDownloads::IsSongDownloaded("a"));

  // A plain file stands where the folder should be, so the write fails and the answer ends in
  // failed. Both downloads must leave downloadings empty.
  ASSERT_FALSE(Files::Replace(app.options.dataFolder / "songs", "a file in the folder's place"));
  Download(Song, "a");
  suite.answer(true, "x");
  EXPECT_THAT(calls, ElementsAre("done", "failed"));
  EXPECT_THAT(downloads->downloadings, IsEmpty());
}

TEST_F(DownloadsTest, AnIdCannotLeaveItsFolder) {
  auto& suite = AttachStorage();
  // Steps upward, an absolute path and both kinds of separator. Each id is turned down by all
  // three entry points, and no request reaches the suite.
  for (const std::string id : {"../preferences", "/etc/x", "a/b", "a\\b", ".."}) {
    EXPECT_EQ(Download(Config, id), Refused) << id;
    EXPECT_FALSE(downloads->DownloadAsset(Config, id, 1, {}, {}, true)) << id;
    EXPECT_TRUE(GameResourceDownloads::GetLocalPath(Config, id).empty()) << id;
  }
  EXPECT_THAT(suite.requests, IsEmpty());
}

}  // namespace
}  // namespace qm
