#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "foundation/save/data_game_save.h"
#include "foundation/save/data_game_save_v1.h"
#include "foundation/save/save_layer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "support/app_test.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public testing::Test {
 protected:
  void Restart() {
    platform.reset();
    platform.emplace(PlatformOptions{.dataFolder = folder.Path(), .simulated = true});
    DataGameSave::CheckInit();
  }
  void Plant(std::string_view bytes) const { ASSERT_FALSE(Files::Replace(file, bytes)); }
  void RestartWithJson(std::string json) {
    Plant(Encryption::Encrypt(json));
    Restart();
  }
  std::string Bytes() const { return Files::Read(file).bytes; }
  std::string Text() const {
    std::string bytes = Bytes();
    return Encryption::Decrypt(bytes);
  }

  TempFolder folder;
  const fs::path file = folder.Path() / "q4rdatagamesave";
  const fs::path kept = folder.Path() / "q4rdatagamesave.damaged-1";
  std::optional<Platform> platform;
  LogCapture log;
  DataGameInit& data = DataGameSave::data;
};

TEST_F(SaveTest, AFirstStartWritesAPrivateFileInTheStoredFormat) {
  Restart();
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
  EXPECT_NE(Bytes(), Text());
  EXPECT_THAT(Text(),
              testing::StartsWith(
                  R"({"lastLogin":{"dayLogin":10,"monthLogin":3,"yearLogin":2025,"Timeoff":63877204800},)"));
  EXPECT_THAT(
      Text(),
      HasSubstr(
          R"("language":0,"musicVolume":1,"soundVolume":1,"isAllowVibration":true,"AccessToken":null,)"));
  EXPECT_THAT(Text(), HasSubstr(R"("DataScrewPuzle":null,"DataTicTacToeCampaignSave":{"currentLevel":1},)"));
  EXPECT_THAT(Text(),
              HasSubstr(R"("playerInfo":{"name":"Player","avatar":0,"coin":0,"listAvatarAvailable":[0],)"));
  EXPECT_THAT(Text(),
              testing::EndsWith(R"("isFirstPlay":true,"isReviveHexafall":false,"isRemoveAds":false})"));
}

TEST_F(SaveTest, ProgressAndAnyNameSurviveARestart) {
  Restart();
  data.playerInfo.name = "Nguyễn 日本";
  data.AccessToken = "token";
  data.dataPlayerBlockSave = {{0, {0, 7}}, {3, {3, 49}}};
  data.DataScrewPuzle = {12};
  DataGameSave::SaveToLocal();
  const auto saved = record::ToJson(data);
  EXPECT_THAT(Text(), HasSubstr(R"("Nguy\u1ec5n \u65e5\u672c")"));
  EXPECT_THAT(Text(), HasSubstr(R"("3":{"currentChapter":3,"currentLevel":49})"));

  Restart();
  EXPECT_EQ(record::ToJson(data), saved);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(SaveTest, SlowADamagedSaveIsKeptAndThePlayerStartsAfresh) {
  Restart();
  data.playerInfo.coin = 77;
  DataGameSave::SaveToLocal();
  const std::string good = Bytes();

  std::string list = "[1]";
  std::vector<std::string> damaged{Text(), Encryption::Encrypt(list)};
  for (size_t length = 0; length < good.size(); ++length) damaged.push_back(good.substr(0, length));
  Random random(1);
  for (size_t length : {1, 2, 50, 5000}) {
    for (char& byte : damaged.emplace_back(length, ' ')) byte = static_cast<char>(random.Next());
  }

  for (const std::string& bytes : damaged) {
    Plant(bytes);
    log.Clear();
    data.playerInfo.coin = 77;
    DataGameSave::CheckInit();
    ASSERT_EQ(data.playerInfo.coin, 0) << bytes.size();
    ASSERT_EQ(Files::Read(kept).bytes, bytes);
    ASSERT_TRUE(log.Contains("damaged-1"));
    ASSERT_TRUE(ParseJson(Text()));
    ASSERT_TRUE(fs::remove(kept));
  }
}

TEST_F(SaveTest, OnlyTheFaultyMembersTakeTheirFirstTimeValues) {
  RestartWithJson(R"({"playerInfo":null,"itemMiniGameSave":7,"language":9,"musicVolume":0,"future":1,
      "currentLevelHexaFall":-3,"DataScrewPuzle":{"currentLevel":0},"timeAFK":99999999999,
      "dataBlockEndlessSave":{"HighestScore":900},
      "dataPlayerEscapeSave":{"x":{},"1":null,"2":{"currentLevel":-1},"3":{"currentLevel":8},"99":{}}})");
  EXPECT_EQ(data.playerInfo.name, "Player");
  EXPECT_EQ(data.itemMiniGameSave.hintTicTacToe, 3);
  EXPECT_EQ(data.language, LanguageSupport::English);
  EXPECT_EQ(data.currentLevelHexaFall, 0);
  EXPECT_EQ(data.DataScrewPuzle->currentLevel, 1);
  EXPECT_EQ(data.timeAFK, 0);
  EXPECT_EQ(data.musicVolume, 0);
  EXPECT_EQ(data.dataBlockEndlessSave.HighestScore, 900);
  EXPECT_EQ(record::ToJson(data.dataPlayerEscapeSave).dump(),
            R"({"2":{"currentChapter":2,"currentLevel":0},"3":{"currentChapter":3,"currentLevel":8}})");

  RestartWithJson(R"({"playerInfo":{"avatar":400,"coin":55,"listAvatarAvailable":[2,400,"x"],
      "listBlockChapterAvailable":null}})");
  EXPECT_EQ(data.playerInfo.avatar, 0);
  EXPECT_EQ(data.playerInfo.coin, 55);
  EXPECT_THAT(data.playerInfo.listAvatarAvailable, ElementsAre(2, 0));
  EXPECT_THAT(data.playerInfo.listBlockChapterAvailable, ElementsAre(0));

  RestartWithJson(R"({"playerInfo":{"avatar":5}})");
  EXPECT_THAT(data.playerInfo.listAvatarAvailable, ElementsAre(0, 5));
  EXPECT_FALSE(fs::exists(kept));
}

