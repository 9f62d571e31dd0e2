#pragma once

#include <array>

#include "foundation/theme/palette.h"

namespace qm {

// How a step of the difficulty chooser is shown to the player, there and in the match that follows.
struct DifficultyLook {
  const char* name;
  const char* mascot;
  Color color;
};

inline constexpr std::array kDifficultyLooks{
    DifficultyLook{"Easy", "Art/Mascot/slime_0.svg", theme::kLime},
    DifficultyLook{"Medium", "Art/Mascot/slime_1.svg", theme::kAmber},
    DifficultyLook{"Hard", "Art/Mascot/slime_2.svg", theme::kCoral},
    DifficultyLook{"Extreme", "Art/Mascot/slime_3.svg", theme::kViolet},
};

}  // namespace qm
