/*
 * Plays Blocks through the running app, with the finger helpers of player.h, and checks pieces,
 * coins and saves. Most tests call Play first, which puts a small level into the chapter's pack,
 * launches the app and opens that level. They then drop pieces by the row and column of their
 * lower left corner and ask the loader where the pieces ended up. Two tests use the shipped levels
 * instead and launch the app themselves.
 */
#include <fmt/ranges.h>

#include "foundation/cipher/level_pack.h"
#include "games/blocks/block_tutorial_manager.h"
#include "games/blocks/player.h"
#include "platform/log.h"
#include "shell/shell.h"
#include "support/minigame_test.h"

namespace qm::blocks {
namespace {

constexpr int X = STATUS_NO_CELL;

// Lowest row first. The tray holds 3, 2, 1; pieces 1 and 2 are twins.
const std::vector<int> kSmallLevel{1, 1, 2, 2,  //
                                   1, 1, 2, 2,  //
                                   3, 3, 3, 3,  //
                                   3, 3, 3, X};

class BlocksPlay : public MinigameTest {
 protected:
  // Makes `cells` the second and third level of the first chapter, and starts the second.
  void Play(const std::vector<int>& cells, int coins = 0) {
    // The doubled braces are literal ones for fmt. Level 0 is an empty object that is not played,
    // and {0} puts the same cells in as levels 1 and 2, so that a won level has a next one to lead
    // to.
    const std::string level = fmt::format(R"({{"cellsStatusArray": [{}]}})", fmt::join(cells, ","));
    app.OverrideAsset("leveldata/blocks_0.txt",
                      LevelPack::Encode(fmt::format(R"({{"levels": [{{}}, {0}, {0}]}})", level)));
    app.Launch();
    // The saves are set after the launch and before the chapter is tapped, since the chapter opens
    // at its currentLevel.
    Saves()[0].currentLevel = 1;
    CurrencyManager::SetCoin(coins);
    OpenGame(SceneGamePlay::Block);
    TapChapter(0);
    app->Step(2);
  }

