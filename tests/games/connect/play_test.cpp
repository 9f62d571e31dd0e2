/*
 * Plays Connect through pointer events in a running app and compares the lines on screen with the
 * paths expected. Many tests open copies of one small level, so that the cell numbers are known,
 * draw with Draw or with separate down, move and up events, and read the result back from the
 * board with LineFrom or Shining. Where a stroke must stay open while something else happens, a
 * second finger does it.
 */
#include "foundation/cipher/level_pack.h"
#include "games/connect/flow_level_manager.h"
#include "games/connect/player.h"
#include "games/connect/small_level.h"
#include "support/minigame_test.h"

namespace qm::connect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConnectPlay : public MinigameTest {
 protected:
  static const Graph& Level() { return Game().drawing()->graph(); }

  // The cells under the points of the line on screen.
  static Graph::Path LineFrom(VertexId end) {
    const Polyline& line = Game().board().getLineByVertex(end);
    const Rect grid = Game().board().WorldRect();
    const int side = Level().side();
    Graph::Path cells;
    for (const Vec2 point : *line.points) {
      // World y grows upward while rows are numbered from the top, so the row is turned round. On
      // a side of 5, the cell at x 2 and y 3, counted from 0, is (5 - 1 - 3) * 5 + 2 = 7.
      const Vec2i cell = (line.ToWorld(point) - grid.min) / grid.Size() * static_cast<float>(side);
      cells.push_back((side - 1 - cell.y) * side + cell.x);
    }
    return cells;
  }
  static Graph::Path Shining() {
    Graph::Path cells;
    for (const auto& cell : Game().board().Cells()) {
      if (cell->isShine()) cells.push_back(cell->vertex());
    }
    return cells;
  }

  void Begin(int level, int coins = 0) {
    OpenGame(SceneGamePlay::Connect);
    CurrencyManager::SetCoin(coins);
    OpenLevel(0, level);
  }
  // Serves the same level three times and opens the second. Level 0 is the guided one without a
  // hint button, and the third gives TapNext somewhere to go.
  void OpenWith(std::string_view line, int coins = 0) {
    app.OverrideAsset("leveldata/flow_0.txt", LevelPack::Encode(fmt::format("{0}\n{0}\n{0}\n", line)));
    Begin(1, coins);
  }
  void MoveOver(std::initializer_list<VertexId> cells, int finger = 0) {
    for (const VertexId id : cells) app->Move(PointOf(id), finger);
  }
};

TEST_F(ConnectPlay, SlowEveryLevelIsWonByItsStrokes) {
  for (int chapter = 0; chapter < 5; ++chapter) {
    OpenGame(SceneGamePlay::Connect);
    app->SetDrawing(false);
    OpenLevel(chapter, 0);
    for (int index = 0; index < 50; ++index) {
      SCOPED_TRACE(fmt::format("chapter {} level {}", chapter, index));
      const Graph level = FlowLevelManager::getLevel(chapter, index).value();
      std::set<std::string> symbols;
      for (const Graph::Path& path : level.answer) {
        symbols.insert(Game().board().Cell(path.back()).style().value().symbol);
        Draw(*app, path);
      }
      EXPECT_EQ(symbols.size(), level.answer.size());
      WaitForResult();
      ASSERT_EQ(SavedLevel(chapter), index + 1);
      TapNext();
    }
  }
}

TEST_F(ConnectPlay, CrossingAPathCutsItAndBackingOffMendsIt) {
  OpenWith(kSmallLevel);
  Draw(*app, {5, 6, 7, 8, 9});
  app->Down(PointOf(0));
  MoveOver({1, 2, 7, 12});
  EXPECT_THAT(LineFrom(5), ElementsAre(5, 6));
  app.Shot("connect_cut");
  // Returning to 7 still covers the other path; leaving it for 2 is what gives 7, 8 and 9 back.
  MoveOver({7, 2});
  EXPECT_THAT(LineFrom(5), ElementsAre(5, 6, 7, 8, 9));
  MoveOver({7});
  app->Up(PointOf(7));
  EXPECT_THAT(LineFrom(0), ElementsAre(0, 1, 2, 7));
  EXPECT_TRUE(Game().board().Cell(6).isCovered());
  EXPECT_FALSE(Game().board().Cell(8).isCovered());
}

