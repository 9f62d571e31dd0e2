// Damaged files and replies, each followed by a little play in the scene that uses them.
#include "app/monkey.h"
#include "app/mutations.h"
#include "app/planted_save.h"
#include "app/rounds.h"
#include "app/way_home.h"
#include "foundation/cipher/level_pack.h"
#include "foundation/foundation.h"
#include "foundation/save/save_layer.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/protected_store.h"
#include "services/backend/network_manager.h"
#include "services/local_assets.h"
#include "services/service_routes.h"
#include "support/analytics.h"
#include "support/minigame_test.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 60;

std::string Shipped(const fs::path& asset) { return Files::Read(Assets::ShippedFolder() / asset).bytes; }

std::string AnyScene(Random& random) {
  // Range leaves its upper bound out, so id can be as high as kMinigameCount, and that one extra
  // number stands for Home.
  const int id = random.Range(0, kMinigameCount + 1);
  return std::string(id == kMinigameCount ? NameOf(SceneName::Home) : NameOf(static_cast<SceneGamePlay>(id)));
}

class FuzzTest : public testing::Test {
 protected:
  // Each round has an app of its own, and says what it was fed when it fails.
  void Fuzz(int rounds, const std::function<void(TestApp&, Random&)>& round) {
    PlayRounds(rounds, [&](Random& random) {
      // Declared before the app, so it is destroyed after it and still catches what the app logs
      // while closing.
      const LogCapture log;
      TestApp app;
      fed.clear();
      try {
        round(app, random);
      } catch (const std::exception& error) {
        // Adds the recorded input to the message, cut to 3000 characters, so that a failed round
        // can be understood from its output.
        throw std::runtime_error(fmt::format("{}\nafter {:.3000}", error.what(), Log::Render(fed, false)));
      }
    });
  }

  // Hands the bytes back, so a call can wrap an argument on its way into a file.
  std::string Fed(std::string_view name, std::string bytes) {
    fed += fmt::format("{}: {} ", name, bytes);
    return bytes;
  }

  void PlayAndGoHome(TestApp& app, Random& random, const std::string& scene) {
    Monkey(app, random, scene, tally).Play(kEvents);
    GoHome(*app);
  }

  std::string fed;
  // Shared by the monkeys of all rounds in a test.
  Monkey::Tally tally;
};

TEST_F(FuzzTest, ADamagedSaveIsRepairedOrKeptAside) {
  Fuzz(10, [this](TestApp& app, Random& random) {
    const std::string sound = DumpAsciiJson(record::ToJson(AnyPlayer(random)));
    std::string text = sound;
    // One to three mutations, each on top of the one before.
    for (int i = random.Range(1, 4); i > 0; --i) text = MutateText(text, random);
    // In about one round of ten the save is planted whole and the bytes of its file are damaged
    // afterwards. In the others the text is damaged before planting, so the file is written
    // properly around broken contents.
    const bool scrambleToo = random.Chance(0.1f);
    PlantSave(app, Fed("save", scrambleToo ? sound : text));
    if (scrambleToo) WriteFile(SaveFileOf(app), MutateBytes(Files::Read(SaveFileOf(app)).bytes, random));
    // Read back before play, because the copy set aside must match the damaged file byte for byte.
    const std::string planted = Files::Read(SaveFileOf(app)).bytes;

    PlayAndGoHome(app, random, AnyScene(random));
    const FileRead aside = Files::Read(SaveFileOf(app).string() + ".damaged-1");
    if (aside.Ok()) {
      EXPECT_EQ(aside.bytes, planted);
    }
    // Damaged text can still be valid JSON and load, so a copy is demanded only when it no longer
    // parses. Damage to the file's bytes tells nothing about the text, so that case is left out.
    if (!scrambleToo && !ParseJson(BinarySerializationUtility::GetString(text))) {
      EXPECT_TRUE(aside.Ok());
    }
  });
}

