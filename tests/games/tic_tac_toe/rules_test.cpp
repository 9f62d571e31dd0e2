/*
 * Checks the tic-tac-toe rules without a scene: the board's verdicts and undo, the zones kept by
 * its lines, the AI's choices and the opponents' names. Positions are written as strings and built
 * by BoardOf, which hands them over with crosses to move. The board's verdicts are compared with
 * HasRun, a slow search that reads just the marks. Where a count depends on chance, the draw is
 * repeated hundreds or thousands of times and a band around the expected count is accepted.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/tic_tac_toe/rules/ai.h"
#include "games/tic_tac_toe/rules/chance.h"
#include "games/tic_tac_toe/rules/name_generator.h"
#include "levels/tic_tac_toe/nicknames.h"
#include "levels/tic_tac_toe/self_play.h"
#include "platform/log.h"

namespace qm::Noughtix {
namespace {

using levels::tic_tac_toe::SelfPlay;
using testing::ElementsAre;
using testing::IsEmpty;

// `marks` holds "x", "o" or "." for the cells from the top left on. Crosses are to move.
std::shared_ptr<GameBoard> BoardOf(GameSettings settings, std::string_view marks = {}) {
  auto board = std::make_shared<GameBoard>();
  board->Init(nullptr, settings, false, true);
  for (int cell = 0; cell < std::ssize(marks); ++cell) {
    if (marks[cell] == '.') continue;
    // PlaceMark takes no mark, so the side on turn decides what lands in the cell. In "xx.oo" the
    // second x needs crosses on turn again.
    if (board->IsCrossTurn() != (marks[cell] == 'x')) board->TogglePlayer();
    board->PlaceMark(cell / settings.BoardWidth, cell % settings.BoardWidth);
  }
  if (!board->IsCrossTurn()) board->TogglePlayer();
  return board;
}

// Walks from each cell right, down and along both diagonals while the mark matches. The opposite
// directions add nothing, as a run is also met from its other end: on "..o.o.o.." cell 2 with step
// {1, -1} passes (0,2), (1,1) and (2,0).
bool HasRun(const GameBoard& board, Mark mark) {
  const int width = board.BoardWidth();
  for (int cell = 0; cell < width * width; ++cell) {
    for (Spot step : {Spot{0, 1}, Spot{1, 0}, Spot{1, 1}, Spot{1, -1}}) {
      int length = 0;
      for (int r = cell / width, c = cell % width;
           r < width && c >= 0 && c < width && board.GetMarkAt(r, c) == mark;
           r += step.row, c += step.column) {
        ++length;
      }
      if (length >= board.WinningLength) return true;
    }
  }
  return false;
}

TEST(TicTacToeBoard, EndsExactlyWhenABruteForceCheckSaysSo) {
  for (GameSettings settings : {k3x3, k6x6, k9x9, k11x11}) {
    for (int match = 0; match < 200; ++match) {
      const auto board = BoardOf(settings);
      std::vector<int> results;
      // A vector, compared after each move, shows a call that comes too early, too late or twice
      // in one move.
      board->GameOver = [&](int result) { results.push_back(result); };
      while (results.empty()) {
        const PlayResult played = board->PlayRandomMove(board->IsCrossTurn());
        const int winner = HasRun(*board, Mark::X) ? kCross : HasRun(*board, Mark::O) ? kNought : kNobody;
        const bool ended = winner != kNobody || !board->AnyMovesAvailable();
        ASSERT_EQ(played, ended ? PlayResult::Ended : PlayResult::Placed);
        ASSERT_EQ(results, ended ? std::vector{winner} : std::vector<int>{});
      }
    }
  }
}

TEST(TicTacToeBoard, ListsTheWinningMarksInScanOrder) {
  EXPECT_THAT(BoardOf(k3x3, "x...x...x")->GetPositionsOfWinningMarks(),
              ElementsAre(Spot{0, 0}, Spot{1, 1}, Spot{2, 2}));
  EXPECT_THAT(BoardOf(k3x3, "..o.o.o..")->GetPositionsOfWinningMarks(),
              ElementsAre(Spot{2, 0}, Spot{1, 1}, Spot{0, 2}));
  const auto longRun = BoardOf({6, 3}, ".xx.xx");
  longRun->PlaceMark(0, 3);
  EXPECT_THAT(longRun->GetPositionsOfWinningMarks(), ElementsAre(Spot{0, 1}, Spot{0, 2}, Spot{0, 3}));
}

TEST(TicTacToeBoard, RefusesBadMovesAndUndoesInPairs) {
  const auto board = BoardOf(k3x3, "xo");
  EXPECT_EQ(board->PlayerPlay(1, 1, false), PlayResult::Refused);
  for (Spot spot : {Spot{0, 0}, Spot{-1, 0}, Spot{0, 3}, Spot{3, 0}}) {
    EXPECT_EQ(board->PlayerPlay(spot.row, spot.column, true), PlayResult::Refused);
  }
  EXPECT_EQ(board->AvailableMoves, 7);

  board->UndoLastMove();
  board->UndoLastMove();
  EXPECT_TRUE(board->IsFirstMove());
  EXPECT_TRUE(board->IsCrossTurn());
  EXPECT_THAT(board->LineBoard().GetExpansionBestMoves(true, 4), IsEmpty());
  EXPECT_THAT(board->LineBoard().GetBasicBestMoves(0), ElementsAre(0)) << "lines remember marks taken back";

  // Scattered marks belong to the board, and a side takes back only a move of its own, with the reply.
  const auto scattered = BoardOf(k6x6);
  // Of 36 cells, 4 scattered marks leave 32 free. A cross makes that 31 and the reply 30; two
  // undos return to 32 and no further.
  for (int mark = 0; mark < 4; ++mark) scattered->PlayRandomMoveOnInit();
  scattered->UndoLastMove();
  EXPECT_EQ(scattered->AvailableMoves, 32);
  ASSERT_EQ(scattered->PlayRandomMove(true), PlayResult::Placed);
  scattered->UndoLastMove();
  EXPECT_EQ(scattered->AvailableMoves, 31) << "noughts have played nothing yet";
  ASSERT_EQ(scattered->PlayRandomMove(false), PlayResult::Placed);
  scattered->UndoLastMove();
  scattered->UndoLastMove();
  EXPECT_EQ(scattered->AvailableMoves, 32);
  EXPECT_TRUE(scattered->IsCrossTurn());
}

TEST(TicTacToeBoard, ScoresRunsThatDoNotOverlap) {
  const auto board = BoardOf({6, 5}, "xxxxoo");
  // The row holds two separate pairs of crosses and one of noughts: 2 - 1 = 1. Overlapping pairs
  // would give 3 - 1 = 2.
  EXPECT_EQ(board->GetBoardScoreForLength(2), 1);
  // The single marks: 2 on the row, 2 on the columns, 2 on the diagonals, -2 on the anti-diagonals.
  EXPECT_EQ(board->GetTotalBoardScore(), 32 + 243 + 1024 - 4);
}

TEST(TicTacToeLines, ZonesListACellOnceForEachWindow) {
  Line three({0, 0, 0, 1, 3}, 3);
  three.PlayAt(0, kCross);
  three.PlayAt(1, kCross);
  EXPECT_THAT(three.WinZoneX, ElementsAre(2));
  EXPECT_THAT(three.DangerZoneX, IsEmpty());
  EXPECT_THAT(three.ExpansionZoneX, ElementsAre(2));

  Line five({0, 0, 0, 1, 5}, 3);
  five.PlayAt(1, kCross);
  // The windows of three are 0-2, 1-3 and 2-4. The cross at 1 lies in the first two, so cell 2 is
  // listed twice, and cell 4 is absent because its window holds no mark.
  EXPECT_THAT(five.DangerZoneX, ElementsAre(0, 2, 2, 3));
  EXPECT_THAT(five.ExpansionZoneX, ElementsAre(0, 2, 2, 3));
  for (const auto& zone : {five.WinZoneX, five.ExpansionZoneO, five.DangerZoneO, three.WinZoneO})
    EXPECT_THAT(zone, IsEmpty());
}

TEST(TicTacToeLines, FindersRankTheEmptyCells) {
  const auto centre = BoardOf(k3x3, "....x");
  // Three rows, three columns and five diagonals each way make 16, but just one diagonal each way
  // is three cells long: 3 + 3 + 1 + 1 = 8.
  EXPECT_EQ(centre->LineBoard().Lines().size(), 16u);
  EXPECT_EQ(std::ranges::count_if(centre->LineBoard().Lines(), &Line::Winnable), 8);
  EXPECT_THAT(centre->LineBoard().GetDangerZoneBestMoves(true, 0), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8));
  EXPECT_THAT(centre->LineBoard().GetWinZoneBestMoves(true, 0), IsEmpty());

  const auto edges = BoardOf(k3x3, ".o.o");
  // Cells 0 and 4 each lie on two lines that hold a nought, cells 2, 5, 6 and 7 on one, cell 8 on
  // none. The last argument acts as the shortfall allowed against the best count, so 1 admits the
  // second group.
  EXPECT_THAT(edges->LineBoard().GetDangerZoneBestMoves(false, 0), ElementsAre(0, 4));
  EXPECT_THAT(edges->LineBoard().GetDangerZoneBestMoves(false, 1), ElementsAre(0, 2, 4, 5, 6, 7));
}

TEST(TicTacToeAI, NoLevelIsPerfectOrBlind) {
  const LogCapture quiet;
  const auto winsIn2000 = [](float blunderMod) {
    int wins = 0;
    for (int i = 0; i < 2000; ++i) {
      TTTAI ai;
      UserAIDifficultySettings mods;
      mods.ChangeAllBlunders(blunderMod);
      // Only the first tier can find the winning cell: the second, always tried next, blocks instead.
      ai.Init(BoardOf(k3x3, "xx.oo"), true, {.WinAttackBlunder = 100});
      ai.OverrideUserDiff(mods);
      // The move brings the board to five marks of nine, so Ended can come from a win alone.
      wins += ai.MakeMove() == PlayResult::Ended;
    }
    return wins;
  };
  EXPECT_NEAR(winsIn2000(0), 1980, 15);
  EXPECT_NEAR(winsIn2000(1), 105, 40);
}

TEST(TicTacToeAI, OpensAroundTheCentre) {
  std::array<int, 11> counts{};
  for (int i = 0; i < 5000; ++i) ++counts.at(HM::RandomGaussianIndex(11));
  EXPECT_NEAR(counts[5], 1180, 120);
  EXPECT_NEAR(counts[2] + counts[8], 490, 90);
}

TEST(TicTacToeAI, EachLevelBeatsTheOneBelow) {
  const LogCapture quiet;
  EXPECT_GE(SelfPlay(k9x9, kHard, kMedium, 300).ShareOfDecided(), 0.7);
  EXPECT_GE(SelfPlay(k9x9, kMedium, kEasy, 300).ShareOfDecided(), 0.7);
  EXPECT_LE(SelfPlay(k3x3, kHard, {}, 1000).losses, 30);
}

TEST(TicTacToeNames, HalfTheOpponentsCarryANumberAfterANameFromTheTable) {
  const auto& table = NameGenerator::UserNames();
  EXPECT_EQ(table, levels::tic_tac_toe::ComposeNicknames());
  const std::set<std::string> distinct(table.begin(), table.end());
  EXPECT_EQ(table.size(), 1518u);
  EXPECT_EQ(distinct.size(), 1494u);

  int numbered = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string name = NameGenerator::GetUserName();
    // Cuts off trailing digits: in "Owl42" the last other character is at 2, so the stem is the
    // first 3. For digits alone, npos + 1 wraps to 0 and the stem is empty.
    const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
    ASSERT_TRUE(distinct.contains(stem)) << name;
    numbered += stem != name;
  }
  EXPECT_NEAR(numbered, 200, 40);
}

}  // namespace
}  // namespace qm::Noughtix
