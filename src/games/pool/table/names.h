#pragma once

// The tags, physics layers and drawing orders of the pool scene.
namespace qm::pool {

// Each is a tag and a layer. Cue balls are on the layer kCueBall but tagged kBall, so that pockets take them.
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kCueBall = "CueBall";
inline constexpr const char* kBorder = "Border";
inline constexpr const char* kGhost = "Ghost";

// From back to front; the table itself is 0.
namespace order {
inline constexpr int kShadows = 1;
inline constexpr int kPrediction = 2;
inline constexpr int kBalls = 3;
inline constexpr int kCue = 4;
inline constexpr int kControls = 5;
}  // namespace order

}  // namespace qm::pool
