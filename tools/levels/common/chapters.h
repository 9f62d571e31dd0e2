#pragma once

namespace qm::levels {

// What each of the chapter puzzles ships.
inline constexpr int kChapterCount = 5;
inline constexpr int kLevelsPerChapter = 50;

}  // namespace qm::levels
