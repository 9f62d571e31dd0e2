#include "games/blocks/blocks_level_manager.h"

#include <fmt/format.h>

#include "foundation/data/record_json.h"
#include "foundation/levels/chapter_file.h"
#include "games/blocks/blocks_level_loader.h"

namespace qm::blocks {
namespace {

constexpr std::string_view kAuthoringName = "Blocks";

}  // namespace

std::string BlocksLevelManager::PackName(int chapterIndex) {
  return fmt::format("leveldata/blocks_{}", chapterIndex);
}

std::optional<BlocksChapterData> BlocksLevelManager::LoadChapterData(int chapterIndex) {
  try {
    return GetSectionObject<BlocksChapterData>(chapterIndex, record::Parse<BlocksChapterData>);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<BlocksLevelData> BlocksLevelManager::getLevel(int chapter, int level) {
  auto data = LoadChapterData(chapter);
  if (!data || level < 0 || level >= std::ssize(data->levels)) return std::nullopt;
  return std::move(data->levels[level]);
}

int BlocksLevelManager::GetLevelCount(int chapter) {
  const auto data = LoadChapterData(chapter);
  return data ? static_cast<int>(data->levels.size()) : 0;
}

void BlocksLevelManager::PlayGame(int section, int level) {
  BlocksLevelLoader::Instance()->init(section, level);
}

bool BlocksLevelManager::saveChapterDataToGenerator(const BlocksChapterData& chapterData) {
  return ChapterFile(kAuthoringName, chapterData.chapterIndex).Write(record::ToJson(chapterData).dump());
}

std::optional<BlocksChapterData> BlocksLevelManager::LoadChapterDataFromGenerator(int chapterIndex) {
  try {
    return record::Parse<BlocksChapterData>(ChapterFile(kAuthoringName, chapterIndex).Read().value());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace qm::blocks
