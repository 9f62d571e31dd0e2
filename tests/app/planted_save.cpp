/*
 * Makes up a player's save, plants it where an app will look for it, and reduces a save to named
 * numbers so that two can be compared. AnyPlayer and ProgressOf walk the same table of puzzles, so
 * a puzzle added there is both made up and watched. A save has to be planted before the app reads
 * its file.
 */
#include "app/planted_save.h"

#include "foundation/save/data_game_save.h"
#include "foundation/save/save_layer.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "platform/files.h"

namespace qm {
namespace {

// Holds pointers to members, so that one table serves any record. The name begins the puzzle's
// keys in ProgressOf.
struct Puzzle {
  const char* name;
  ChapterSaves DataGameInit::*saves;
  std::vector<int> PlayerInfo::*unlocked;
};

constexpr Puzzle kPuzzles[] = {
    {"blocks", &DataGameInit::dataPlayerBlockSave, &PlayerInfo::listBlockChapterAvailable},
    {"connect", &DataGameInit::dataPlayerConnectSave, &PlayerInfo::listConnectChapterAvailable},
    {"escape", &DataGameInit::dataPlayerEscapeSave, &PlayerInfo::listEscapeChapterAvailable},
    {"one stroke", &DataGameInit::dataPlayerOneStrokeSave, &PlayerInfo::listOneStrokeChapterAvailable}};

}  // namespace

DataGameInit AnyPlayer(Random& random) {
  DataGameInit record;
  record.playerInfo.coin = random.Pick(std::array{0, 1, 20, 50, 100, 101, 350, 1000, 5000, 100'000});
  // One player in five has nothing but coins set.
  if (random.Chance(0.2f)) return record;

  for (const Puzzle& puzzle : kPuzzles) {
    // One to five chapters: with open at 3, chapters 0, 1 and 2 get a level, but only 1 and 2 are
    // listed as unlocked.
    for (int chapter = 0, open = random.Range(1, 6); chapter < open; ++chapter) {
      if (chapter > 0) (record.playerInfo.*puzzle.unlocked).push_back(chapter);
      (record.*puzzle.saves)[chapter] = {chapter, random.Pick(std::array{0, 1, random.Range(0, 50), 49, 50})};
    }
  }
  const int screws = ScrewPuzzle::kLevelCount;
  // Range leaves out the last level, so it stands in the list by itself.
  record.DataScrewPuzle = {random.Pick(std::array{1, 2, 3, 4, random.Range(1, screws), screws})};
  record.DataTicTacToeCampaignSave.currentLevel = random.Range(1, 60);
  record.dataBlockEndlessSave = {random.Range(0, 500), random.Chance(0.7f)};
  record.itemMiniGameSave = {random.Range(0, 3), random.Range(0, 3)};
  record.currentLevelHexaFall = random.Pick(std::array{0, 1, random.Range(0, 200)});
  record.isReviveHexafall = random.Chance(0.3f);
  record.isRemoveAds = random.Chance(0.15f);
  record.isFirstPlay = false;
  return record;
}

std::filesystem::path SaveFileOf(const TestApp& app) {
  return app.options.dataFolder / DataGameSave::DATA_LOCAL_NAME;
}

// Takes the text as it is, so that damaged JSON can be planted too.
void PlantSave(const TestApp& app, std::string text) {
  WriteFile(SaveFileOf(app), Encryption::Encrypt(text));
}
void PlantSave(const TestApp& app, const DataGameInit& record) {
  PlantSave(app, DumpAsciiJson(record::ToJson(record)));
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // Throws, so that no test runs on without the file it planted.
  if (const auto error = Files::Replace(file, bytes)) throw std::system_error(error, file.string());
}

// Only what must not fall in play belongs here, since Monkey::Check throws when a number drops;
// coins are left out for that reason. Check also goes by the ending "level" in these names.
std::map<std::string, int> ProgressOf(const DataGameInit& record) {
  std::map<std::string, int> progress{
      {"screw level", record.DataScrewPuzle ? record.DataScrewPuzle->currentLevel : 0},
      {"campaign level", record.DataTicTacToeCampaignSave.currentLevel},
      {"best score", record.dataBlockEndlessSave.HighestScore},
      {"endless tutorial", record.dataBlockEndlessSave.IsTutorial}};
  for (const int avatar : record.playerInfo.listAvatarAvailable)
    progress[fmt::format("avatar {}", avatar)] = 1;
  for (const Puzzle& puzzle : kPuzzles) {
    for (const int chapter : record.playerInfo.*puzzle.unlocked)
      progress[fmt::format("{} {} open", puzzle.name, chapter)] = 1;
    for (const auto& [chapter, save] : record.*puzzle.saves)
      progress[fmt::format("{} {} level", puzzle.name, chapter)] = save.currentLevel;
  }
  return progress;
}

}  // namespace qm
