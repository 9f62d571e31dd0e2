#pragma once

#include "engine/physics/body.h"

// The bodies and materials that give the game its feel. A unit is one cell of the tower. After a change, see
// what the scripted players of the tests make of it.
namespace qm::hexa_fall {

inline constexpr const char* kPieceTag = "HexaObject";
inline constexpr const char* kFloorTag = "UnderFloor";

// Cells are large on screen, and the usual gravity makes them float.
inline constexpr Vec2 kGravity{0, -18};
// Enough for the tallest tower to carry its own weight without sagging or swaying.
inline constexpr int kVelocityIterations = 80;
inline constexpr int kPositionIterations = 10;

// From centre to corner. Wider than two cells, so that it wedges in a narrow gap and drops through a wide
// one.
inline constexpr float kBallRadius = 1.1f;
inline constexpr float kBallRestHeight = kBallRadius * 0.8660254f + 0.01f;
// The damping lets it tumble one face down a step and stop, where it would otherwise roll on over the edge.
inline constexpr BodySettings kBallBody{
    .type = BodyType::Kinematic, .linearDamping = 0.6f, .angularDamping = 4};
// Light, so that it does not force pieces apart.
inline constexpr PhysicsMaterial kBallMaterial{.friction = 0.7f, .bounciness = 0.05f, .density = 0.4f};

inline constexpr BodySettings kPieceBody{.linearDamping = 0.05f, .angularDamping = 0.3f};
inline constexpr PhysicsMaterial kPieceMaterial{.friction = 0.6f};
// Side play lets a piece slide down between its neighbours. Above and below, the solver keeps just this much
// room between resting bodies, so a tower is exactly as tall as its rows.
inline constexpr Insets kPieceClearance{0.025f, 0.008f, 0.025f, 0.008f};

inline constexpr PhysicsMaterial kFloorMaterial{.friction = 1};
inline constexpr float kWaterLevel = -0.75f;

// Sorting orders in the world, from the back.
enum Order : int { kSkyOrder = -20, kMarkerOrder = -10, kBallOrder = 5, kWaterOrder = 10, kEffectOrder = 20 };

}  // namespace qm::hexa_fall
