#pragma once

#include "engine/core/geometry.h"

namespace qm {

// For the click of a button that vanishes at once. The spot under the finger stays deaf for a moment, also
// across a scene change, so that a double tap does not press whatever lay beneath the button.
void SwallowSecondTap();
// The same over a scene that is held still, where Input knows of no finger.
void SwallowSecondTapAt(Vec2 screenPoint);

}  // namespace qm
