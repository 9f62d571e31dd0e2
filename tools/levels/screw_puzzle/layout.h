#pragma once

#include <bitset>
#include <optional>

#include "games/screw_puzzle/rules/level_data.h"
#include "levels/screw_puzzle/sketch.h"
#include "platform/random.h"

namespace qm::levels::screws {

using ScrewPuzzle::LevelData;

// What the key opens.
enum class Lock { None, SpareSlot, Nail };

// What a level has besides its boards and their nails.
struct Fittings {
  int spareSlots = 2;        // Free, in the row above the boards.
  bool hiddenSlots = false;  // Free, but under a board.
  Lock lock = Lock::None;
  bool bomb = false;
  bool adSlot = false;
};

// Hangs a sketch on the wall. Nothing when it has no place for one of the fittings.
std::optional<LevelData> LayOut(const Sketch& sketch, const Fittings& fittings, Random& random);

// The parts of the wall that a level's boards cover.
class Silhouette {
 public:
  explicit Silhouette(const LevelData& level);

  // 1 when the two are the same, 0 when they share nothing.
  float Likeness(const Silhouette& other) const;

 private:
  static constexpr int kCells = 48;

  std::bitset<kCells * kCells> _covered;
};

// A record of normal size at a point.
ScrewPuzzle::ObjectPosition PlacedAt(glm::vec2 point);

}  // namespace qm::levels::screws
