/*
 * Checks the block puzzle's rules on small boards drawn as text, then the settings that feed them.
 * Drawn rows become a shape, and a grid is filled from that shape's cells, so both kinds of
 * picture pass through one parser. The last two tests read the settings asset, first as shipped,
 * then overridden with shapes that must be refused. The tutorial search copies grid, bag and tray
 * for its branches and shares the set of positions tried.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "games/endless_blocks/rules/grid.h"
#include "games/endless_blocks/rules/shape_bag.h"
#include "platform/per_run.h"
#include "support/app_test.h"

namespace qm::Quarnel {
namespace {

using testing::ElementsAre;

Shape ShapeOf(const std::vector<std::string>& rows) { return Shape::Parse(rows); }

// The number of rows is taken as the side, so the picture has to be square.
Grid GridOf(const std::vector<std::string>& rows) {
  Grid grid(static_cast<int>(rows.size()));
  for (Cell cell : ShapeOf(rows).cells) grid.Fill(cell);
  return grid;
}

TEST(Grid, FindsTheLinesAShapeCompletesAndWhereItFits) {
  const Grid grid = GridOf({"X.X.", "X..X", "X.XX", ".X.X"});
  const Shape tee = ShapeOf({"X.", "XX", "X."});
  // The tee lands on (0,1), (1,1), (1,2) and (2,1). Row 0 still lacks its last cell, while column
  // 1 is full because (3,1) was taken already.
  const Lines lines = grid.LinesCompletedBy(tee.At({0, 1}));
  EXPECT_THAT(lines.rows, ElementsAre(1, 2));
  EXPECT_THAT(lines.columns, ElementsAre(1));
  EXPECT_EQ(lines.lastCell, (Cell{2, 1}));

  EXPECT_TRUE(grid.FitsAnywhere(tee));
  for (int turns : {1, 2, 3}) EXPECT_FALSE(grid.FitsAnywhere(tee.Turned(turns)));
  // The tee points right, and three turns bring this upward one to the same pose, so one turn is a
  // quarter counterclockwise.
  EXPECT_TRUE(grid.FitsAnywhere(ShapeOf({".X.", "XXX"}).Turned(3)));
  EXPECT_FALSE(grid.FitsAnywhere(ShapeOf({"."})));
}

// The first line is (side - count) / 2 rounded down: for side 8 and three lines, 5 / 2 gives 2.
TEST(Grid, MiddleLinesLeanToTheTopLeft) {
  EXPECT_THAT(Grid(8).MiddleLines(3), ElementsAre(2, 3, 4));
  EXPECT_THAT(Grid(10).MiddleLines(3), ElementsAre(3, 4, 5));
  EXPECT_THAT(Grid(8).MiddleLines(2), ElementsAre(3, 4));
  EXPECT_THAT(Grid(9).MiddleLines(3), ElementsAre(3, 4, 5));
  EXPECT_THAT(Grid(9).MiddleLines(2), ElementsAre(3, 4));
}

TEST(ShapeBag, DealsEachShapeAsOftenAsItsWeightInEveryFilling) {
  ShapeBag bag;
  bag.AddToPool({{{"a"}, "", 3}, {{"b"}, "", 1}, {{"c"}, "", 0}}, false);
  Random random(1);
  for (int filling = 0; filling < 10; ++filling) {
    std::map<std::string, int> dealt;
    // The weights add up to four, so four draws use up one filling; weight 0 keeps c out.
    for (int i = 0; i < 4; ++i) ++dealt[bag.Draw(kTutorialDone, random).info.blockShape.name];
    EXPECT_EQ(dealt, (std::map<std::string, int>{{"a", 3}, {"b", 1}}));
  }
}

// Tries every order and place of the tutorial's shapes; true when none of them gets stuck. `seen` holds the
// positions already tried, each as the cells taken on the line followed by the sizes in the tray.
bool AlwaysCompletes(int step, const Grid& grid, ShapeBag bag, std::vector<Shape> tray,
                     std::set<std::vector<size_t>>& seen) {
  Random unused;
  while (tray.size() < 3) tray.push_back(bag.Draw(step, unused).Cells());
  const auto onLine = [step](int i) { return step == kColumnStep ? Cell{i, 3} : Cell{3, i}; };
  std::vector<size_t> position;
  for (int i = 0; i < grid.Side(); ++i) position.push_back(grid.IsFree(onLine(i)));
  for (const Shape& shape : tray) position.push_back(shape.cells.size());
  // A repeat can return true: had the earlier visit got stuck, its false would already have ended
  // the whole search.
  if (!seen.insert(position).second) return true;

  bool canMove = false;
  for (int slot = 0; slot < 3; ++slot) {
    for (int i = 0; i < grid.Side(); ++i) {
      const auto cells = tray[slot].At(onLine(i));
      const auto allowed = [step](Cell cell) { return TutorialAllows(step, cell); };
      if (!grid.AreFree(cells) || !std::ranges::all_of(cells, allowed)) continue;
      canMove = true;
      // Completing a line ends this branch well, so the search goes no deeper here.
      if (grid.LinesCompletedBy(cells).Count() > 0) continue;
      Grid after = grid;
      for (Cell cell : cells) after.Fill(cell);
      auto rest = tray;
      rest.erase(rest.begin() + slot);
      if (!AlwaysCompletes(step, after, bag, rest, seen)) return false;
    }
  }
  return canMove;
}

TEST(ShippedShapes, CannotStrandTheTutorial) {
  const auto& shapes = GamePlaySettings::Get().standardBlockShapesInfo;
  EXPECT_GE(shapes.size(), 20u);
  for (int step : {kColumnStep, kRowStep}) {
    // The key does not record the step, so the two searches can't share one set.
    std::set<std::vector<size_t>> seen;
    EXPECT_TRUE(AlwaysCompletes(step, Grid(8), ShapeBag(shapes), {}, seen));
  }
}

TEST(Settings, WithShapesThatCannotBePlayedStopTheStart) {
  PerRun::ResetAll();  // An earlier test may have read the shipped ones outside any run.
  TestApp app;
  for (const char* shapes : {R"([])", R"([{"blockShape": {"rows": ["X"]}, "blockSpriteTag": "mauve"}])"}) {
    // fmt turns the doubled braces into single ones, so the first case reads
    // {"standardBlockShapesInfo": []}.
    app.OverrideAsset("Setting/BlockEndlessSettings.json",
                      fmt::format(R"({{"standardBlockShapesInfo": {}}})", shapes));
    EXPECT_THROW(app.Launch(), AssetError);
  }
}

}  // namespace
}  // namespace qm::Quarnel