TEST_F(ConnectPlay, AJumpAlongAnyRowOrColumnIsFilledStraightOnEveryScreen) {
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(720, 960)}) {
    for (const int side : {8, 9}) {
      for (const int across : {1, side}) {
        // Every row, or every column, is a pair.
        Graph level = Graph::buildRect(side);
        std::vector<Graph::Path> lanes(side);
        // With across 1 a lane is a row, with across equal to side a column. On a side of 8, i =
        // 10 gives 1 * 8 + 2 * 1 = 10 in the first case and 1 * 1 + 2 * 8 = 17 in the second.
        for (int i = 0; i < side * side; ++i)
          lanes[i / side].push_back(i / side * (side / across) + i % side * across);
        level.setAnswer(lanes);
        app.options.size = size;
        OpenWith(Graph::toString(level));
        for (const Graph::Path& lane : lanes) {
          // One move leaps from the first cell to the sixth of eight, so the cells between must be
          // filled in. Stopping two short of the end keeps the release from joining the pair, as
          // it would from the cell beside the end.
          Draw(*app, {lane.front(), lane[side - 3]});
          EXPECT_EQ(LineFrom(lane.front()), Graph::Path(lane.begin(), lane.end() - 2));
          app->Tap(PointOf(lane.front()));
        }
      }
    }
  }
}

TEST_F(ConnectPlay, EmptyCellsShineOnceEveryPairIsJoinedUntilAPressOrForThreeSeconds) {
  OpenWith(kSmallLevel);
  Draw(*app, {0, 4});
  Draw(*app, {5, 9});
  Draw(*app, {10, 14, 24});
  EXPECT_THAT(Shining(), IsEmpty());
  Draw(*app, {15, 16, 21, 20});
  EXPECT_THAT(Shining(), ElementsAre(17, 18, 22, 23));
  app->Wait(2);
  app.Shot("connect_shine");
  // This takes the path of 15 up from its middle; letting go there, beside 20, joins it again. The
  // shine returns and its time starts over: still on after 2 seconds, off after 3.1.
  app->Down(PointOf(21));
  EXPECT_THAT(Shining(), IsEmpty());
  app->Up(PointOf(21));
  app->Wait(2);
  EXPECT_THAT(Shining(), ElementsAre(17, 18, 22, 23));
  app->Wait(1.1f);
  EXPECT_THAT(Shining(), IsEmpty());
}

