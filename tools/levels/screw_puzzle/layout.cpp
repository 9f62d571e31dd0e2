/*
 * Turns a sketch into a level: LayOut copies the pieces to boards, then adds the nails, the spare
 * row and the fittings asked for, and returns nothing when one of them finds no place. Places are
 * sought in the sketch's own coordinates, where its distances are measured, and moved by
 * kSketchCentre only when they are stored. The order of the slots matters, since moves name them
 * by index. Silhouette compares finished levels.
 */
#include "levels/screw_puzzle/layout.h"

#include <algorithm>
#include <functional>

#include "games/screw_puzzle/rules/dimensions.h"

namespace qm::levels::screws {
namespace {

using ScrewPuzzle::BoardData;

// The sketch hangs below the row of spare slots.
constexpr glm::vec2 kSketchCentre{0, -0.85f};
constexpr float kSpareSpacing = 1.5f;
// There are seven colours of board.
constexpr int kColours = 7;
constexpr int kPlacingTries = 300;

using Test = std::function<bool(glm::vec2)>;

// Takes the first of up to 300 points that suits. The first 37 lie on the axis, the rest anywhere
// up to half a unit short of the sketch's reach. Nothing comes back when they all fail, even if a
// place exists.
std::optional<glm::vec2> FindPlace(Random& random, const Test& suits) {
  for (int i = 0; i < kPlacingTries; ++i) {
    // The axis of symmetry is tried first.
    const float x = i < kPlacingTries / 8 ? 0 : random.Range(-1.f, 1.f);
    const glm::vec2 point = glm::vec2(x, random.Range(-1.f, 1.f)) * (kReach - 0.5f);
    if (suits(point)) return point;
  }
  return std::nullopt;
}

// Board i is made from piece i, and AddBomb counts on that. The random first layer shifts them
// all: a first of 5 with layers 0 to 2 gives 5 to 7. False when the sketch needs more than seven
// layers. The sketch must have a piece.
bool AddBoards(LevelData& level, const Sketch& sketch, Random& random) {
  const std::vector<int> layers = sketch.Layers(random.Range(3, 6));
  const int first = random.Range(0, kColours);
  for (const Piece& piece : sketch.Pieces()) {
    BoardData& board = level.board.emplace_back();
    board.pos = PlacedAt(piece.position + kSketchCentre).pos;
    board.scale = {piece.scale.x, piece.scale.y, 1};
    board.rot.z = piece.degrees;
    board.layer = first + layers[level.board.size() - 1];
    board.color = {1, 1, 1, 1};
    board.type = static_cast<int>(piece.type);
  }
  return std::ranges::max(layers) < kColours;
}

void AddSpareRow(LevelData& level, const Fittings& fittings) {
  const int count = fittings.spareSlots + (fittings.lock == Lock::SpareSlot) + fittings.adSlot;
  // The lock goes to the left end when an ad holds the right one, and else to the middle. Two
  // spares and a lock make slots at -1.5, 0 and 1.5, with index 1 locked; an ad as well makes
  // four, from -2.25 to 2.25, with index 0 locked.
  const int locked = fittings.lock != Lock::SpareSlot ? -1 : fittings.adSlot ? 0 : count / 2;
  for (int i = 0; i < count; ++i) {
    const float x = kSpareSpacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
    level.slots.push_back({PlacedAt({x, ScrewPuzzle::kSpareRowY}), false, i == locked});
  }
  if (fittings.adSlot) level.ad = ScrewPuzzle::SaveAbleAd{PlacedAt(level.slots.back().pos.Flat())};
}

bool AddHiddenSlots(LevelData& level, const Sketch& sketch, Random& random) {
  const auto hides = [&](glm::vec2 point) {
    return sketch.Distance(point) < -0.36f && sketch.HasRoomForSlot(point);
  };
  const auto place = FindPlace(random, [&](glm::vec2 point) {
    // A point off the axis gets a twin at -x, and this bound keeps the two a slot's spacing apart.
    // HasRoomForSlot cannot see to that, as it looks at the nails alone.
    return (point.x == 0 || point.x > ScrewPuzzle::kTapRadius + 0.02f) && hides(point) &&
           hides({-point.x, point.y});
  });
  if (!place) return false;
  level.slots.push_back({PlacedAt(*place + kSketchCentre)});
  if (place->x != 0) level.slots.push_back({PlacedAt(glm::vec2(-place->x, place->y) + kSketchCentre)});
  return true;
}

// In the open, with a board above it that can come down on it.
bool AddKey(LevelData& level, const Sketch& sketch, Random& random) {
  const auto place = FindPlace(random, [&](glm::vec2 point) {
    return sketch.Distance(point) > ScrewPuzzle::kKeyRadius + 0.22f && sketch.HasRoomForSlot(point) &&
           sketch.Distance(point + glm::vec2(0, 1.5f)) < 0.3f;
  });
  if (place) level.key = ScrewPuzzle::KeyData{PlacedAt(*place + kSketchCentre), 0, {1, 1, 1, 1}};
  return place.has_value();
}

// In full view, on a board that has another of its layer to run into; over a crossing if there is one.
bool AddBomb(LevelData& level, const Sketch& sketch, Random& random) {
  size_t carrier = 0;
  for (const int boardsUnder : {2, 1}) {
    // The test leaves the topmost board near the point in carrier. FindPlace stops at the first
    // point that suits, so after a success carrier belongs to that point.
    const auto place = FindPlace(random, [&](glm::vec2 point) {
      int under = 0, top = -1;
      for (size_t i = 0; i < level.board.size(); ++i) {
        const float distance = sketch.Pieces()[i].shape.Distance(point);
        under += distance < 0;
        if (distance < ScrewPuzzle::kBombRadius + 0.1f && level.board[i].layer > top)
          top = level.board[carrier = i].layer;
      }
      return under >= boardsUnder &&
             sketch.Pieces()[carrier].shape.Distance(point) < -ScrewPuzzle::kBombRadius &&
             sketch.HasRoomForSlot(point) && std::ranges::count(level.board, top, &BoardData::layer) > 1;
    });
    if (!place) continue;
    BoardData& board = level.board[carrier];
    board.bomb.pos = PlacedAt(*place + kSketchCentre).pos;
    board.bomb.scale = {1 / board.scale.x, 1 / board.scale.y, 1};
    return true;
  }
  return false;
}

}  // namespace

ScrewPuzzle::ObjectPosition PlacedAt(glm::vec2 point) { return {{point.x, point.y, 0}, {1, 1, 1}, {}}; }

std::optional<LevelData> LayOut(const Sketch& sketch, const Fittings& fittings, Random& random) {
  LevelData level;
  if (!AddBoards(level, sketch, random)) return std::nullopt;

  // The destroy-screw power-up takes nails in this order: from the top, as one reads.
  Polygon nails = sketch.Nails();
  std::ranges::sort(nails, {}, [](glm::vec2 nail) { return std::pair(std::round(-nail.y * 10), nail.x); });
  // Nails go in before other slots, so the indices below NailCount are theirs. The choice of the
  // locked nail relies on it.
  for (const glm::vec2 nail : nails) level.slots.push_back({PlacedAt(nail + kSketchCentre), true});
  if (fittings.lock == Lock::Nail) level.slots[random.Range(0, sketch.NailCount())].hasLock = true;
  AddSpareRow(level, fittings);

  if (fittings.hiddenSlots && !AddHiddenSlots(level, sketch, random)) return std::nullopt;
  if (fittings.lock != Lock::None && !AddKey(level, sketch, random)) return std::nullopt;
  if (fittings.bomb && !AddBomb(level, sketch, random)) return std::nullopt;
  return level;
}

Silhouette::Silhouette(const LevelData& level) {
  for (const BoardData& board : level.board) {
    const BoardShape shape = BoardShape::Placed(board);
    for (int i = 0; i < kCells * kCells; ++i) {
      const glm::vec2 cell = (glm::vec2(i % kCells, i / kCells) + 0.5f) / static_cast<float>(kCells) - 0.5f;
      if (shape.Distance(cell * ScrewPuzzle::kWallSize) < 0) _covered.set(i);
    }
  }
}

// The cells that both cover, divided by those that either covers: 300 shared of 500 give 0.6. At
// least one of the two must cover a cell.
float Silhouette::Likeness(const Silhouette& other) const {
  return static_cast<float>((_covered & other._covered).count()) /
         static_cast<float>((_covered | other._covered).count());
}

}  // namespace qm::levels::screws
