/*
 * Checks that the player's save keeps its stored format, survives restarts and is never lost
 * silently. A restart creates a new platform on the same temporary folder and loads the save into
 * the shared static record. Tests plant raw or scrambled bytes in the save file, restart, and
 * compare the record, the rewritten file, the preserved copy and the log. Damaged content is
 * copied aside and replaced, whereas a file that cannot be read at all stays in place and loading
 * throws. The process-wide limits and identity changed by the disk test must be put back before it
 * ends.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/assets.h"
#include "foundation/core/log.h"
#include "foundation/save/data_game_save.h"
#include "foundation/save/data_game_save_v1.h"
#include "foundation/save/save_layer.h"
#include "platform/clock.h"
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
  // Writes the bytes directly, without the save code, so a test can place content that the game
  // would not write. Replace returns an error, which is false on success.
  void Plant(std::string_view bytes) const { ASSERT_FALSE(Files::Replace(file, bytes)); }
  void RestartWithJson(std::string json) {
    Plant(Encryption::Encrypt(json));
    Restart();
  }
  // These are the bytes as stored, whereas Text gives them unscrambled.
  std::string Bytes() const { return Files::Read(file).bytes; }
  std::string Text() const {
    std::string bytes = Bytes();
    return Encryption::Decrypt(bytes);
  }

  // The folder is declared first because the paths below are built from it. Members are destroyed
  // in reverse order, so the platform also closes before the folder goes.
  TempFolder folder;
  const fs::path file = folder.Path() / "q4rdatagamesave";
  const fs::path kept = folder.Path() / "q4rdatagamesave.damaged-1";
  std::optional<Platform> platform;
  LogCapture log;
  // A reference to the static record, so a change made here is what the next SaveToLocal writes.
  DataGameInit& data = DataGameSave::data;
};

TEST_F(SaveTest, AFirstStartWritesAPrivateFileInTheStoredFormat) {
  Restart();
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
  EXPECT_NE(Bytes(), Text());
  // The opening and closing members are pinned as well as their values, so a change of order fails
  // too. Timeoff counts seconds from the start of year 1 to noon on the given day: 739319.5 *
  // 86400 = 63877204800.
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

// The file that the game writes for one known record, byte for byte, kept beside the tests with its text
// unscrambled. Should either ever need to change, every player's save would stop loading.
TEST_F(SaveTest, AKnownRecordHasExactlyTheStoredBytesAndLoadsBackFromThem) {
  const fs::path fixtures = Assets::ShippedFolder() / "../tests/foundation/saves";
  const std::string stored = Files::Read(fixtures / "known_record").bytes;
  const std::string text = Files::Read(fixtures / "known_record.json").bytes;
  // Stops here if the fixture could not be found, before an empty text is planted as a save.
  ASSERT_FALSE(stored.empty());

  DataGameInit known;
  // The stamps equal the simulated clock's time, because SaveToLocal writes the current time over
  // them and any other value would not match the fixture.
  known.lastLogin = {10, 3, 2025, 63877204800};
  known.lastLoginStr = "2025-03-10T12:00:00.000+00:00";
  known.musicVolume = 0;
  known.AccessToken = "t0ken";
  known.dataPlayerBlockSave = {{0, {0, 7}}, {3, {3, 12}}};
  known.DataScrewPuzle = {12};
  known.itemMiniGameSave = {3, 1};
  known.playerInfo.name = "Zoë";
  known.playerInfo.coin = 1250;
  known.playerInfo.listBlockChapterAvailable = {0, 3};

  // The restart comes before the assignment, since loading overwrites the record.
  Restart();
  data = known;
  DataGameSave::SaveToLocal();
  EXPECT_EQ(Bytes(), stored);
  // The text fixture ends with a line feed that the stored record lacks.
  EXPECT_EQ(Text() + "\n", text);

  Plant(stored);
  // Emptying the record first shows that its later content comes from the file.
  data = {};
  Restart();
  EXPECT_EQ(record::ToJson(data), record::ToJson(known));
  // An empty log shows that the record loaded without a repair.
  EXPECT_EQ(log.Text(), "");
}

TEST_F(SaveTest, TheLastSaveAndTheLogAreStampedInLocalTime) {
  Restart();
  // Ninety minutes behind noon is 10:30, and Timeoff drops by the same 5400 seconds because it
  // counts local time.
  Clock::SetUtcOffset(std::chrono::minutes(-90));
  DataGameSave::SaveToLocal();
  EXPECT_EQ(data.lastLoginStr, "2025-03-10T10:30:00.000-01:30");
  EXPECT_EQ(data.lastLogin.Timeoff, 63877204800 - 90 * 60);
  EXPECT_EQ(Q4RLog::Format(Q4RLog::TAGW, "saved"),
            "2025-03-10T10:30:00.000-01:30 - <color=#00FF00>Q4RLogI</color>: saved");
}

TEST_F(SaveTest, ProgressAndAnyNameSurviveARestart) {
  Restart();
  data.playerInfo.name = "Nguyễn 日本";
  data.AccessToken = "token";
  data.dataPlayerBlockSave = {{0, {0, 7}}, {3, {3, 49}}};
  data.DataScrewPuzle = {12};
  DataGameSave::SaveToLocal();
  // Taken after saving, because SaveToLocal itself stamps the record.
  const auto saved = record::ToJson(data);
  // Letters outside ASCII are stored as escapes, so the file stays plain ASCII whatever the name.
  // Chapter numbers become text keys.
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
  // The first case is a valid record left unscrambled, the second is scrambled JSON whose root is
  // a list and not an object.
  std::vector<std::string> damaged{Text(), Encryption::Encrypt(list)};
  // Cuts the good save at each length from 0 to one byte short, so an empty file counts as damaged
  // as well.
  for (size_t length = 0; length < good.size(); ++length) damaged.push_back(good.substr(0, length));
  // The fixed seed makes the random cases repeat from run to run.
  Random random(1);
  for (size_t length : {1, 2, 50, 5000}) {
    for (char& byte : damaged.emplace_back(length, ' ')) byte = static_cast<char>(random.Next());
  }

  for (const std::string& bytes : damaged) {
    Plant(bytes);
    log.Clear();
    // Without this, the zero expected below could be left over from the previous round.
    data.playerInfo.coin = 77;
    DataGameSave::CheckInit();
    ASSERT_EQ(data.playerInfo.coin, 0) << bytes.size();
    // The copy must hold the damaged bytes exactly, so that nothing is lost by starting afresh.
    ASSERT_EQ(Files::Read(kept).bytes, bytes);
    ASSERT_TRUE(log.Contains("damaged-1"));
    ASSERT_TRUE(ParseJson(Text()));
    // Removing the copy frees its number, so the next round is again kept as damaged-1.
    ASSERT_TRUE(fs::remove(kept));
  }
}

TEST_F(SaveTest, MembersOfTheWrongKindAreKeptInACopyAndEverythingElseStays) {
  // Two members have the wrong kind: a list where an object is expected, and a coin count written
  // as text. Their neighbours are valid and must be kept, including those inside the same
  // playerInfo.
  std::string planted = R"({"musicVolume":0,"dataPlayerBlockSave":[{"currentChapter":0,"currentLevel":4}],)"
                        R"("dataPlayerConnectSave":{"1":{"currentChapter":1,"currentLevel":6}},)"
                        R"("playerInfo":{"name":"Ana","coin":"1250","listConnectChapterAvailable":[0,1]}})";
  RestartWithJson(planted);
  EXPECT_EQ(Files::Read(kept).bytes, Encryption::Encrypt(planted));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "playerInfo.coin is not a whole number"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "dataPlayerBlockSave is not an object"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as q4rdatagamesave.damaged-1"));

  // The file is replaced at once by what could be read.
  const Json now = Json::parse(Text());
  EXPECT_EQ(now.at("musicVolume"), 0);
  EXPECT_EQ(now.at("dataPlayerConnectSave").dump(), R"({"1":{"currentChapter":1,"currentLevel":6}})");
  EXPECT_EQ(now.at("playerInfo").at("name"), "Ana");
  EXPECT_EQ(now.at("playerInfo").at("listConnectChapterAvailable"), Json({0, 1}));
  EXPECT_EQ(now.at("playerInfo").at("coin"), 0);
  EXPECT_EQ(now.at("dataPlayerBlockSave"), Json::object());

  // The second start reads the repaired file, so it must neither log a fault nor make another
  // copy.
  log.Clear();
  Restart();
  EXPECT_EQ(data.playerInfo.name, "Ana");
  EXPECT_FALSE(fs::exists(folder.Path() / "q4rdatagamesave.damaged-2"));
  EXPECT_EQ(log.Text(), "");
}

TEST_F(SaveTest, OnlyTheFaultyMembersTakeTheirFirstTimeValues) {
  // Mixes wrong kinds, values out of range and an unknown member. For example, language 9 becomes
  // English, level 0 of the screw puzzle becomes 1, and 99999999999, which does not fit in 32
  // bits, becomes 0.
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
  // Entries with a key that is not a number, a null value or chapter 99 are dropped. Entry 2 stays
  // with its level raised from -1 to 0, and the chapter missing inside each kept entry is taken
  // from its key.
  EXPECT_EQ(record::ToJson(data.dataPlayerEscapeSave).dump(),
            R"({"2":{"currentChapter":2,"currentLevel":0},"3":{"currentChapter":3,"currentLevel":8}})");

  RestartWithJson(R"({"playerInfo":{"avatar":400,"coin":55,"listAvatarAvailable":[2,400,"x"],
      "listBlockChapterAvailable":null}})");
  EXPECT_EQ(data.playerInfo.avatar, 0);
  EXPECT_EQ(data.playerInfo.coin, 55);
  // The unusable entries go and 2 stays. The avatar in use, now 0, is then added, because the list
  // must contain it.
  EXPECT_THAT(data.playerInfo.listAvatarAvailable, ElementsAre(2, 0));
  EXPECT_THAT(data.playerInfo.listBlockChapterAvailable, ElementsAre(0));

  RestartWithJson(R"({"playerInfo":{"avatar":5}})");
  // Here the avatar itself is valid, so it is added to the default list.
  EXPECT_THAT(data.playerInfo.listAvatarAvailable, ElementsAre(0, 5));
  // So is a record that had to be repaired.
  EXPECT_TRUE(fs::exists(folder.Path() / "q4rdatagamesave.damaged-3"));
}

TEST_F(SaveTest, AFullOrReadOnlyDiskIsLoggedAndLeavesTheOldSave) {
  Restart();
  const std::string old = Bytes();
  data.playerInfo.coin = 5;

  // A limit on file size fails a write part way, as a full disk does.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The soft limit alone is lowered. The hard one stays as it was, because an ordinary process
  // could not raise it again.
  const rlimit tight{100, usual.rlim_max};
  // By default this signal would end the process. When it is ignored, the write returns an error
  // that the save code can handle.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  DataGameSave::SaveToLocal();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  // Permissions do not bind the superuser, who has to be someone else for a moment.
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  fs::permissions(folder.Path(), fs::perms(0555));
  // An ordinary user switches to the same identity, which changes nothing. The folder was locked
  // first, while its owner could still do so.
  ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  DataGameSave::SaveToLocal();
  // The identity has to return before the permissions can be opened again.
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(folder.Path(), fs::perms(0700));

  EXPECT_EQ(log.Count(LogLevel::Error, "Error saving data"), 2);
  EXPECT_EQ(Bytes(), old);
  // Once the disk is usable, the coins still held in memory are saved by an ordinary call.
  DataGameSave::SaveToLocal();
  Restart();
  EXPECT_EQ(data.playerInfo.coin, 5);
}

TEST_F(SaveTest, ASaveThatTheSystemCannotReadIsNeverReplaced) {
  // A link to itself and a link to nowhere are unreadable even for the superuser.
  for (const fs::path& target : {file, folder.Path() / "unmounted/save"}) {
    fs::create_symlink(target, file);
    // Starting afresh here could overwrite a save that is merely out of reach for now, so loading
    // throws instead.
    EXPECT_THROW(Restart(), std::system_error) << target;
    // Saving after the failed load must leave the link in place as well.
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
  // One error comes from saving and one from clearing.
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
      // The record is read only on success. A failure gives -1, and 0 would mean that the callback
      // never ran.
      level = result == SaveResult::Success ? save->currentLevel : -1;
    };
    Q4RDataGameSaveControllers::LoadString<ChapterSave>(saved, take, encrypted);
    return level;
  };
  EXPECT_EQ(levelIn(text, true), 9);
  // Scrambled text read as plain text must be reported as a failure.
  EXPECT_EQ(levelIn(text, false), -1);
  EXPECT_EQ(levelIn("?", true), -1);
}

TEST_F(SaveTest, TheEarlierStoreKeepsItsTokenUntilCleared) {
  Restart();
  DataGameSaveV1::CheckInit();
  // Copied, because the record it comes from is loaded again below.
  const std::string token = DataGameSaveV1::data.token;
  EXPECT_EQ(token.size(), 20u);
  Restart();
  DataGameSaveV1::CheckInit();
  EXPECT_EQ(DataGameSaveV1::data.token, token);
  DataGameSaveV1::Clear();
  // Clearing also creates a new token at once.
  EXPECT_NE(DataGameSaveV1::data.token, token);
}

}  // namespace
}  // namespace qm
