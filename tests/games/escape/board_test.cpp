/*
 * Checks the sliding-block rules on boards written as one line of text: the side, then for each
 * block its orientation (0 across, 1 down), first row, first column and length. The first block is
 * the target, which leaves along its own row. Boards are parsed, changed by moves or by authoring,
 * and compared through the same text. The last test covers the rounding of drags by itself.
 */
#include "games/escape/rules/board.h"

#include <gmock/gmock.h>

#include "games/escape/rules/drag.h"

namespace qm::escape {
namespace {

TEST(EscapeBoard, BlocksSlideAlongTheirAxisAndNeverJump) {
  Board board = Board::fromString("6,0|2|0|2,1|0|2|3");
  const Block post = board.blocks()[1];
  EXPECT_EQ(board.getBlockMoveRange(post), (MoveRange{0, 3}));
  EXPECT_TRUE(board.canMove(post, {3, 0}));
  EXPECT_TRUE(board.canMove(post, {0, 0}));
  // Four down and one up both leave the board, and a sideways step is off the post's axis.
  for (Cell by : {Cell{4, 0}, Cell{-1, 0}, Cell{0, 1}}) EXPECT_FALSE(board.canMove(post, by));
  EXPECT_FALSE(board.canMove(board.target(), {0, 3})) << "the cells beyond the post are free";

  const Board before = board.clone();
  board.move(post, {3, 0});
  EXPECT_EQ(board.toString(), "6,0|2|0|2,1|3|2|3");
  // The goal is a clear row ahead of the target; the target itself has not moved.
  EXPECT_TRUE(board.isGoal());
  EXPECT_FALSE(before.isGoal());
  EXPECT_FALSE(board.Equals(before));
}

TEST(EscapeBoard, EstimatesTheWorkOfClearingTheExitRow) {
  const std::tuple<const char*, int, int> cases[] = {
      {"6,0|2|0|2,1|0|2|3", 1, 3},           // down three; up would leave the board
      {"6,0|2|0|2,1|0|2|3,0|4|2|2", 1, 4},   // and one aside for the block below
      {"6,0|2|0|2,1|1|2|2,1|2|4|2", 2, 2},   // one each
      {"6,0|2|0|2,1|0|2|6", 1, -1},          // no way in either direction
      {"6,0|2|0|2,1|0|2|3,0|4|0|6", 1, 10},  // the block in the way has no way
      {"6,0|2|0|2,0|2|3|2", 2, 2},           // a block in the row itself counts for both its cells
  };
  for (const auto& [line, cost, estimate] : cases) {
    const Board board = Board::fromString(line);
    // The cost counts the taken cells between the target and the exit.
    EXPECT_EQ(board.cost(), cost) << line;
    EXPECT_EQ(board.nextClearStepCount(), estimate) << line;
  }
}

TEST(EscapeBoard, RefusesLinesThatAreNoBoard) {
  EXPECT_EQ(Board::fromString("06,0|2|00|2").toString(), "6,0|2|0|2");
  // The last line fails on overlap: its second block covers (2,1), which the target holds.
  for (const char* line : {"", "x", "-1", "999", "6,", "6,,0|2|0|2", "6,0|2|0", "6,0|2|a|2", "6,0|2|5|2",
                           "6,0|-1|0|2", "6,0|2|0|2147483647", "6,0|2|0|2,1|1|1|2"}) {
    EXPECT_THROW(Board::fromString(line), LevelError) << line;
  }
}

TEST(EscapeBoard, AuthoringAddsOnlyBlocksThatFit) {
  Board board = Board::fromString("6,0|2|0|2");
  const Block post(Orientation::Vertical, {1, 3}, 2, 2);
  // The first covers the target's cell (2,1), and the second would reach row 6 of a board whose
  // rows end at 5.
  EXPECT_FALSE(board.addBlock({Orientation::Vertical, {1, 1}, 2, 2}));
  EXPECT_FALSE(board.addBlock({Orientation::Vertical, {5, 3}, 2, 2}));
  EXPECT_TRUE(board.addBlock(post));
  EXPECT_EQ(board.cost(), 1);
  board.removeBlock(post);
  EXPECT_TRUE(board.isGoal());
}

TEST(EscapeDrag, AFlickGoesFurtherThanAHeldDrag) {
  // A flick of 0.1 seconds rounds up once it is a fifth into the next cell, while a slower drag
  // goes to the nearest one. Held drags of 1.5 and 2.5 both give 2, so halves go to the even
  // number.
  const std::tuple<float, float, int> cases[] = {{0.19f, 0.1f, 0}, {0.2f, 0.1f, 1}, {1.15f, 0.1f, 1},
                                                 {1.2f, 0.1f, 2},  {1.2f, 0.5f, 1}, {1.5f, 0.5f, 2},
                                                 {2.5f, 2, 2}};
  for (const auto& [cells, seconds, moved] : cases) EXPECT_EQ(CellsToMove(cells, seconds), moved) << cells;
}

}  // namespace
}  // namespace qm::escape
