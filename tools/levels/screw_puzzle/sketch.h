#pragma once

#include <vector>

#include "games/screw_puzzle/rules/board_shape.h"

namespace qm::levels::screws {

using ScrewPuzzle::BoardShape;
using ScrewPuzzle::BoardType;
using ScrewPuzzle::Polygon;

// How far from the middle of a sketch its boards may reach.
inline constexpr glm::vec2 kReach{4.8f, 5.7f};

// One board, described by two points, so that patterns can be mirrored and turned point by point.
//   bars, Plate, Disc   nails at `a` and `b`; any bar type stands for the bar of the right length
//   Square              nails at `a` and `b`, in opposite corners
//   Tile                one nail at `a`; a side faces `b`
//   Triangle, U, V, W   nails at `a` and `b`; the rest stands `depth` to the left of that line
//   L                   its corner at `a`, one leg to `b`, the other `depth` to the left; nails in both ends
struct Stroke {
  BoardType type = BoardType::Bar;
  glm::vec2 a{}, b{};
  float depth = 0;

  // Left for right.
  Stroke Mirrored() const { return {type, {-a.x, a.y}, {-b.x, b.y}, -depth}; }
  Stroke Turned(float degrees) const;
  Stroke Shifted(glm::vec2 offset) const { return {type, a + offset, b + offset, depth}; }
};

// A stroke worked out as a board.
struct Piece {
  BoardType type = BoardType::Bar;
  glm::vec2 position{};
  float degrees = 0;
  glm::vec2 scale{1, 1};
  Polygon nails;
  BoardShape shape;
  Polygon samples;  // Points spread evenly over it, for measuring overlaps.
  int group = 0;    // Pieces that were added together are each other's images in the pattern.

  // Broad boards lie under the narrow ones, which they would otherwise hide.
  bool IsBroad() const;
  bool Touches(const Piece& other) const;
};

// A pattern of boards and the nails that hold them. It only takes strokes that keep it sound: every nail is
// well inside or well clear of every board, a finger can tell the nails apart, and no board hides another.
class Sketch {
 public:
  // Adds all of the strokes (repeats count once), or none.
  bool TryAdd(const std::vector<Stroke>& strokes);

  const std::vector<Piece>& Pieces() const { return _pieces; }
  const Polygon& Nails() const { return _nails; }
  int BoardCount() const { return static_cast<int>(_pieces.size()); }
  int NailCount() const { return static_cast<int>(_nails.size()); }

  // Half the width and height of the boards' bounds.
  glm::vec2 Extent() const;

  // How many separate clusters the boards form.
  int ClusterCount() const;

  // A layer for each piece, from 0: touching pieces differ, and a group shares one where it can.
  std::vector<int> Layers(int wanted) const;

  // From the nearest board's edge; negative inside one.
  float Distance(glm::vec2 point) const;
  bool HasRoomForSlot(glm::vec2 point) const;

 private:
  bool Fits(const Piece& piece) const;
  bool NailsAreSound() const;

  std::vector<Piece> _pieces;
  Polygon _nails;
  int _groups = 0;
};

}  // namespace qm::levels::screws
