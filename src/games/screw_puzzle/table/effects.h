#pragma once

#include "engine/engine.h"

// Short flourishes in the world. Each cleans up after itself and touches nothing in play.
namespace qm::ScrewPuzzle::effects {

// The view of the ring and chips where a nail is picked or put down; it plays whenever it is activated.
void BuildNailEffect(Object& root);

void Sparkle(Vec2 position);
void ShatterNail(Vec2 position);
// With splinters in the colour of the board that is blown up.
void Explode(Vec2 position, Color splinters);
// The key flies to the padlock, which bursts open.
void OpenLock(Vec2 key, Vec2 lock);

}  // namespace qm::ScrewPuzzle::effects