  static ChapterSaves& Saves() { return DataGameSave::data.dataPlayerBlockSave; }
  // In the tray means three things at once: at its start position, at tray scale, and with no cell
  // of the board under its number. The comparison is exact, so a piece still sliding back does not
  // count.
  static bool InTray(const BlocksPieceController& piece) {
    return piece.Position() == piece.getSelectAreaStartPos() &&
           piece.Scale().x == piece.getSelectAreaScale() &&
           Covered(piece.getPieceData().getPieceIndex()).empty();
  }
  static std::vector<Cell> Covered(int number) { return CellsOf(Loader().GetBoard().Cells(), number); }
};

TEST_F(BlocksPlay, SlowAllLevelsAreWonByDraggingChapterAfterChapter) {
  app.Launch();
  app->SetDrawing(false);
  OpenGame(SceneGamePlay::Block);
  for (int chapter = 0; chapter < 5; ++chapter) {
    OpenChapter(chapter);
    for (int level = 0; level < 50; ++level) {
      ASSERT_EQ(Saves()[chapter].currentLevel, level);
      Solve(*app);
      TapNext();
    }
    app->Wait(2);
    app->Tap("Continue");
    Settle();
    app->Wait(1);
    if (chapter < 3) app->Tap("Buy");
    Settle();
  }
  app.Launch();
  // 250 wins at 5 coins each make 1250. Nothing is missing from the sum, so the Buy taps took no
  // coins.
  EXPECT_EQ(CurrencyManager::Coin(), 250 * 5);
  for (int chapter = 0; chapter < 5; ++chapter) EXPECT_EQ(Saves()[chapter].currentLevel, 50);
  EXPECT_THAT(DataGameSave::data.playerInfo.listBlockChapterAvailable, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(BlocksPlay, TutorialLeadsEachPieceToItsGhost) {
  app.Launch();
  OpenGame(SceneGamePlay::Block);
  OpenChapter(0);
  BlockTutorialManager& tutorial = *BlockTutorialManager::Instance();
  const auto handIsAt = [&](Vec2 point) {
    return glm::distance(tutorial.Hand().WorldPosition(), point) < 0.01f;
  };
  BlocksPieceController& guided = *Loader().Pieces().at(0);
  BlocksPieceController& other = *Loader().Pieces().at(1);
  EXPECT_FALSE(ChapterScreenManager::Current()->BtnHint()->IsActive());
  EXPECT_TRUE(handIsAt(FirstCellOf(guided)));
  app.Shot("blocks_tutorial");

  app->Drag(FirstCellOf(other), {0, 0});
  EXPECT_TRUE(InTray(other));

  // A place where it would fit, but that is not its home.
  Cell elsewhere;
  for (Cell cell : CellsOf(Loader().GetBoard().Cells(), STATUS_NOT_TAKED)) {
    if (cell != guided.getPieceData().Home() && Loader().GetBoard().Fits(guided.getPieceData(), cell))
      elsewhere = cell;
  }
  // With no such place `elsewhere` would still be the default cell, and the refusal below would
  // prove nothing.
  ASSERT_NE(elsewhere, Cell{});
  const Vec2 finger = Carry(*app, guided, elsewhere);
  app->Wait(0.4f);
  EXPECT_TRUE(handIsAt(tutorial.BlockPiece()->GetShadowCellTutorialPiece()->WorldPosition()));
  app->Up(finger);
  EXPECT_TRUE(InTray(guided));
  EXPECT_TRUE(handIsAt(FirstCellOf(guided)));

  Drop(*app, guided, guided.getPieceData().Home());
  EXPECT_TRUE(handIsAt(FirstCellOf(other)));
  Solve(*app);
  WaitForResult();
  app.Shot("blocks_won");
  TapNext();
  EXPECT_FALSE(tutorial.Hand().IsActive() || tutorial.BlockPiece());
  EXPECT_TRUE(ChapterScreenManager::Current()->BtnHint()->IsActive());
}

TEST_F(BlocksPlay, APieceAndItsShadowFollowTheFirstFingerAtOnce) {
  Play(kSmallLevel, 100);
  Drop(*app, Piece(2), {0, 2});
  const Vec2 finger = Carry(*app, Piece(1), {0, 0});
  const Vec2 before = Piece(1).WorldPosition();
  // The board is four cells wide, so this moves the piece from corner {0, 0} to {0, 1}. Its left
  // column then hovers over the free column 1 and its right one over column 2, which piece 2
  // holds.
  const Vec2 oneCell{Loader().Area().getGameMainWidth() / 4, 0};
  app->Move(finger + oneCell);
  EXPECT_LT(glm::distance(Piece(1).WorldPosition(), before + oneCell), 1e-3f);
  for (const auto& [cell, view] : Piece(1).getShadowCells()) {
    EXPECT_EQ(view->IsActive(), cell.column == 0);  // The others would lie on piece 2.
    const Vec2 corner = Loader().Area().getCellPosition(cell + Cell{0, 1});
    EXPECT_LT(glm::distance(view->WorldPosition(), Piece(1).Parent()->ToWorld(corner) + oneCell.x / 2),
              1e-3f);
  }

  const Vec2 hintButton = ChapterScreenManager::Current()->BtnHint()->WorldPosition();
  // The first finger is still down. A second one on the hint button buys nothing, though 100 coins
  // would pay for a hint, and it does not disturb the piece being carried.
  app->Down(hintButton, 1);
  app->Up(hintButton, 1);
  EXPECT_EQ(CurrencyManager::Coin(), 100);
  EXPECT_EQ(Piece(1).Corner(), (Cell{0, 1}));
}

TEST_F(BlocksPlay, ARefusedDropGoesBackToWhereItCameFrom) {
  Play(kSmallLevel);
  Drop(*app, Piece(2), {0, 0});
  for (Cell corner : {Cell{1, 1}, {2, 2}, {3, 0}}) {  // On a piece, on the hole, over the edge.
    Drop(*app, Piece(1), corner);
    EXPECT_TRUE(InTray(Piece(1)));
  }
  Drop(*app, Piece(2), {1, 1});  // Over its own old cells.
  // This square would include the hole at {3, 3}. The piece came from the board, so it returns to
  // {1, 1} and not to the tray. Dropped one row below the board, as happens next, it does go back
  // to the tray.
  Drop(*app, Piece(2), {2, 2});
  EXPECT_EQ(Piece(2).Corner(), (Cell{1, 1}));
  EXPECT_THAT(Covered(2), testing::ElementsAre(Cell{1, 1}, Cell{1, 2}, Cell{2, 1}, Cell{2, 2}));
  Drop(*app, Piece(2), {-1, 1});
  EXPECT_TRUE(InTray(Piece(2)));
}

TEST_F(BlocksPlay, ADragCutShortByLostFocusEndsWhereItWas) {
  Play(kSmallLevel);
  Carry(*app, Piece(1), {1, 1});
  // No finger is lifted here: losing the focus alone must set the piece down on its four cells.
  // The drop that follows shows that the piece can be picked up again.
  app->Focus(false);
  app->Focus(true);
  EXPECT_EQ(Covered(1).size(), 4u);
  Drop(*app, Piece(1), {0, 0});
  EXPECT_TRUE(Piece(1).checkPositionCorrect());
}

TEST_F(BlocksPlay, AHintEvictsWhatIsInItsWayAndSurvivesRestarts) {
  Play(kSmallLevel, 15);
  Drop(*app, Piece(1), {1, 0});
  TapHint();
  EXPECT_EQ(CurrencyManager::Coin(), 0);
  // At {1, 0} piece 1 reaches into row 2, which belongs to the home of piece 3. The hint goes to
  // piece 3 and sends piece 1 back to the tray.
  EXPECT_TRUE(InTray(Piece(1)));

  for (int restarts = 0; restarts < 2; ++restarts) {
    Drop(*app, Piece(2), {0, 0});
    RestartFromPause();
    EXPECT_TRUE(InTray(Piece(2)));
    // Tries to drag the hint piece away, which must leave it at home with all its 7 cells. The
    // second round shows that the hint outlives more than one restart.
    app->Drag(FirstCellOf(Piece(3)), FirstCellOf(Piece(2)));
    EXPECT_TRUE(Piece(3).IsHintPiece() && Piece(3).checkPositionCorrect());
    EXPECT_EQ(Covered(3).size(), 7u);
  }
  Solve(*app);
  TapNext();
  // The next level has the same cells, but the hint does not carry over to it.
  EXPECT_TRUE(InTray(Piece(3)));
}

TEST_F(BlocksPlay, WithoutTheCoinsAHintCostsAnAdAndMayWinTheLevel) {
  Play(kSmallLevel, 14);
  // Leaves out the last piece in the tray, number 1. The hint then fills the last gap and wins the
  // level, which adds 5 coins to the untouched 14.
  Solve(*app, 1);
  TapHint();
  EXPECT_TRUE(InTray(Piece(1)));
  WatchAd();
  WaitForResult();
  EXPECT_EQ(CurrencyManager::Coin(), 14 + 5);
}

TEST_F(BlocksPlay, AWonLevelPaysOnceAndSellsNoMoreHints) {
  Play(kSmallLevel, 100);
  Drop(*app, Piece(3), {2, 0});
  Drop(*app, Piece(1), {0, 2});  // The twins change places.
  Drop(*app, Piece(2), {0, 0});
  // The popup covers the board by now, so this stands in for a second finger.
  Loader().hint();
  // The click is logged, but the final 105 coins are the 100 from the start and one win, so the
  // hint cost nothing. The repeated calls of checkSuccess add neither coins nor a second step to
  // currentLevel.
  EXPECT_EQ(TimesLogged(Q4RAnalyticsManager::CLICK_HINT_BLOCK), 1) << "nothing was misplaced";
  Loader().checkSuccess();
  WaitForResult();
  Loader().checkSuccess();
  app->Wait(3);
  EXPECT_EQ(CurrencyManager::Coin(), 105);
  EXPECT_EQ(Saves()[0].currentLevel, 2);
}

TEST_F(BlocksPlay, ALevelThatCannotBePlayedIsLoggedAndLeadsBackToTheMenu) {
  const std::vector<int> tooManyPieces{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, X, X, X};
  for (const auto& cells : {std::vector<int>{}, tooManyPieces}) {
    // A new capture for each level, so that the error of the first cannot pass for that of the
    // second.
    const LogCapture log;
    Play(cells);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "leveldata/blocks_0: level 1 has"));
    EXPECT_TRUE(ChapterScreenManager::Current()->View().menuRoot->IsActive());
  }
  const LogCapture log;
  Loader().init(0, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "level 3 is missing"));
}

}  // namespace
}  // namespace qm::blocks
