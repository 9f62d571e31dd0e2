#pragma once

#include <optional>

#include "levels/screw_puzzle/rig.h"

namespace qm::levels::screws {

// Looks for moves that win a level, by playing it: sensible moves with some chance in them, taken back a few
// at a time when they lead nowhere. Gives up after `games` games.
std::optional<Moves> FindSolution(Rig& rig, const LevelData& level, Random& random, int games);

// Mends a solution until it wins at each of many paces, so that it hangs on no timing.
std::optional<Moves> MakeSturdy(Rig& rig, const LevelData& level, Random& random, Moves moves);

}  // namespace qm::levels::screws
