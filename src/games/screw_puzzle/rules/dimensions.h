#pragma once

#include <glm/glm.hpp>

// Sizes that the game and the level composer agree on, in world units (100 canvas units on a 9:16 screen).
namespace qm::ScrewPuzzle {

// The wall that the slots are drilled in, centred on the origin.
inline constexpr glm::vec2 kWallSize{10.2f, 14.0f};
// The height of the row of spare slots, along the top of the wall.
inline constexpr float kSpareRowY = 6;

// A nail's shank, which is what boards rest on; also the size of holes and slots.
inline constexpr float kShankRadius = 0.24f;
inline constexpr float kHeadRadius = 0.33f;
// How far from a slot a tap still counts. Slots are at least twice this apart.
inline constexpr float kTapRadius = 0.55f;
// A board this near to the middle of a slot covers it.
inline constexpr float kCoverRadius = 0.1f;
inline constexpr float kKeyRadius = 0.4f;
inline constexpr float kBombRadius = 0.36f;
// The pictures of the key, and of what covers a slot.
inline constexpr float kKeySize = 1.15f;
inline constexpr float kCoverSize = 1.1f;

// Far enough below the wall for the longest board to have left it.
inline constexpr float kFloorY = -17;

// Different `layer` values in one level.
inline constexpr int kMaxLayers = 10;

}  // namespace qm::ScrewPuzzle
