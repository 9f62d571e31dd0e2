#pragma once

#include <string>

#include "engine/time/routine.h"

namespace qm::bench {

// Says "stop NAME" for each screen that a player may leave alone, and that Rest measures, and "touched NAME"
// for each that it measures with a finger moving.
void SayRestingStops();

// Takes the app to that screen, as a player would get there, and measures what the whole process costs while
// it rests there: "measuring NAME" once it has settled, then "cpu NAME" with the percent of a core, or else
// "lost NAME" where it could not get there.
Routine Rest(std::string name);

}  // namespace qm::bench
