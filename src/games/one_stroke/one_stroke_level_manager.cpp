/*
 * Loads chapters from their packs for play, and reads and writes the editor's plain chapter files.
 * Lookups for play go through the shared packs object and treat an empty result as a chapter
 * without levels. The editor's calls go through ReadChapterFile instead, and saving runs it first
 * to decide whether the file on disk may be replaced.
 */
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
  // When two levels carry the same number, the first in the list wins.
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
  // A missing file has no fault, so a first save creates it; after a fault, the && keeps Write
  // from running.
  return ReadChapterFile(chapterData.chapterIndex).fault.empty() &&
         ChapterFile(kAuthoringName, chapterData.chapterIndex).Write(chapterData.ToJson());
}

OneStrokeLevelManager::ChapterFileRead OneStrokeLevelManager::ReadChapterFile(int chapterIndex) {
  const FileRead file = ChapterFile(kAuthoringName, chapterIndex).Read();
  if (file.Missing()) return {};
  if (!file.Ok()) return {.fault = file.error.message()};
  try {
    return {.chapter = OneStrokeChapterData::FromJson(file.bytes)};
  } catch (const std::exception& error) {
    // The JSON reader opens its messages with its own code and ends them with what it last read, neither of
    // which helps a designer find the place.
    std::string_view what = error.what();
    // A message such as "[code] bad value; last read: 'x'" comes out as "bad value". One with
    // neither part, such as "expected an object", passes whole, since substr with npos runs to the
    // end.
    if (const size_t code = what.find("] "); what.starts_with('[') && code != what.npos)
      what.remove_prefix(code + 2);
    return {.fault = std::string(what.substr(0, what.find("; last read")))};
  }
}

}  // namespace qm::one_stroke
