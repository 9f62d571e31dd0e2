#pragma once

#include <optional>

#include "levels/one_stroke/sketch.h"
#include "platform/random.h"

namespace qm::one_stroke {

struct OrnamentBrief {
  int lines = 0;  // Roughly.
  bool multipleLines = false;
  bool wormHoles = false;
};

struct Ornament {
  Sketch sketch;
  float flaws = 0;  // How far it is from the brief and from a clean drawing; lower is better.
};

// Invents a symmetric, balanced figure: it scatters nodes in mirrored or turned sets, then anneals the lines
// between them, a whole set at a time. Most attempts come to nothing.
std::optional<Ornament> DrawOrnament(const OrnamentBrief& brief, Random& random);

}  // namespace qm::one_stroke
