#include "games/one_stroke/one_stroke_level_manager.h"

#include "foundation/levels/chapter_file.h"
#include "foundation/levels/chapter_packs.h"
#include "games/one_stroke/level_loader.h"

namespace qm::one_stroke {
namespace {

constexpr std::string_view kAuthoringName = "OneStroke";

ChapterPacks<OneStrokeChapterData> packs("onestroke", OneStrokeChapterData::FromJson);

}  // namespace

std::string OneStrokeLevelManager::PackName(int chapterIndex) { return packs.Name(chapterIndex); }

const std::optional<OneStrokeChapterData>& OneStrokeLevelManager::LoadChapterData(int chapterIndex) {
  return packs[chapterIndex];
}

std::optional<OneStrokeLevelData> OneStrokeLevelManager::getLevel(int chapter, int level) {
  const auto& data = LoadChapterData(chapter);
  if (!data) return std::nullopt;
  const auto found = std::ranges::find(data->levels, level, &OneStrokeLevelData::levelIndex);
  return found == data->levels.end() ? std::nullopt : std::optional(*found);
}

int OneStrokeLevelManager::GetSectionCount(int section) {
  const auto& data = LoadChapterData(section);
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
