/*
 * Pins down what the hint solver answers and how its priority queue and heap sort behave. A solver
 * takes a parsed board and yields the boards from the start to the goal; the work can also be
 * advanced in slices first. The longer path depends on how the search orders equal candidates, and
 * the queue's own order among equals is fixed here too.
 */
#include "games/escape/rules/solver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qm::escape {
namespace {

using testing::ElementsAre;

std::vector<std::string> Hint(std::string_view line) {
  std::vector<std::string> lines;
  for (const Board& board : UmSolver(Board::fromString(line)).sovle()) lines.push_back(board.toString());
  return lines;
}

// A board that is already clear gives a path of one, the start itself, while an unsolvable one
// gives an empty path, so the two can be told apart.
TEST(EscapeSolver, AnswersWithThePathFromTheStart) {
  EXPECT_THAT(Hint("6,0|2|0|2,1|0|2|3"), ElementsAre("6,0|2|0|2,1|0|2|3", "6,0|2|0|2,1|3|2|3"));
  EXPECT_THAT(Hint("6,0|2|0|2"), ElementsAre("6,0|2|0|2"));
  EXPECT_THAT(Hint("6,0|2|0|2,0|2|3|2"), ElementsAre());
}

// Eleven moves would do. These twelve are what the search's order of moves and ties arrives at.
TEST(EscapeSolver, AlwaysShowsTheSameMovesAndWorksInSlices) {
  UmSolver solver(Board::fromString(
      "6,0|2|0|2,1|0|0|2,0|0|2|2,0|0|4|2,1|1|2|2,0|1|3|3,0|3|1|2,1|3|3|2,0|4|0|3,0|5|1|2,0|5|3|3"));
  // One call stops after 100 expansions with the search unfinished; sovle() then takes it to the
  // end.
  EXPECT_FALSE(solver.advance());
  EXPECT_EQ(solver.expansions(), 100);

  const std::vector<Board> path = solver.sovle();
  std::string moves;
  for (size_t i = 1; i < path.size(); ++i) {
    const Block moved = MovedBlock(path[i - 1], path[i]);
    const Cell by = moved.first - path[i - 1].getBlockById(moved.ID)->first;
    // A block slides along one axis, so one of the two parts is 0 and the sum is the signed
    // distance: 9+3 is block 9 going three columns right.
    moves += fmt::format("{}{:+} ", moved.ID, by.row + by.column);
  }
  EXPECT_EQ(moves, "7-1 8-1 9+3 5+2 10-1 1+1 5+1 7+1 2+3 6-3 3-1 8-2 ");
  EXPECT_EQ(solver.expansions(), 385);
}

// Names stay out of the comparison, so items of equal rank are ties and the name shows which one
// came out.
struct Ranked {
  int CompareTo(const Ranked& other) const { return rank - other.rank; }
  int rank = 0;
  char name = ' ';
};

TEST(EscapePriorityQueue, BreaksTiesInItsOwnOrder) {
  PriorityQueue<Ranked> queue;
  for (char name : std::string("abcde")) queue.Push({1, name});
  std::string order;
  for (; !queue.Empty(); queue.Pop()) order += queue.Top().name;
  // Equal ranks do not leave in the order they were pushed: e comes out before c.
  EXPECT_EQ(order, "abdec");
  EXPECT_THROW(queue.Top(), std::overflow_error);
  EXPECT_THROW(queue.Pop(), std::overflow_error);
}

TEST(EscapePriorityQueue, GrowsAndSorts) {
  PriorityQueue<Ranked> queue;
  // 41 is prime, so the products give the ranks 0 to 40 once each, out of order.
  for (int i = 0; i < 41; ++i) queue.Push({i * 17 % 41});
  EXPECT_EQ(queue.Top().rank, 40);
  std::vector<Ranked> items = queue.getContent();
  Heap<Ranked>::HeapSort(items);
  ASSERT_EQ(items.size(), 41u);
  EXPECT_TRUE(std::ranges::is_sorted(items, {}, &Ranked::rank));
}

}  // namespace
}  // namespace qm::escape
