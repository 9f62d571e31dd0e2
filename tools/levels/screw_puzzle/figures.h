#pragma once

#include "levels/screw_puzzle/sketch.h"

namespace qm::levels::screws {

// The patterns that are drawn by hand, in the order that the levels use them. The first three are the
// tutorials'.
Sketch DrawFigure(int index);

}  // namespace qm::levels::screws
