/*
 * Checks two pieces of the level rules without starting the app: the reading of level text into
 * LevelData and the geometry of the board shapes. One text mixes sound, odd and unknown records,
 * and a list of broken ones must each throw LevelError. The shape test samples a grid over each
 * template at three scales and compares the signed distance, negative inside, with the convex
 * parts and the round corners.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/geometry.h"
#include "games/screw_puzzle/rules/board_shape.h"
#include "games/screw_puzzle/rules/level_convert.h"

namespace qm::ScrewPuzzle {
namespace {

TEST(LevelText, ReadsEveryKindOfRecord) {
  // The adjacent literals join into one text, in which "||" ends a record and "~~" parts its name
  // from its body.
  const LevelData level = LevelConvert::GetLevel(
      R"(BOARD:board_U:x~~{"pos":{"x":1,"y":-2.5},"rot":{"z":90},"layer":5,"type":7,"other":1}~~ignored||)"
      R"(board:board_u~~{"bomb":{"pos":{"x":3},"scale":{"z":0.001}}}||)"
      R"(slot:a~~{"hasNail":true}||slot:b~~{"hasLock":true}||hint:~~{"hintId":4}||tut:t~~{"step":2}||)"
      R"(spr:key~~{"pos":{"x":1}}||SPR:KEY~~{"pos":{"x":2}}||spr:tree~~rubbish||savable:Ad~~{"pos":{"y":6}}||)"
      R"(time~~10||Time~~30||time:late~~99|| slot:spaced~~{}||other||)");

  ASSERT_EQ(level.board.size(), 2u);
  // The type comes from the name board_U; the "type":7 in the body has no say.
  EXPECT_EQ(level.board[0].type, 10);
  EXPECT_EQ(LevelConvert::GetPosition(level.board[0].pos), glm::vec3(1, -2.5, 0));
  EXPECT_EQ(level.board[0].rot.z, 90);
  EXPECT_EQ(level.board[0].layer, 5);
  EXPECT_FALSE(level.board[0].bomb.Exists());
  EXPECT_EQ(level.board[1].type, -1) << "board names are compared exactly";
  EXPECT_TRUE(level.board[1].bomb.Exists());
  // " slot:spaced" is not read as a slot because of its leading space.
  ASSERT_EQ(level.slots.size(), 2u);
  EXPECT_TRUE(level.slots[0].hasNail && !level.slots[0].hasLock);
  EXPECT_TRUE(!level.slots[1].hasNail && level.slots[1].hasLock);
  EXPECT_EQ(level.hints.at(0).hintId, 4);
  EXPECT_EQ(level.tuts.at(0).step, 2);
  // The name of this record is read in either case, and the later one wins, so x is 2 and not 1.
  EXPECT_EQ(level.key.value().pos.x, 2);
  EXPECT_EQ(level.ad.value().pos.y, 6);
  // "Time" replaces the earlier 10 with 30, while "time:late" is not a time record and its 99 is
  // passed over.
  EXPECT_EQ(level.time, 30);
}

TEST(LevelText, RefusesAKnownRecordWithoutASoundBody) {
  for (const char* text : {"slot:a", "time", "time~~soon", "board:board_L~~{", "hint:a~~[1]", "slot:a~~null",
                           R"(slot:a~~{"pos":3})", R"(slot:a~~{"pos":{"x":"left"}})"}) {
    EXPECT_THROW(LevelConvert::GetLevel(text), LevelError) << text;
  }
}

// The outline makes the picture and the convex parts the collider; both have to be the shape.
TEST(BoardShape, OutlineAndPartsAgreeForEveryTemplate) {
  // Expects corners in counter-clockwise order: a negative cross product puts the point outside
  // that edge. A mirrored scale must therefore keep the order.
  const auto inside = [](const Polygon& convex, Vec2 point) {
    for (size_t i = 0; i < convex.size(); ++i) {
      if (Cross(convex[(i + 1) % convex.size()] - convex[i], point - convex[i]) < 0) return false;
    }
    return true;
  };
  for (size_t type = 0; type < LevelConvert::boards.size(); ++type) {
    for (const Vec2 scale : {Vec2(1), Vec2(1.7f, 0.84f), Vec2(-1.2f, 1.5f)}) {
      SCOPED_TRACE(LevelConvert::boards[type]);
      const BoardShape shape = BoardShape::Of(static_cast<BoardType>(type), scale);
      for (const Vec2 point : shape.Outline()) ASSERT_NEAR(shape.Distance(point), 0, 1e-4);

      const auto parts = shape.ConvexParts();
      for (Vec2 point(-6.03f); point.y < 6; point.y += 0.1f) {
        for (point.x = -6.03f; point.x < 6; point.x += 0.1f) {
          // So close to the edge, rounding could decide either way.
          if (std::abs(shape.Distance(point)) < 1e-3f) continue;
          // A point is solid within a convex part or within the radius of a core point, which
          // rounds the corners.
          const bool solid =
              std::ranges::any_of(parts, [&](const Polygon& part) { return inside(part, point); }) ||
              std::ranges::any_of(shape.core, [&](Vec2 c) { return glm::distance(c, point) < shape.radius; });
          ASSERT_EQ(solid, shape.Distance(point) < 0) << point.x << ", " << point.y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm::ScrewPuzzle