// The preferences, the protected store, the analytics store, the journals: whatever a run leaves behind.
TEST_F(FuzzTest, DamageToTheOtherFilesCostsNoProgress) {
  Fuzz(4, [this](TestApp& app, Random& random) {
    Json preferences{{"key_rate_count", 14},
                     {"key_next_rate", 10},
                     {"key_first_rate", 1},
                     {"key_count_click_later", 1},
                     {"google_count_rate", 1}};
    const auto game = static_cast<SceneGamePlay>(random.Range(0, kMinigameCount));
    preferences[GameConstant::InterstitialCounterKey(game)] = 4;
    const fs::path& folder = app.options.dataFolder;
    WriteFile(folder / "preferences.json", DumpJson(preferences));
    PlantSave(app, AnyPlayer(random));
    Monkey monkey(app, random, std::string(NameOf(game)), tally);
    AwaitAnalytics(app);
    monkey.Play(kEvents / 2);
    // Gives the protected store an entry, so there is a key to seal with below and contents to
    // lose.
    ProtectedStore::Set("token", "secret");
    const auto progress = ProgressOf(DataGameSave::data);
    app.Quit();

    // Sealed with the store's own key, so the file opens and the damage reaches whatever reads the
    // JSON inside.
    if (random.Chance(0.5f)) {
      const std::string secrets = Fed("secrets", MutateText(R"({"token":"secret"})", random));
      WriteFile(folder / "protected.dat", Crypto::Seal(secrets, Files::Read(folder / "protected.key").bytes));
    }
    // The paths are gathered before anything is written. The set also sorts them, so which file
    // gets which random draw does not hang on the order of the directory.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // The save stays whole, since the progress in it is what must survive.
      if (entry.is_regular_file() && entry != SaveFileOf(app)) files.insert(entry);
    }
    for (const fs::path& file : files) {
      if (random.Chance(0.3f)) continue;
      const std::string damaged = MutateText(Files::Read(file).bytes, random);
      // Journals are damaged as well but not recorded, which leaves the space in the message to
      // the other files.
      WriteFile(file, file.extension() == ".jsonl" ? damaged : Fed(file.filename().string(), damaged));
    }

    monkey.Restart();
    // The restart may add progress but must not lose any.
    EXPECT_THAT(ProgressOf(DataGameSave::data), testing::IsSupersetOf(progress));
    AwaitAnalytics(app);
    // The old token may be lost, so its value is not checked; the store just has to answer and
    // then take a new one.
    ProtectedStore::Get("token");
    EXPECT_TRUE(ProtectedStore::Set("token", "new"));
    EXPECT_EQ(ProtectedStore::Get("token"), "new");
    monkey.Play(2 * kEvents);
    GoHome(*app);
  });
}

// A sound setting may still be a silly one, such as an intro of a year, so no way home is asked for.
TEST_F(FuzzTest, ADamagedSettingStopsTheStartOrDoesNoHarm) {
  std::vector<std::string> assets;
  for (const auto& entry : fs::recursive_directory_iterator(Assets::ShippedFolder())) {
    if (entry.path().extension() == ".json")
      assets.push_back(entry.path().lexically_relative(Assets::ShippedFolder()));
  }
  // Sorted, so a random pick does not depend on the order of the directory.
  std::ranges::sort(assets);
  Fuzz(20, [&](TestApp& app, Random& random) {
    const std::string asset = random.Pick(assets);
    app.OverrideAsset(asset, Fed(asset, MutateText(Shipped(asset), random)));
    std::string scene = AnyScene(random);
    // The first letter is left off so that both spellings, with a capital and without, match. A
    // setting is of use here only if the scene that reads it is played.
    if (asset.find("ndless") != std::string::npos) scene = NameOf(SceneGamePlay::BlockEndless);
    if (asset.find("ictactoe") != std::string::npos || asset.find("TicTacToe") != std::string::npos)
      scene = NameOf(SceneGamePlay::TicTacToe);
    // When the damaged asset is the starting save itself, no player is planted, whose save could
    // take its place.
    if (asset.find("DataGameSave") == std::string::npos) PlantSave(app, AnyPlayer(random));
    try {
      app.Start(scene).Step();
    } catch (const AssetError& error) {
      // A refusal to start is fine if it names a JSON file. Any other exception goes on to Fuzz()
      // and fails the round.
      EXPECT_THAT(error.what(), testing::HasSubstr(".json"));
      return;
    }
    Monkey(app, random, scene, tally).Play(kEvents);
  });
}

// Cut to its first two levels, so that the damage lies where the play is.
std::string ShortPack(const std::string& name) {
  const std::string plain = LevelPack::Decode(Shipped(name));
  auto json = ParseOrderedJson(plain);
  // A pack that is not JSON has one level to a line. Both branches need at least two levels to be
  // there.
  if (!json) {
    const auto lines = LevelPack::Lines(plain);
    return lines[0] + '\n' + lines[1] + '\n';
  }
  // Each list or object at the top is cut to its first two elements; plain values stay as they
  // are.
  for (OrderedJson& member : *json) {
    if (member.is_structured()) member.erase(std::next(member.begin(), 2), member.end());
  }
  return DumpJson(*json);
}

TEST_F(FuzzTest, ADamagedPackLeavesAWayHome) {
  static constexpr std::pair<const char*, SceneGamePlay> kPuzzles[] = {
      {"blocks", SceneGamePlay::Block},
      {"flow", SceneGamePlay::Connect},
      {"escape", SceneGamePlay::Escape},
      {"onestroke", SceneGamePlay::OneStroke}};
  Fuzz(12, [this](TestApp& app, Random& random) {
    const auto [name, game] = random.Pick(kPuzzles);
    // Any of the packs 0 to 4 is taken, but it is put in place of pack 0, the one the planted
    // player opens.
    const std::string plain = ShortPack(fmt::format("leveldata/{}_{}.txt", name, random.Range(0, 5)));
    // Mostly the text is damaged and then encoded, so decoding succeeds and the parser meets the
    // damage. In one round of ten the encoded bytes are damaged, which tries the decoding itself.
    app.OverrideAsset(fmt::format("leveldata/{}_0.txt", name),
                      random.Chance(0.1f) ? Fed("pack", MutateBytes(LevelPack::Encode(plain), random))
                                          : LevelPack::Encode(Fed(name, MutateText(plain, random))));
    DataGameInit record;
    record.playerInfo.coin = 250;
    // The random number is 0 or 1, which stays within the two levels that ShortPack() keeps.
    const ChapterSaves saves{{0, {0, random.Range(0, 2)}}};
    record.dataPlayerBlockSave = record.dataPlayerConnectSave = record.dataPlayerEscapeSave =
        record.dataPlayerOneStrokeSave = saves;
    PlantSave(app, record);

    Monkey monkey(app, random, std::string(NameOf(game)), tally);
    // Two seconds in steps of a tenth, to let the menu with its cells come up before the first
    // cell is tapped.
    app->Step(20, 0.1f);
    app->Tap(Stage::FindFirst<MenuMinigameCell>());
    monkey.Play(kEvents);
    GoHome(*app);
  });
}

