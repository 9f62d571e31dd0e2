#pragma once

namespace qm {

// Shakes the first connected device that can, with a strength of 0 to 1. Does nothing where there is none.
void Rumble(float strength, float seconds);

}  // namespace qm