TEST_F(ConnectPlay, HintsCostMoreEachTimeAndSurviveAResetButNotTheLevel) {
  OpenWith(kSmallLevel, 100);
  // The stroke crosses the answers of the first two pairs, so the first hint takes 1 from it and
  // the second takes 6.
  Draw(*app, {10, 11, 6, 1});
  TapHint();
  TapHint();
  EXPECT_EQ(CurrencyManager::Coin(), 100 - 15 - 30);
  EXPECT_THAT(LineFrom(10), ElementsAre(10, 11));

  RestartFromPause();
  Draw(*app, {0, 1});
  EXPECT_THAT(LineFrom(0), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(LineFrom(5), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(LineFrom(10), IsEmpty());
  app->Wait(0.4f);
  app.Shot("connect_hints");

  // Now only 10 to 24 is open. The 55 coins left can't pay for its hint, and the later balance of
  // 55 + 5 shows that the way through the ad took none of them.
  Draw(*app, Level().answer[3]);
  TapHint();
  EXPECT_THAT(LineFrom(10), IsEmpty()) << "60 coins are more than is left";
  WatchAd();
  app->Key("N");
  WaitForResult();
  TapNext();
  EXPECT_EQ(SavedLevel(0), 2);
  EXPECT_EQ(CurrencyManager::Coin(), 55 + 5);
  app->Key("N");
  EXPECT_THAT(LineFrom(0), IsEmpty());
}

TEST_F(ConnectPlay, AHintEndsAnOpenStrokeAndIsFreeWhenThatLeavesNothingToDraw) {
  OpenWith(kSmallLevel, 100);
  const auto hintWithSecondFinger = [&] {
    app->Down(View().btnHint->WorldPosition(), 1);
    app->Up(View().btnHint->WorldPosition(), 1);
  };
  app->Down(PointOf(5));
  MoveOver({6, 1});
  // The hint goes to 0 to 4, which needs 1, so the open stroke falls back to 5, 6. The moves that
  // follow come from a finger whose stroke is over and draw nothing.
  hintWithSecondFinger();
  MoveOver({6, 7});
  app->Up(PointOf(7));
  EXPECT_THAT(LineFrom(0), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(LineFrom(5), ElementsAre(5, 6));

  Draw(*app, Level().answer[2]);
  Draw(*app, Level().answer[3]);
  app->Down(PointOf(6));
  MoveOver({7, 8});
  // The stroke stands at 8, beside its end 9, so ending it joins the last open pair. No path is
  // left to pay for, and the coins stay at 100 - 15 = 85.
  hintWithSecondFinger();
  EXPECT_EQ(CurrencyManager::Coin(), 85);
  app->Up(PointOf(8));

  // The popup covers the board by now, so this stands in for a second finger: a click to count, though the
  // level is over.
  Game().onHint();
  EXPECT_EQ(TimesLogged(Q4RAnalyticsManager::CLICK_HINT_CONNECT), 3);
  WaitForResult();
  TapNext();
  EXPECT_EQ(SavedLevel(0), 2);
}

TEST_F(ConnectPlay, AStrokeReleasedBehindThePausePopupWinsAndTheNextLevelWaitsPaused) {
  OpenWith(kSmallLevel);
  for (int pair : {1, 2, 3}) Draw(*app, Level().answer[pair]);
  app->Down(PointOf(0));
  MoveOver({1, 2, 3, 4});
  app->Down(View().btnPause->WorldPosition(), 1);
  app->Up(View().btnPause->WorldPosition(), 1);
  Settle();
  app->Up(PointOf(4));
  TapNext();
  EXPECT_EQ(SavedLevel(0), 2);

  app->Tap("Popup Pause/Panel/Resume");
  Settle();
  EXPECT_EQ(Time::Scale(), 1);
  Draw(*app, {0, 1});
  EXPECT_THAT(LineFrom(0), ElementsAre(0, 1));
}

TEST_F(ConnectPlay, TheFirstLevelTakesOnlyThePathsThatTheHandShows) {
  Begin(0);
  const auto answer = Level().answer;
  const auto hand = Stage::FindFirst<HandTutorial>();
  EXPECT_FALSE(View().btnHint->IsActive());
  Draw(*app, answer[1]);
  EXPECT_THAT(LineFrom(answer[1].front()), IsEmpty()) << "not the path shown";
  Draw(*app, {answer[0][0], answer[0][1]});
  EXPECT_THAT(LineFrom(answer[0].front()), IsEmpty()) << "not the whole of it";

  for (const Graph::Path& path : answer) {
    // Waits for the hand at the last cell and then at the first, so a hand that rests at one end
    // fails.
    for (const VertexId end : {path.back(), path.front()}) {
      const Rect cell = Game().board().Cell(end).WorldRect();
      EXPECT_TRUE(app->WaitUntil([&] { return cell.Contains(hand->WorldPosition()); }));
    }
    app.Shot(fmt::format("connect_guide_{}", path.front()));
    Draw(*app, path);
  }
  EXPECT_FALSE(hand->IsActive());
  WaitForResult();
  TapNext();
  EXPECT_TRUE(View().btnHint->IsActive());
}

TEST_F(ConnectPlay, RandomStrokesKeepTheChainsSoundAndTheLinesOnThem) {
  const Graph level = FlowLevelManager::getLevel(2, 20).value();
  OpenWith(Graph::toString(level), 1'000'000);
  app->SetDrawing(false);
  Random random(11);
  const auto everythingAgrees = [&] {
    for (VertexId id = 0; id < level.size(); ++id) {
      if (!level[id].isEnd()) continue;
      // A line hangs on the end where its path begins. An end without a next, whether untouched or
      // the far end of a joined pair, must have an empty line.
      const Graph::Path chain = Level()[id].next == kNoVertex ? Graph::Path() : Level().getChain(id);
      if (LineFrom(id) != chain) return testing::AssertionFailure() << "the line from " << id;
    }
    return ChainsAreSound(Level());
  };

  for (int stroke = 0; stroke < 3000; ++stroke) {
    VertexId at = random.Chance(0.5f) ? random.Pick(level.answer).back() : random.Range(0, level.size());
    app->Down(PointOf(at));
    for (int move = random.Range(0, 14); move > 0; --move) {
      at = random.Chance(0.8f) ? random.Pick(level[at].edge) : random.Range(0, level.size());
      app->Move(PointOf(at));
      if (random.Chance(0.02f)) {
        const Vec2 stray = PointOf(random.Range(0, level.size()));
        app->Down(stray, 1);
        app->Up(stray, 1);
      }
      if (random.Chance(0.002f)) app->Key("N");
      // Strokes 1199 and 2399 of the 3000 ask for a hint at their last move, while the finger is
      // still down.
      if (stroke % 1200 == 1199 && move == 1) Game().onHint();
      ASSERT_TRUE(everythingAgrees()) << "in stroke " << stroke;
    }
    app->Up(PointOf(at));
    ASSERT_TRUE(everythingAgrees()) << "after stroke " << stroke;
  }
}

}  // namespace
}  // namespace qm::connect
