/*
 * Drives PathDrawing without a screen: a test presses a cell, slides over others and lets go, then
 * reads the chains back from the graph. Slide checks after its last cell that the links are sound,
 * so a stroke that spoils the graph fails even when the path asked for looks right. The drawing
 * lasts through a test, so the order of its strokes matters.
 */
#include "games/connect/rules/path_drawing.h"

#include <gmock/gmock.h>

#include "games/connect/small_level.h"

namespace qm::connect {
namespace {

using testing::ElementsAre;
using Ending = PathDrawing::Ending;

class Drawing : public testing::Test {
 protected:
  void Slide(std::initializer_list<VertexId> cells) {
    for (const VertexId id : cells) drawing.enter(id);
    EXPECT_TRUE(ChainsAreSound(drawing.graph()));
  }
  Ending Draw(VertexId from, std::initializer_list<VertexId> cells) {
    EXPECT_TRUE(drawing.press(from));
    Slide(cells);
    return drawing.release();
  }
  Graph::Path PathFrom(VertexId end) const { return drawing.graph().getChain(end); }

  PathDrawing drawing{Graph::fromString(kSmallLevel)};
};

TEST_F(Drawing, APressStartsAPairAfreshOrGoesOnFromTheMiddleOfItsPath) {
  EXPECT_FALSE(drawing.press(1)) << "an empty cell";
  EXPECT_EQ(Draw(0, {1, 2, 3, 4}), Ending::kJoined);
  EXPECT_EQ(Draw(2, {7}), Ending::kLoose);
  EXPECT_THAT(PathFrom(0), ElementsAre(0, 1, 2, 7));
  EXPECT_EQ(drawing.coverOf(7), 0);
  EXPECT_EQ(drawing.coverOf(3), kNoVertex);

  EXPECT_EQ(Draw(4, {}), Ending::kErased);
  EXPECT_TRUE(std::ranges::all_of(drawing.graph().vertexList, &Graph::Vertex::reachable));
}

TEST_F(Drawing, LettingGoBesideTheOtherEndJoinsUnlessNothingWasDrawn) {
  EXPECT_EQ(Draw(0, {1, 2, 3}), Ending::kJoined);
  EXPECT_THAT(PathFrom(0), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(Draw(15, {}), Ending::kErased);
}

TEST_F(Drawing, AJoinedStrokeCanOnlyStepBack) {
  drawing.press(10);
  // 24 is the other end, so the path is joined there; 23 and 12 are then ignored. Going back to 19
  // reopens the stroke, which may then turn to 18.
  Slide({11, 12, 13, 14, 19, 24, 23, 12});
  EXPECT_EQ(drawing.tip(), 24);
  Slide({19, 18});
  EXPECT_THAT(PathFrom(10), ElementsAre(10, 11, 12, 13, 14, 19, 18));
}

TEST_F(Drawing, AJumpIsFilledOnlyOverFreeCells) {
  Draw(5, {9});
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7, 8, 9));
  drawing.press(0);
  Slide({12, 24, 7});
  EXPECT_THAT(PathFrom(0), ElementsAre(0)) << "not across a path, onto a foreign end or into a distant path";
}

TEST_F(Drawing, CutsAreMendedByBackingOffAndFinalOnceReleased) {
  Draw(5, {6, 7, 8, 9});
  drawing.press(4);
  // The stroke cuts the path of 5 at 8, leaving 5, 6, 7, and again at 6, leaving 5 alone. Backing
  // off to 12 undoes the second cut.
  Slide({3, 8, 13, 12, 11, 6});
  EXPECT_THAT(PathFrom(5), ElementsAre(5)) << "cut twice";
  Slide({12});
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7));
  Slide({11, 6, 3});
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7, 8, 9)) << "both cuts at once";

  Slide({8});
  drawing.release();
  Draw(3, {});
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7));
  EXPECT_EQ(drawing.coverOf(9), kNoVertex);
}

TEST_F(Drawing, AHintSkipsWhatIsDrawnEndsTheStrokeCutsAndLocks) {
  Draw(4, {3, 2, 1, 0});
  drawing.press(10);
  // Pair 0 to 4 is joined already, so the hint goes to 5 to 9. It needs 6 and 7, and the stroke
  // falls back to 10, 11.
  Slide({11, 6, 7, 12});
  drawing.doPathHint(drawing.getHintPath().value());
  EXPECT_EQ(drawing.tip(), kNoVertex);
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7, 8, 9));
  EXPECT_THAT(PathFrom(10), ElementsAre(10, 11));

  EXPECT_FALSE(drawing.press(5));
  Draw(11, {6});
  EXPECT_THAT(PathFrom(5), ElementsAre(5, 6, 7, 8, 9));

  while (const auto path = drawing.getHintPath()) drawing.doPathHint(*path);
  EXPECT_TRUE(drawing.isComplete());
}

}  // namespace
}  // namespace qm::connect
