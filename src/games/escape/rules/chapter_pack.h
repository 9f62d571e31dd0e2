#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/escape/rules/board.h"

namespace qm::escape {

std::string PackName(int chapter);

// The board of a line that can be played: one that has a target. Throws LevelError.
Board ReadLevel(std::string_view line);

// The level lines of a chapter, every one of them checked. A pack that is missing, damaged or empty, or that
// holds a malformed line, is logged and gives none.
std::vector<std::string> ReadChapter(int chapter);

}  // namespace qm::escape
