#pragma once

#include <vector>

#include "games/connect/rules/graph.h"
#include "levels/common/chapters.h"

namespace qm::connect {

using levels::kChapterCount;
using levels::kLevelsPerChapter;

// The levels of one chapter, easiest first; the same every time. Chapter 0 is on 5x5 grids, and each
// further chapter adds a row and a column.
std::vector<Graph> GenerateChapter(int chapter);

// Equal for levels that are turns or mirrors of one another.
std::vector<int> LevelKey(const Graph& level);

bool RunsBesideItself(const Graph& grid, const Graph::Path& path);

}  // namespace qm::connect
