/*
 * Holds the shipped level packs to their design: solvable, clear, distinct, built around the
 * chapter's feature, and harder as a chapter goes on. The levels come through the game's own level
 * manager, so loading is tested along with the content. The last test swaps in packs of its own to
 * pin down how levels are looked up and what a faulty pack yields.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "games/one_stroke/one_stroke_level_manager.h"
#include "levels/common/pack_file.h"
#include "levels/one_stroke/dressing.h"
#include "levels/one_stroke/generator.h"
#include "levels/one_stroke/geometry.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "support/temp_folder.h"

namespace qm::one_stroke {
namespace {

OneStrokeLevelData Shipped(int chapter, int level) {
  return OneStrokeLevelManager::getLevel(chapter, level).value();
}

// The chapter that brings in the newest thing the level uses.
int NewestFeature(const OneStrokeLevelData& level) {
  int newest = 0;
  for (const auto& [key, pair] : PairsOf(level.nodes)) {
    const bool wormHole = level.nodes.at(key.first).isWormHole() || level.nodes.at(key.second).isWormHole();
    // The final comparison turns into 1 or 0, so the scale runs from 0 for single two-way lines,
    // through 1 for multiple lines, 2 for one-way and 3 for wormholes, to 4 for purple. The
    // highest rank among the pairs decides.
    newest = std::max(newest, pair.isPurple ? 4 : wormHole ? 3 : !pair.twoWay ? 2 : pair.lineCount > 1);
  }
  return newest;
}

TEST(ShippedLevels, AreClearCentredDistinctAndAboutTheirChaptersFeature) {
  // Shared by the chapters, so an outline may not come back in a later chapter either.
  std::set<std::vector<PairKey>> seen;
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    ASSERT_EQ(OneStrokeLevelManager::GetSectionCount(chapter), kLevelsPerChapter);
    for (int index = 0; index < kLevelsPerChapter; ++index) {
      SCOPED_TRACE(fmt::format("chapter {} level {}", chapter, index));
      const auto level = Shipped(chapter, index);
      Sketch sketch;
      for (const auto& [key, pair] : PairsOf(level.nodes)) sketch.lines[key] = pair.lineCount;
      EXPECT_TRUE(SolutionHolds(level));
      EXPECT_TRUE(IsClear(sketch));
      EXPECT_TRUE(FillsBoard(sketch.Nodes()));
      EXPECT_TRUE(seen.insert(sketch.OutlineKey()).second);
      EXPECT_EQ(NewestFeature(level), chapter);
    }
  }
}

TEST(ShippedLevels, GrowAndGetHarderThroughEachChapter) {
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    SCOPED_TRACE(chapter);
    // A solution of n nodes draws n - 1 lines, hence the subtraction.
    EXPECT_LE(Shipped(chapter, 0).steps.size() - 1, 6);
    EXPECT_GE(Shipped(chapter, kLevelsPerChapter - 1).steps.size() - 1, 30);
    float easier = 2;
    for (const int index : {0, 15, 30, 49}) {
      // The exchange stores the new rate and hands back the former one, so each sampled level must
      // have a strictly lower rate than the sample before it.
      const float rate = SuccessRate(Shipped(chapter, index).nodes, 2000);
      EXPECT_LT(rate, std::exchange(easier, rate)) << index;
    }
  }
}

TEST(Packs, LevelsAreFoundByTheirNumberAndAFaultyPackHasNone) {
  const TempFolder assets;
  // The numbers 1, 0, 1 differ from the positions, and 1 occurs twice: asking for 1 must give the
  // first entry, and 2 finds nothing although there are three entries.
  const OneStrokeChapterData chapter{10, {{{}, {7}, 1}, {{}, {8}, 0}, {{}, {9}, 1}}};
  levels::WritePack(assets.Path(), "leveldata/onestroke_10", chapter.ToJson());
  levels::WritePack(assets.Path(), "leveldata/onestroke_11", "{ not JSON");
  Assets::SetOverrideFolder(assets.Path());

  EXPECT_EQ(OneStrokeLevelManager::getLevel(10, 1), chapter.levels[0]);
  EXPECT_FALSE(OneStrokeLevelManager::getLevel(10, 2));
  // Pack 11 holds text that does not parse, and pack 12 was not written at all. Each is asked
  // twice but may log its error once.
  for (const int faulty : {11, 12}) {
    const LogCapture log;
    EXPECT_EQ(OneStrokeLevelManager::GetSectionCount(faulty), 0);
    EXPECT_FALSE(OneStrokeLevelManager::getLevel(faulty, 0));
    EXPECT_EQ(log.Count(LogLevel::Error, OneStrokeLevelManager::PackName(faulty)), 1);
  }
  PerRun::ResetAll();
}

}  // namespace
}  // namespace qm::one_stroke
