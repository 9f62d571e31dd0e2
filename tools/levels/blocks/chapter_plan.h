#pragma once

#include <vector>

#include "games/blocks/rules/blocks_level_data.h"

namespace qm::blocks {

inline constexpr int kLeastPieceCells = 3;
inline constexpr float kLeastTrayCellWidth = 36;  // Canvas units.

// The shipped chapters, the same at every call. For each level the generator cuts many candidates, and the
// most pleasing one that is fit to play and repeats no earlier level is taken.
std::vector<BlocksChapterData> MakeChapters();

}  // namespace qm::blocks
