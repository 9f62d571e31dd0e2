#include "games/one_stroke/one_stroke_level_manager.h"

#include <fmt/format.h>

#include "foundation/cipher/level_pack.h"
#include "foundation/levels/chapter_file.h"
#include "games/one_stroke/level_loader.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm::one_stroke {
namespace {

constexpr std::string_view kAuthoringName = "OneStroke";

std::map<int, std::shared_ptr<const OneStrokeChapterData>> chapters;
const PerRun kReset{chapters};

}  // namespace

std::string OneStrokeLevelManager::PackName(int chapterIndex) {
  return fmt::format("leveldata/onestroke_{}", chapterIndex);
}

std::shared_ptr<const OneStrokeChapterData> OneStrokeLevelManager::LoadChapterData(int chapterIndex) {
  const auto [entry, isNew] = chapters.try_emplace(chapterIndex);
  if (!isNew) return entry->second;
  try {
    entry->second = std::make_shared<OneStrokeChapterData>(
        OneStrokeChapterData::FromJson(LevelPack::Read(PackName(chapterIndex))));
  } catch (const PackError& fault) {
    Log::Error(fault.what());
  } catch (const std::exception& fault) {
    Log::Error(fmt::format("{}: {}", PackName(chapterIndex), fault.what()));
  }
  return entry->second;
}

std::optional<OneStrokeLevelData> OneStrokeLevelManager::getLevel(int chapter, int level) {
  const auto data = LoadChapterData(chapter);
  if (!data) return std::nullopt;
  const auto found = std::ranges::find(data->levels, level, &OneStrokeLevelData::levelIndex);
  return found == data->levels.end() ? std::nullopt : std::optional(*found);
}

int OneStrokeLevelManager::GetSectionCount(int section) {
  const auto data = LoadChapterData(section);
  return data ? static_cast<int>(data->levels.size()) : 0;
}

void OneStrokeLevelManager::PlayGame(int section, int level) {
  OneStrokeLevelLoader::Instance()->init(section, level);
}

bool OneStrokeLevelManager::saveChapterDataToGenerator(const OneStrokeChapterData& chapterData) {
  const ChapterFile file(kAuthoringName, chapterData.chapterIndex);
  return (LoadChapterDataFromGenerator(chapterData.chapterIndex) || file.KeepAside()) &&
         file.Write(chapterData.ToJson());
}

std::optional<OneStrokeChapterData> OneStrokeLevelManager::LoadChapterDataFromGenerator(int chapterIndex) {
  try {
    return OneStrokeChapterData::FromJson(ChapterFile(kAuthoringName, chapterIndex).Read().value());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace qm::one_stroke
