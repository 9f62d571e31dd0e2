#pragma once

#include "engine/engine.h"
#include "games/one_stroke/rules/stroke.h"

namespace qm::one_stroke {

// Has the caption under the board explain the newest thing in the figure.
void ExplainFigure(Object& caption, const Stroke& stroke);

}  // namespace qm::one_stroke
