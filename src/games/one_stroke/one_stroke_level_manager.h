#pragma once

#include <optional>
#include <string>

#include "foundation/levels/level_manager.h"
#include "games/one_stroke/rules/level_data.h"

namespace qm::one_stroke {

// Finds the levels in their chapter packs and starts them, and keeps the editor's chapter files. Each pack is
// read once a run; one that is missing or damaged is a logged error and a chapter of no levels.
class OneStrokeLevelManager : public ILevelManager {
 public:
  static std::string PackName(int chapterIndex);

  // Nothing when the pack cannot be read.
  static const std::optional<OneStrokeChapterData>& LoadChapterData(int chapterIndex);
  static std::optional<OneStrokeLevelData> getLevel(int chapter, int level);
  static int GetSectionCount(int section);

  static void PlayGame(int section, int level);
  void playGame(int section, int level) override { PlayGame(section, level); }

  // For the editor: a chapter as a plain file under the working directory. A missing file reads as no
  // chapter and no fault; a file that is there and cannot be read as no chapter and why.
  struct ChapterFileRead {
    std::optional<OneStrokeChapterData> chapter;
    std::string fault;
  };
  static ChapterFileRead ReadChapterFile(int chapterIndex);
  // Never replaces a file that cannot be read: it may hold levels that nobody asked to change.
  static bool saveChapterDataToGenerator(const OneStrokeChapterData& chapterData);
  static std::optional<OneStrokeChapterData> LoadChapterDataFromGenerator(int chapterIndex) {
    return ReadChapterFile(chapterIndex).chapter;
  }
};

}  // namespace qm::one_stroke
