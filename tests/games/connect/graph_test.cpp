/*
 * Checks the graph of a connect level: reading and writing it as a line, searching a route,
 * solving it from its ends and saving it. Cells are numbered row by row from 0, and an answer is a
 * set of paths that together cover all of them. The expected routes depend on the order in which a
 * cell lists its neighbours, so a change to that order changes the answers here.
 */
#include "games/connect/rules/graph.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace qm::connect {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

// After `0|` comes the side, then a comma and the paths, parted by `|`, with their cells joined by
// `&`. The first and last cell of a path are its ends.
constexpr std::string_view kColumns = "0|3,0&3&6|1&4&7|2&5&8";

std::string Solved(int side, const std::vector<std::string>& ends) {
  Graph graph = Graph::buildRect(side);
  return graph.getAnswer(ends) ? Graph::toString(graph) : "none";
}

TEST(Graph, ReadsAndWritesALevelLine) {
  const Graph graph = Graph::fromString(std::string(kColumns) + ",a remark");
  // Neighbours come in the order up, left, down, right, and those outside the square are left out.
  EXPECT_THAT(graph[4].edge, ElementsAre(1, 3, 7, 5));
  EXPECT_THAT(graph[0].edge, ElementsAre(3, 1));
  EXPECT_EQ(graph[0].target, 6);
  EXPECT_EQ(graph[8].target, 2);
  EXPECT_FALSE(graph[4].isEnd());
  EXPECT_EQ(Graph::toString(graph), kColumns);
}

TEST(Graph, RefusesFaultyLines) {
  // Among them are a cell outside the square, a step from 0 to 4 that are not neighbours, and cell
  // 1 in two paths.
  for (const char* line : {"", "0|3", "1|3,0&3&6", "0|3,0&3&9", "0|3,0&x", "0|3,", "0|0,0", "0|3,0&4",
                           "0|3,0&1|1&2", "0|999999,0&1"}) {
    EXPECT_THROW(Graph::fromString(line), std::invalid_argument) << line;
  }
}

TEST(Graph, SearchGoesRoundWhatIsInItsWay) {
  Graph graph = Graph::buildRect(3);
  const auto search = [&](VertexId from, VertexId to) {
    return graph.ASearch(from, to, [&](VertexId a, VertexId b) { return graph.getHCost(a, b); });
  };
  EXPECT_THAT(search(0, 2), Optional(ElementsAre(0, 1, 2)));
  EXPECT_THAT(search(0, 4), Optional(ElementsAre(0, 3, 4))) << "down comes before right";
  EXPECT_FALSE(search(kNoVertex, 4));

  // A link takes both its cells, which closes the short way. The only route left follows the edge
  // through 7, until that becomes an end too.
  graph.link(1, 4);
  EXPECT_THAT(search(0, 2), Optional(ElementsAre(0, 3, 6, 7, 8, 5, 2)));
  graph[7].target = 1;
  EXPECT_FALSE(search(0, 2)) << "walled in by a path and another pair's end";
}

// The walk heads up from 15 and comes round by 12 and 17 to 16, 21 and 22. Cell 22 was first seen from 17,
// but 21, from which the walk enters it, lies nearer the start in the search tree (16 hangs from 15), so the
// route takes the short way and does not go back round by 10, 11, 12 and 17.
TEST(Graph, SearchRoutesThroughTheNearestParentItWalkedBy) {
  Graph graph = Graph::buildRect(5);
  for (const VertexId held : {0, 5, 7, 13, 18}) graph[held].reachable = false;
  const auto cost = [&](VertexId a, VertexId b) { return graph.getHCost(a, b); };
  EXPECT_THAT(graph.ASearch(15, 14, cost), Optional(ElementsAre(15, 16, 21, 22, 23, 24, 19, 14)));
}

TEST(Solver, FindsTheAnswersOfItsSearchOrder) {
  EXPECT_EQ(Solved(3, {"0", "6", "1", "7", "2", "8"}), kColumns);
  EXPECT_EQ(Solved(3, {"0", "4"}), "0|3,0&3&6&7&8&5&2&1&4");
  EXPECT_EQ(Solved(3, {"0", "8"}), "0|3,0&3&6&7&4&1&2&5&8");
  EXPECT_EQ(Solved(4, {"0", "3", "4", "7", "8", "11", "12", "15"}),
            "0|4,0&1&2&3|4&5&6&7|8&9&10&11|12&13&14&15");
  // Both pairs are neighbours, and the solver does not join such ends directly.
  EXPECT_EQ(Solved(2, {"0", "1", "2", "3"}), "none");
  // Coloured like a chessboard, all four ends share a colour, so each path has an odd number of
  // cells. Two odd numbers cannot add up to 9.
  EXPECT_EQ(Solved(3, {"0", "2", "6", "8"}), "none");
  // The pairs sit in opposite corners, so their paths would have to cross.
  EXPECT_EQ(Solved(5, {"0", "24", "4", "20"}), "none");
  EXPECT_EQ(Solved(3, {}), "none");
}

TEST(Solver, SaysWhatIsWrongWithTheEnds) {
  EXPECT_THAT([] { Solved(3, {"0", "6", "1"}); }, ThrowsMessage<std::invalid_argument>(HasSubstr("odd")));
  EXPECT_THAT(
      [] {
        Solved(3, {"0", "9"});
      },
      ThrowsMessage<std::invalid_argument>(HasSubstr("no cell \"9\"")));
  EXPECT_THAT(
      [] {
        Solved(3, {"0", "6", "6", "8"});
      },
      ThrowsMessage<std::invalid_argument>(HasSubstr("twice")));
}

TEST(Graph, SaveAppendsALine) {
  const TempFolder folder;
  const auto file = folder.Path() / "new/level.txt";
  Graph::fromString(kColumns).save(file);
  Graph::fromString("0|2,0&1&3&2").save(file);
  EXPECT_EQ(Files::Read(file).bytes, std::string(kColumns) + "\n0|2,0&1&3&2\n");
  EXPECT_THROW(Graph::fromString(kColumns).save(folder.Path()), std::runtime_error);
}

TEST(Graph, NewEndsReplaceTheOldOnes) {
  Graph graph = Graph::buildRect(3);
  // Cell 0 has only 1 and 3 as neighbours, and both are ends of the other pair.
  EXPECT_FALSE(graph.getAnswer({"0", "8", "1", "3"}));
  EXPECT_TRUE(graph.setTarget({"2", "6"}));
  EXPECT_EQ(graph[6].target, 2);
  EXPECT_FALSE(graph[0].isEnd()) << "the earlier ends are gone";
}

}  // namespace
}  // namespace qm::connect
