#pragma once

#include <optional>
#include <string>

#include "foundation/cipher/level_pack.h"
#include "foundation/levels/level_manager.h"
#include "games/blocks/rules/blocks_level_data.h"

namespace qm::blocks {

// Finds the levels in their chapter packs and starts them. Each pack is read once a run; one that is missing
// or damaged is a logged error and a chapter of no levels.
class BlocksLevelManager : public ILevelManager {
 public:
  static std::string PackName(int chapterIndex);

  // For tools: what `strToObject` makes of the pack's plain text; nothing for an empty pack. Throws
  // PackError.
  template <class T>
  static std::optional<T> GetSectionObject(int sectionId, const auto& strToObject) {
    const std::string text = LevelPack::Read(PackName(sectionId));
    return text.empty() ? std::nullopt : std::optional<T>(strToObject(text));
  }

  static const std::optional<BlocksChapterData>& LoadChapterData(int chapterIndex);
  static std::optional<BlocksLevelData> getLevel(int chapter, int level);
  static int GetLevelCount(int chapter);

  static void PlayGame(int section, int level);
  void playGame(int section, int level) override { PlayGame(section, level); }

  // For authors: a chapter as a plain file under the working directory.
  static bool saveChapterDataToGenerator(const BlocksChapterData& chapterData);
  static std::optional<BlocksChapterData> LoadChapterDataFromGenerator(int chapterIndex);
};

}  // namespace qm::blocks