TEST_F(SaveTest, AFullOrReadOnlyDiskIsLoggedAndLeavesTheOldSave) {
  Restart();
  const std::string old = Bytes();
  data.playerInfo.coin = 5;

  // A limit on file size fails a write part way, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  DataGameSave::SaveToLocal();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  // Permissions do not bind the superuser, who has to be someone else for a moment.
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  fs::permissions(folder.Path(), fs::perms(0555));
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  DataGameSave::SaveToLocal();
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(folder.Path(), fs::perms(0700));

  EXPECT_EQ(log.Count(LogLevel::Error, "Error saving data"), 2);
  EXPECT_EQ(Bytes(), old);
  DataGameSave::SaveToLocal();
  Restart();
  EXPECT_EQ(data.playerInfo.coin, 5);
}

TEST_F(SaveTest, ASaveThatTheSystemCannotReadIsNeverReplaced) {
  // A link to itself and a link to nowhere are unreadable even for the superuser.
  for (const fs::path& target : {file, folder.Path() / "unmounted/save"}) {
    fs::create_symlink(target, file);
    EXPECT_THROW(Restart(), std::system_error) << target;
    DataGameSave::SaveToLocal();
    EXPECT_TRUE(fs::is_symlink(file)) << target;
    fs::remove(file);
  }
}

TEST_F(SaveTest, WithoutASaveMethodTheFileIsLeftAlone) {
  Restart();
  const std::string old = Bytes();
  SaveManager::saveMethod = nullptr;
  data.playerInfo.coin = 5;
  DataGameSave::SaveToLocal();
  DataGameSave::Clear();
  EXPECT_EQ(log.Count(LogLevel::Error, "Current platform is not added"), 2);
  EXPECT_THROW(DataGameSave::CheckInit(), std::system_error);
  EXPECT_EQ(Bytes(), old);
}

TEST_F(SaveTest, ARecordTravelsAsText) {
  std::string text;
  Q4RDataGameSaveControllers::SaveString(
      ChapterSave{2, 9}, [&](SaveResult, const std::string& saved) { text = saved; }, true);
  const auto levelIn = [](std::string_view saved, bool encrypted) {
    int level = 0;
    const auto take = [&](std::optional<ChapterSave> save, SaveResult result, const std::string&) {
      level = result == SaveResult::Success ? save->currentLevel : -1;
    };
    Q4RDataGameSaveControllers::LoadString<ChapterSave>(saved, take, encrypted);
    return level;
  };
  EXPECT_EQ(levelIn(text, true), 9);
  EXPECT_EQ(levelIn(text, false), -1);
  EXPECT_EQ(levelIn("?", true), -1);
}

TEST_F(SaveTest, TheEarlierStoreKeepsItsTokenUntilCleared) {
  Restart();
  DataGameSaveV1::CheckInit();
  const std::string token = DataGameSaveV1::data.token;
  EXPECT_EQ(token.size(), 20u);
  Restart();
  DataGameSaveV1::CheckInit();
  EXPECT_EQ(DataGameSaveV1::data.token, token);
  DataGameSaveV1::Clear();
  EXPECT_NE(DataGameSaveV1::data.token, token);
}

}  // namespace
}  // namespace qm
