#pragma once

#include "engine/engine.h"

// The game's particle effects, in world units.
namespace qm::hexa_fall {

// Chips of a piece of that size and number of cells.
ParticleStyle BreakEffect(Color color, Vec2 size, int cells);
// Sparks along a star marker's line.
ParticleStyle StarLineEffect(float width);
// A fountain of confetti; it waits for Play.
ParticleStyle WinEffect();
// Drops of water; it destroys its object afterwards.
ParticleStyle SplashEffect();

}  // namespace qm::hexa_fall
