/*
 * Checks the connect levels as data: how many coverings their ends allow, whether the shipped
 * chapters keep their promises, and what happens to faulty packs. CountCoverings and the solver
 * work independently on the same ends, so a shipped level must have one covering and the solver
 * must arrive at it. The pack test replaces the assets folder and resets the per-run state at its
 * end.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "games/connect/flow_level_manager.h"
#include "levels/common/pack_file.h"
#include "levels/connect/coverings.h"
#include "levels/connect/generator.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "support/temp_folder.h"

namespace qm::connect {
namespace {

constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

TEST(Coverings, TellsOneFromSeveralAndFromNone) {
  EXPECT_EQ(CountCoverings(Graph::fromString("0|3,0&3&6|1&4&7|2&5&8"), kNoLimit).count, 1);
  // The ends alone count, not the path in the line. From 0 to 8 there are two: the one written
  // here and its mirror image, which sets out by 1.
  EXPECT_EQ(CountCoverings(Graph::fromString("0|3,0&3&6&7&4&1&2&5&8"), kNoLimit).count, 2);
  EXPECT_EQ(CountCoverings(Graph::fromString("0|3,0&1&2|6&7&8"), kNoLimit).count, 0);
}

TEST(ShippedLevels, EachHasOneCoveringAndTheSolverFindsItFromTheEndsAlone) {
  // Shared by all chapters, so a level may not return in a later one either.
  std::set<std::vector<int>> seen;
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    const auto levels = FlowLevelManager::loadData(chapter);
    ASSERT_EQ(levels.size(), kLevelsPerChapter);
    for (const Graph& level : levels) {
      SCOPED_TRACE(Graph::toString(level));
      EXPECT_EQ(level.side(), 5 + chapter);
      EXPECT_LE(level.answer.size(), level.side() + 3);
      EXPECT_TRUE(level.isSuccess(level.answer));
      EXPECT_TRUE(seen.insert(LevelKey(level)).second);
      EXPECT_TRUE(CountCoverings(level, kNoLimit).IsUnique());

      std::vector<std::string> ends;
      for (const Graph::Path& path : level.answer) {
        EXPECT_GE(path.size(), 3);
        EXPECT_FALSE(RunsBesideItself(level, path));
        ends.insert(ends.end(), {level[path.front()].name, level[path.back()].name});
      }
      // Starts from an empty square that knows nothing of the stored answer except the ends,
      // listed pair by pair.
      Graph solved = Graph::buildRect(level.side());
      ASSERT_TRUE(solved.getAnswer(ends));
      EXPECT_EQ(LevelKey(solved), LevelKey(level));
    }
  }
}

TEST(ShippedLevels, AreWhatTheGeneratorMakes) {
  const auto shipped = FlowLevelManager::loadData(2), made = GenerateChapter(2);
  // Compares the levels in order as text; a different number of levels fails as well.
  EXPECT_TRUE(std::ranges::equal(shipped, made, {}, Graph::toString, Graph::toString));
}

TEST(Packs, AFaultyOneIsALoggedErrorAndAChapterOfNoLevels) {
  const TempFolder assets;
  // Windows line ends and the blank line between the levels are accepted. Index 999 lies past the
  // end and gives the last level.
  levels::WritePack(assets.Path(), "leveldata/flow_10", "0|2,0&1|2&3\r\n\r\n0|2,0&2|1&3\r\n");
  // One bad line spoils the whole pack, although its first level is sound.
  levels::WritePack(assets.Path(), "leveldata/flow_11", "0|2,0&1|2&3\n1|2,0&2|1&3");
  levels::WritePack(assets.Path(), "leveldata/flow_12", "0|2,0&1|2&4");
  levels::WriteAsset(assets.Path(), "leveldata/flow_13.txt", "not a pack");
  // A pack that holds no level at all is an error too.
  levels::WritePack(assets.Path(), "leveldata/flow_14", "\n");
  Assets::SetOverrideFolder(assets.Path());

  EXPECT_EQ(FlowLevelManager::GetSectionCount(10), 2);
  EXPECT_EQ(Graph::toString(FlowLevelManager::getLevel(10, 999).value()), "0|2,0&2|1&3");
  for (const int chapter : {11, 12, 13, 14, 15}) {
    const LogCapture log;
    EXPECT_EQ(FlowLevelManager::GetSectionCount(chapter), 0);
    EXPECT_FALSE(FlowLevelManager::getLevel(chapter, 0));
    EXPECT_EQ(log.Count(LogLevel::Error, FlowLevelManager::PackName(chapter)), 1) << chapter;
  }
  PerRun::ResetAll();
}

}  // namespace
}  // namespace qm::connect
