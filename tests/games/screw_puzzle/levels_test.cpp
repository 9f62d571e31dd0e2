/*
 * Checks the shipped levels as data, without playing them: that each is built within the rules,
 * that together they bring in the boards and features gradually, and that no two look too much
 * alike. Levels are read by number, counting from 1, and compared with their stored text, their
 * stored solution or one another. A failure names the level through the trace or the message.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "games/screw_puzzle/rules/dimensions.h"
#include "games/screw_puzzle/rules/level_convert.h"
#include "levels/screw_puzzle/composer.h"
#include "levels/screw_puzzle/layout.h"

namespace qm::ScrewPuzzle {
namespace {

using namespace levels::screws;

std::vector<LevelData> AllLevels() {
  std::vector<LevelData> levels;
  for (int number = 1; number <= kLevelCount; ++number) levels.push_back(ReadLevel(number));
  return levels;
}

TEST(ShippedLevels, AreSoundlyBuilt) {
  const Rect wall = Rect::Around({0, 0}, kWallSize);
  for (int number = 1; number <= kLevelCount; ++number) {
    SCOPED_TRACE(number);
    const LevelData level = ReadLevel(number);
    // Writing the parsed level back must give the stored text exactly, so nothing in it is lost or
    // ignored by the reader.
    EXPECT_EQ(LevelConvert::GetText(level), Assets::Read(LevelPath(number)));

    for (const BoardData& board : level.board) {
      const BoardShape shape = BoardShape::Placed(board);
      EXPECT_TRUE(std::ranges::all_of(shape.Outline(), [&](Vec2 point) { return wall.Contains(point); }));
      int pins = 0;
      for (const SlotData& slot : level.slots) {
        if (!slot.hasNail) continue;
        const float distance = shape.Distance(slot.pos.Flat());
        // The distance is negative inside the board, so its size must exceed the head's radius on
        // either side: a nail goes clearly through a board or clearly misses it.
        EXPECT_GT(std::abs(distance), kHeadRadius) << "a nail grazes a board";
        pins += distance < 0;
      }
      EXPECT_GT(pins, 0);
    }
    for (size_t i = 0; i < level.slots.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        // At two radii apart the tap circles of two slots at most touch, so a tap cannot mean
        // both.
        EXPECT_GE(glm::distance(level.slots[i].pos.Flat(), level.slots[j].pos.Flat()), 2 * kTapRadius);
      }
    }

    const Moves solution = ReadSolution(number);
    // A solution of two moves needs two hints; longer ones need at least three.
    EXPECT_GE(level.hints.size(), std::min<size_t>(3, solution.size()));
    for (const HintData& hint : level.hints) {
      // Hint ids count from 1: hint 1 marks the slot that the first move, at index 0, takes its
      // nail from.
      EXPECT_EQ(hint.pos.Flat(), level.slots.at(solution.at(hint.hintId - 1).from).pos.Flat());
    }
    EXPECT_EQ(std::ranges::count(level.slots, true, &SlotData::hasLock), level.key ? 1 : 0);
  }
}

TEST(ShippedLevels, GrowAndBringInEverything) {
  const auto levels = AllLevels();
  EXPECT_EQ(levels.front().board.size(), 1u);
  EXPECT_GE(levels.back().board.size(), 15u);

  std::set<int> types;
  for (const LevelData& level : levels) {
    for (const BoardData& board : level.board) types.insert(board.type);
  }
  EXPECT_EQ(types.size(), LevelConvert::boards.size());

  const std::function<bool(const LevelData&)> features[] = {
      [](const LevelData& level) { return level.key.has_value(); },
      [](const LevelData& level) { return level.ad.has_value(); },
      [](const LevelData& level) {
        return std::ranges::any_of(level.board, &BombData::Exists, &BoardData::bomb);
      }};
  for (const auto& has : features) {
    // Has to stop the test on failure, because the next line dereferences the level that is found.
    ASSERT_GE(std::ranges::count_if(levels, has), 15);
    const LevelData& debut = *std::ranges::find_if(levels, has);
    // The level where a feature first appears must have none of the other two, so that the player
    // meets one new thing at a time.
    EXPECT_EQ(std::ranges::count_if(features, [&](const auto& other) { return other(debut); }), 1);
  }
}

TEST(ShippedLevels, NoTwoAreAlike) {
  std::vector<Silhouette> seen;
  for (const LevelData& level : AllLevels()) {
    const Silhouette silhouette(level);
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_LE(silhouette.Likeness(seen[i]), 0.8f) << "levels " << i + 1 << " and " << seen.size() + 1;
    }
    // Added after the comparisons, or the level would be compared with itself.
    seen.push_back(silhouette);
  }
}

}  // namespace
}  // namespace qm::ScrewPuzzle
