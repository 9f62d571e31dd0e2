/*
 * Tests the One Stroke rules without a scene: nodes and their arrows, the stored text of a
 * chapter, the stroke that is played, and the draft that the editor builds. A draft takes marks
 * and clicks and yields a level; a stroke plays that level's nodes. The last test joins the two
 * with random input and checks that what is drawn can be won and undone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/one_stroke/rules/level_draft.h"
#include "platform/random.h"

namespace qm::one_stroke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NodeType = LevelDraft::NodeType;

// Expects each click to be accepted and returns the whole draft as level 0, including what was
// clicked before the call.
OneStrokeLevelData Click(LevelDraft& draft, std::initializer_list<int> points) {
  for (const int point : points) EXPECT_TRUE(draft.gotoIndex(point)) << point;
  return draft.toLevel(0);
}

TEST(Node, ATriggerReversesItsLinesAndNamesTheirOtherEnds) {
  // Two lines run from 1 to 5, and one each from 7 and 9 to 1. Turning them names 5 once despite
  // its two lines, and turning again restores the first state.
  Figure figure{{1, {1, {}, {5, 5}}}, {5, {5}}, {7, {7, {}, {1}}}, {9, {9, {}, {1}}}};
  EXPECT_THAT(figure[1].changeOneWayDirection(figure), ElementsAre(5, 7, 9));
  EXPECT_THAT(figure[5].nextIndexsOneWay, ElementsAre(1, 1));
  EXPECT_THAT(figure[1].nextIndexsOneWay, ElementsAre(7, 9));
  EXPECT_THAT(figure[1].changeOneWayDirection(figure), ElementsAre(9, 7, 5));
  EXPECT_THAT(figure[1].nextIndexsOneWay, ElementsAre(5, 5));
}

TEST(ChapterData, KeepsItsStoredForm) {
  constexpr std::string_view kText =
      R"({"1":2,"2":[{"1":{"0":{"1":0,"2":[1,1],"3":null,"4":-1,"5":false},)"
      R"("1":{"1":1,"2":[0,0],"3":null,"4":-1,"5":false}},"2":[0,1,0],"3":0}]})";
  LevelDraft draft;
  const OneStrokeChapterData chapter{2, {Click(draft, {0, 1, 0})}};
  EXPECT_EQ(chapter.ToJson(), kText);
  EXPECT_EQ(OneStrokeChapterData::FromJson(kText), chapter);
  // Keys that are absent take their defaults, so a node stored with nothing but its number equals
  // a fresh one.
  EXPECT_EQ(OneStrokeChapterData::FromJson(R"({"2":[{"1":{"4":{"1":4}}}]})").levels.at(0).nodes.at(4),
            OneStrokeNode{4});
  EXPECT_THAT(OneStrokeChapterData::FromJson("{}").levels, IsEmpty());
}

TEST(ChapterData, RefusesTextThatIsNoChapter) {
  for (const char* text : {"", "[]", R"({"2":[3]})", R"({"2":[{"1":{"0":{"1":"0"}}}]})"}) {
    EXPECT_ANY_THROW(OneStrokeChapterData::FromJson(text)) << text;
  }
}

TEST(ChapterData, NamesTheFaultOfALevelThatCannotBePlayedAndKeepsTheOthers) {
  constexpr const char* kSound = R"({"1":{"0":{"1":0,"2":[1]},"1":{"1":1,"2":[0]}},"2":[0,1],"3":1})";
  const std::pair<const char*, const char*> faulty[] = {
      {R"({"1":{"81":{"1":81}}})", "has node 81, which is off the grid"},
      {R"({"2":[-1]})", "has a solution that leaves the grid"},
      {R"({"1":{"0":{"1":0,"2":[1]}}})", "has a line from node 0 to node 1, which is not in its figure"},
      {R"({"1":{"0":{"1":0,"3":[0]}}})", "has a line from node 0 to itself"},
      {R"({"1":{"0":{"1":0,"4":1},"1":{"1":1}}})", "has wormhole 0 without its partner 1"}};
  // Parsing succeeds in each case, and the fault belongs to the level alone: the sound level after
  // it must report none. The doubled braces in the format string stand for single ones.
  for (const auto& [level, fault] : faulty) {
    const auto levels =
        OneStrokeChapterData::FromJson(fmt::format(R"({{"2":[{},{}]}})", level, kSound)).levels;
    ASSERT_EQ(levels.size(), 2u) << level;
    EXPECT_EQ(levels[0].Fault(), fault) << level;
    EXPECT_EQ(levels[1].Fault(), std::nullopt);
  }
}

TEST(Stroke, OnlyTheLastLineOfAOneWayPairIsBoundToItsArrow) {
  Stroke stroke({{0, {0, {}, {1, 1}}}, {1, {1}}, {2, {2}}});
  stroke.gotoNode(0);
  EXPECT_FALSE(stroke.canGoToIndex(0));
  EXPECT_FALSE(stroke.canGoToIndex(2));
  stroke.gotoNode(1);
  // One of the two lines is used up, and the one left points from 0 to 1, so going back to 0 is
  // refused.
  EXPECT_FALSE(stroke.canGoToIndex(0));

  stroke.undo();
  stroke.undo();
  // Starting at 1, the first move may run against the arrow because a second line remains; that
  // last line is then drawn along it.
  for (const int node : {1, 0, 1}) {
    ASSERT_TRUE(stroke.canGoToIndex(node));
    stroke.gotoNode(node);
  }
  EXPECT_TRUE(stroke.isSolved());
  EXPECT_FALSE(stroke.canGoToIndex(0));
}

TEST(Draft, MarksToggleAndDropWhatConflicts) {
  LevelDraft draft;
  draft.setTrigger(1);
  draft.setDirection(2, 1);
  // The wormhole on 1 and 2 displaces both the trigger on 1 and the arrow between them.
  draft.setWormHole(1, 2);
  EXPECT_EQ(draft.typeOf(1), NodeType::NODE_TYPE_WORMHOLE);
  EXPECT_THAT(draft.pairs(), IsEmpty());
  // Node 2 gets a new partner, which sets node 1 free. Naming the same pair again in reverse order
  // then removes the wormhole.
  draft.setWormHole(2, 3);
  EXPECT_EQ(draft.typeOf(1), NodeType::NODE_TYPE_NORMAL);
  draft.setWormHole(3, 2);
  EXPECT_EQ(draft.typeOf(2), NodeType::NODE_TYPE_NORMAL);

  draft.setWormHole(4, 5);
  draft.setTrigger(4);
  EXPECT_EQ(draft.typeOf(5), NodeType::NODE_TYPE_NORMAL);
  draft.setWormHole(6, 7);
  draft.setDirection(6, 7);
  // Declaring the opposite direction turns the arrow, and repeating that direction removes it. The
  // pair is keyed with the lower node first, so nodeIndex1 is what tells where the arrow starts.
  draft.setDirection(7, 6);
  EXPECT_EQ(draft.typeOf(6), NodeType::NODE_TYPE_NORMAL);
  EXPECT_EQ(draft.pairs().at({6, 7}).nodeIndex1, 7);
  draft.setDirection(7, 6);
  EXPECT_THAT(draft.pairs(), IsEmpty());

  // 80 is the last node, so 81 is off the grid, as is -1; a node also cannot be paired with
  // itself.
  EXPECT_FALSE(draft.setWormHole(8, 8) || draft.setDirection(8, 8) || draft.setWormHole(0, 81) ||
               draft.setDirection(-1, 0) || draft.setTrigger(81));
}

TEST(Draft, ArrowsFollowTheTriggersButAreSavedAsDeclared) {
  LevelDraft draft;
  draft.setTrigger(5);
  draft.setDirection(5, 6);
  Click(draft, {4, 5});
  // Arriving at 5 has turned the arrow to run from 6 to 5, so this move goes against it.
  EXPECT_FALSE(draft.gotoIndex(6));
  // Node 5 is reached three times in all, so the arrow ends up turned, from 6 to 5. The saved
  // level still holds it as declared, from 5 to 6.
  const auto level = Click(draft, {14, 6, 5, 13, 5});
  EXPECT_EQ(draft.pairs().at({5, 6}).nodeIndex1, 6);
  EXPECT_THAT(level.nodes.at(5).nextIndexsOneWay, ElementsAre(6));
  EXPECT_THAT(level.nodes.at(6).nextIndexsOneWay, IsEmpty());
}

// Also covers marks that change after a stroke was undone to its start.
TEST(Draft, WhateverIsClickedAndUndoneMakesALevelThatItsStrokeWinsAndUndoes) {
  Random random(7);
  // So few nodes make marks collide and lines repeat often, and the fixed seed repeats a failure
  // exactly.
  const auto point = [&] { return random.Range(0, 7); };
  LevelDraft draft;
  for (int round = 0; round < 500; ++round) {
    draft.setWormHole(point(), point());
    draft.setTrigger(point());
    draft.setDirection(point(), point());
    for (int click = 0; click < 30; ++click)
      random.Chance(0.2f) ? draft.unDo() : void(draft.gotoIndex(point()));

    const auto level = draft.toLevel(0);
    // A single step draws no line, so there is nothing to win.
    if (level.steps.size() > 1) {
      ASSERT_TRUE(SolutionHolds(level)) << OneStrokeChapterData{0, {level}}.ToJson();
      Stroke stroke(level.nodes);
      while (!stroke.isSolved()) stroke.gotoNode(stroke.nextTouch(level.steps));
      while (!stroke.steps().empty()) stroke.undo();
      // Undoing to the start must bring back the line counts and arrow directions that triggers
      // and moves have changed.
      ASSERT_EQ(stroke.pairs(), PairsOf(level.nodes));
      for (const auto& [index, node] : level.nodes)
        ASSERT_EQ(LevelDraft(level).typeOf(index), draft.typeOf(index));
    }
    while (!draft.steps().empty()) draft.unDo();
  }
}

}  // namespace
}  // namespace qm::one_stroke
