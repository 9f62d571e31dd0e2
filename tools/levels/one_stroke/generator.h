#pragma once

#include <vector>

#include "games/one_stroke/rules/level_data.h"
#include "levels/common/chapters.h"

namespace qm::one_stroke {

using levels::kChapterCount;
using levels::kLevelsPerChapter;

// Every chapter, the same every time. A chapter opens with a small level that shows what is new in it; the
// rest follow by how rarely a random stroke draws them. They are made together so that no outline repeats.
std::vector<OneStrokeChapterData> GenerateChapters();

}  // namespace qm::one_stroke
