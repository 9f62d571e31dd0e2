#pragma once

#include <optional>

#include "levels/one_stroke/sketch.h"
#include "platform/random.h"

namespace qm::one_stroke {

// Doubles the fewest lines that let one stroke draw the sketch, keeping it symmetric where that is possible.
std::optional<Sketch> Balance(Sketch sketch);

// Makes a level of a sketch: finds a stroke, then adds up to `arrows` one-way pairs and `triggers` triggers
// that the stroke obeys. Each trigger has an arrow that it must turn. Nothing when that does not work out.
std::optional<OneStrokeLevelData> Dress(const Sketch& sketch, int arrows, int triggers, Random& random);

// The share of `trials` strokes of random legal moves, from a random start, that draw the whole figure.
float SuccessRate(const Figure& figure, int trials);

}  // namespace qm::one_stroke
