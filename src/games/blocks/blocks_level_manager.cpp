/*
 * Hands out levels from chapter packs parsed into records, and starts them through the level
 * loader. Both getLevel and GetLevelCount go through LoadChapterData, which looks the chapter up
 * in the shared packs object. Authors' chapters take another way, as plain files that ChapterFile
 * reads and writes.
 */
#include "games/blocks/blocks_level_manager.h"

#include "foundation/data/record_json.h"
#include "foundation/levels/chapter_file.h"
#include "foundation/levels/chapter_packs.h"
#include "games/blocks/blocks_level_loader.h"

namespace qm::blocks {
namespace {

constexpr std::string_view kAuthoringName = "Blocks";

ChapterPacks<BlocksChapterData> packs("blocks", record::Parse<BlocksChapterData>);

}  // namespace

std::string BlocksLevelManager::PackName(int chapterIndex) { return packs.Name(chapterIndex); }

const std::optional<BlocksChapterData>& BlocksLevelManager::LoadChapterData(int chapterIndex) {
  return packs[chapterIndex];
}

std::optional<BlocksLevelData> BlocksLevelManager::getLevel(int chapter, int level) {
  const auto& data = LoadChapterData(chapter);
  // Levels count from 0, so a chapter of 20 has 0 to 19; other numbers give nothing, as does a
  // chapter without data.
  if (!data || level < 0 || level >= std::ssize(data->levels)) return std::nullopt;
  return data->levels[level];
}

int BlocksLevelManager::GetLevelCount(int chapter) {
  const auto& data = LoadChapterData(chapter);
  return data ? static_cast<int>(data->levels.size()) : 0;
}

void BlocksLevelManager::PlayGame(int section, int level) {
  BlocksLevelLoader::Instance()->init(section, level);
}

bool BlocksLevelManager::saveChapterDataToGenerator(const BlocksChapterData& chapterData) {
  return ChapterFile(kAuthoringName, chapterData.chapterIndex).Write(record::ToJson(chapterData).dump());
}

std::optional<BlocksChapterData> BlocksLevelManager::LoadChapterDataFromGenerator(int chapterIndex) {
  // An exception while reading or parsing ends like an unreadable file: with nothing.
  try {
    const FileRead file = ChapterFile(kAuthoringName, chapterIndex).Read();
    return file.Ok() ? std::optional(record::Parse<BlocksChapterData>(file.bytes)) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace qm::blocks
