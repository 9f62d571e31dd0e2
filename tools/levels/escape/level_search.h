#pragma once

#include <vector>

#include "games/escape/rules/board.h"
#include "levels/common/chapters.h"

namespace qm::levels::escape {

// No level has more positions than this, which bounds the hint search wherever the player asks for it.
inline constexpr int kMaxPositions = 11'000;

// Finds the levels of one chapter from fixed seeds, easiest first. Each is the hardest position of its
// blocks, so no level is a position of a level with another move count.
std::vector<qm::escape::Board> FindChapter(int chapter);

}  // namespace qm::levels::escape