TEST_F(FuzzTest, ADamagedScrewLevelLeavesAWayHome) {
  Fuzz(8, [this](TestApp& app, Random& random) {
    DataGameInit record;
    // In four rounds of ten one of the levels 1 to 3, otherwise any level up to the last.
    const int level = random.Range(1, random.Chance(0.4f) ? 4 : ScrewPuzzle::kLevelCount + 1);
    record.DataScrewPuzle = {level};
    record.playerInfo.coin = 5000;
    PlantSave(app, record);

    // A line is a head and a JSON body.
    std::vector<std::string> lines = LevelPack::Lines(Shipped(ScrewPuzzle::LevelPath(level)));
    for (int i = random.Range(1, 5); i > 0; --i) {
      std::string& line = lines[random.Range(0, static_cast<int>(lines.size()))];
      // Without a brace find() gives npos, and the minimum turns that into the line's length: all
      // head and an empty body.
      const size_t body = std::min(line.find('{'), line.size());
      // In three cases of ten the whole line goes, replaced evenly by an empty line or by a copy
      // of some line of the level. Otherwise the head stays and the body is mutated.
      line = random.Chance(0.3f) ? random.Pick(lines).substr(0, random.Chance(0.5f) ? 0 : std::string::npos)
                                 : line.substr(0, body) + MutateText(line.substr(body), random);
      Fed(fmt::format("level {}", level), line);
    }
    app.OverrideAsset(ScrewPuzzle::LevelPath(level), fmt::format("{}", fmt::join(lines, "\n")));
    PlayAndGoHome(app, random, std::string(NameOf(SceneGamePlay::ScrewPuzzle)));
  });
}

TEST_F(FuzzTest, NoServerReplyDoesHarmNowOrAtTheNextStart) {
  using namespace service_path;
  const std::pair<std::string_view, std::string> replies[] = {
      {kCheckPlayer, R"({"id":"player-1","playerName":"Ada","accessToken":"token-1"})"},
      {kGameVersion, R"({"version":"2.10.3","forceUpdate":true})"},
      {kUpdateGameVersion, "1.0.0"},
      {kUpdateOsVersion, "Linux 6"},
      {kAbGateway, R"({"RunningAbTesting":"a","Configs":[{"Name":"n","Value":"5","AbTesting":true}]})"},
      {kRemoteConfig, Shipped("Config/remote_config.json")},
      {kCountry, "DE"},
      {kProbe, "OK"},
      {"/session-log", "OK"},
      {"/retention-log", "OK"}};
  LoopbackServer server;
  Fuzz(4, [&](TestApp& app, Random& random) {
    for (const auto& [path, body] : replies) {
      // Most replies keep status 200, so that their damaged bodies are read and not turned away
      // for the status.
      const int status = random.Chance(0.85f) ? 200 : random.Pick(std::array{204, 302, 401, 404, 500});
      server.SetReply(path, {status, Fed(path, MutateText(MutateText(body, random), random))});
    }
    // The server serves all rounds, so requests of the last round must not satisfy the WaitFor()
    // calls below.
    server.ClearReceived();
    WriteLocalAssets(app.options.assetsFolder, server.Url());
    PlantSave(app, AnyPlayer(random));
    const auto awaitReplies = [&app] {
      // This step lets waiting requests go out; without it, Pending() could be 0 before they have
      // begun.
      app->Step();
      EXPECT_TRUE(StepUntil(app, [] { return Http::Pending() == 0; }));
      app->Step(2);
    };

    Monkey monkey(app, random, random.Chance(0.4f) ? "TicTacToe" : AnyScene(random), tally);
    AwaitAnalytics(app);
    NetworkManager::Instance()->CheckCreatePlayerData();
    NetworkManager::Instance()->CheckGameVersion({});
    for (int version = 0; version < 2; ++version) {
      awaitReplies();
      NetworkManager::Instance()->UpdateVersion();
    }
    awaitReplies();
    // Without these requests the damaged replies would never have been read, and the round would
    // prove nothing.
    EXPECT_TRUE(server.WaitFor(kRemoteConfig) && server.WaitFor(kCheckPlayer) && server.WaitFor(kAbGateway));
    monkey.Play(kEvents);
    // What the replies left on disk is now read by a fresh start.
    monkey.Restart();
    monkey.Play(kEvents);
    GoHome(*app);
  });
}

}  // namespace
}  // namespace qm
