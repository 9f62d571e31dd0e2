/*
 * Checks the shipped level packs of the sliding-block game and how broken packs are refused. Each
 * shipped line is parsed, its positions are explored as a graph for the move count, and the hint
 * solver is held against that count. The first chapter is also searched for anew and compared with
 * its pack. The last test puts packs of its own into the global asset override folder.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "games/escape/level_manager.h"
#include "games/escape/rules/solver.h"
#include "levels/common/pack_file.h"
#include "levels/escape/level_search.h"
#include "levels/escape/position_graph.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace qm::escape {
namespace {

using namespace levels::escape;

TEST(EscapeLevels, ChaptersRiseThroughTheirRangesAndRepeatNothing) {
  const std::pair<int, int> ranges[] = {{2, 6}, {7, 11}, {12, 17}, {18, 24}, {25, 99}};
  // Kept across chapters, so a layout may not return in a later chapter either.
  std::set<std::string> signatures;
  for (int chapter = 0; chapter < 5; ++chapter) {
    const auto lines = UmLevelManager::loadData(chapter);
    ASSERT_EQ(lines.size(), 50u);
    int previous = ranges[chapter].first;
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      const Board board = ReadLevel(line);
      ASSERT_EQ(board.length(), 6);
      EXPECT_EQ(board.target().first.row, 2);
      EXPECT_TRUE(signatures.insert(LaneSignature(board.blocks())).second);

      const auto graph = PositionGraph::Explore(board.blocks(), kMaxPositions);
      ASSERT_TRUE(graph);
      const int moves = graph->MovesFromStart();
      // exchange hands back the previous count while storing this one. It starts at the range's
      // lower end, so the first level is held to that and later ones may not fall below their
      // predecessor.
      EXPECT_GE(moves, std::exchange(previous, moves));
      EXPECT_LE(moves, ranges[chapter].second);

      UmSolver solver(board);
      // The path includes the starting board, so its size is one more than its moves: the hint may
      // take longer than the graph's count, but not be shorter.
      EXPECT_GT(std::ssize(solver.sovle()), moves);
      EXPECT_LE(solver.expansions(), 12'000);
    }
  }
  EXPECT_LE(UmSolver(ReadLevel(UmLevelManager::loadData(0)[0])).sovle().size(), 4u)
      << "the guide is three moves at most";
}

TEST(EscapeLevels, TheFirstChapterIsWhatTheSearchFinds) {
  std::vector<std::string> found;
  for (const Board& board : FindChapter(0)) found.push_back(board.toString());
  EXPECT_EQ(found, UmLevelManager::loadData(0));
}

TEST(EscapeLevels, AFaultyPackIsLoggedAndGivesNoLevels) {
  const TempFolder folder;
  Assets::SetOverrideFolder(folder.Path());
  levels::WritePack(folder.Path(), UmLevelManager::PackName(0), "\r\n6,0|2|0|2\r\n\r\n6,0|2|1|2\r\n");
  EXPECT_THAT(UmLevelManager::loadData(0), testing::ElementsAre("6,0|2|0|2", "6,0|2|1|2"));

  levels::WriteAsset(folder.Path(), UmLevelManager::PackName(0) + ".txt", "not a pack");
  levels::WritePack(folder.Path(), UmLevelManager::PackName(1), "\n");
  // One good line does not save the pack: the overlap in the second makes the whole chapter come
  // back empty.
  levels::WritePack(folder.Path(), UmLevelManager::PackName(2), "6,0|2|0|2\n6,0|2|0|2,1|1|1|2");
  levels::WritePack(folder.Path(), UmLevelManager::PackName(3), "6");
  levels::WritePack(folder.Path(), UmLevelManager::PackName(4), "6,1|2|0|2");
  for (int chapter = 0; chapter <= 5; ++chapter) {
    const LogCapture log;
    EXPECT_THAT(UmLevelManager::loadData(chapter), testing::IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Error, UmLevelManager::PackName(chapter)), 1) << log.Text();
  }
  // The folder is global state, and later tests would go on reading from it otherwise.
  Assets::SetOverrideFolder({});
}

}  // namespace
}  // namespace qm::escape
