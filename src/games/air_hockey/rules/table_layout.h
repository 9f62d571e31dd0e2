#pragma once

#include "engine/core/geometry.h"

namespace qm::AirHockey {

// Player one guards the lower goal and player two the upper.
enum class PlayerInfo { None = 0, PlayerOne = 1, PlayerTwo = 2 };

// -1 for the lower half and 1 for the upper.
constexpr float SideOf(PlayerInfo player) { return player == PlayerInfo::PlayerOne ? -1.0f : 1.0f; }

// For whatever is kept in pairs, player one's first.
constexpr size_t IndexOf(PlayerInfo player) { return player == PlayerInfo::PlayerOne ? 0 : 1; }

// Lengths are table units, counted from the centre spot.
inline constexpr float kHalfLength = 4.6f;
inline constexpr float kCornerRadius = 0.8f;
inline constexpr float kPuckRadius = 0.25f;
inline constexpr float kMalletRadius = 0.44f;
// A mallet's object has this scale unless a power has shrunk it.
inline constexpr float kMalletScale = 0.62f;
inline constexpr float kMalletStartY = 3.3f;
inline constexpr float kMalletLimitY = 3.9f;
inline constexpr float kServeY = 1.6f;
inline constexpr float kSideWallThickness = 1.4f;
// The length of an end-wall piece at scale 1; less than 1 widens the goal mouth.
inline constexpr float kEndWallUnit = 0.7f;

// The measures of the table that depend on the screen's width. They grow with its logarithm, so a tablet gets
// a wider table but not a square one.
struct TableLayout {
  // `canvasWidth` is in canvas units: 1080 on a phone.
  explicit TableLayout(float canvasWidth);

  // The half that a player's mallet stays in. It reaches over the centre line by the mallet's margin, so that
  // a mallet can stand on the line.
  Rect AreaOf(PlayerInfo player) const;
  // From the middle of a goal to a post.
  float HalfMouth() const { return endWallX - endWallScale * kEndWallUnit / 2; }

  // From the centre to the face of a side wall, and to its middle.
  float halfWidth;
  float sideWallX;
  // How far to either side a mallet may be sent.
  float malletLimitX;
  float powerWallScale;
  float endWallScale;
  float endWallX;
  float cornerX;
  float areaWidth;
};

}  // namespace qm::AirHockey
