#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/cipher/level_pack.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {

// The packs of one chapter puzzle, "leveldata/<stem>_<chapter>". One that is missing, damaged or refused by
// the game's parser is one logged error and no chapter. Each game keeps one of these as a static.
template <class Chapter>
class ChapterPacks {
 public:
  // Is given a pack's plain text, and refuses it by throwing a std::exception that says why.
  using Parser = Chapter (*)(std::string_view plain);

  ChapterPacks(std::string_view stem, Parser parse) : _stem(stem), _parse(parse) {}

  std::string Name(int chapter) const { return fmt::format("leveldata/{}_{}", _stem, chapter); }

  // Reads the pack afresh.
  std::optional<Chapter> Read(int chapter) const {
    try {
      return _parse(LevelPack::Read(Name(chapter)));
    } catch (const PackError& fault) {
      Log::Error(fault.what());
    } catch (const std::exception& fault) {
      Log::Error(fmt::format("{}: {}", Name(chapter), fault.what()));
    }
    return std::nullopt;
  }

  // Reads each pack once a run.
  const std::optional<Chapter>& operator[](int chapter) {
    const auto [entry, isNew] = _chapters.try_emplace(chapter);
    if (isNew) entry->second = Read(chapter);
    return entry->second;
  }

 private:
  std::string _stem;
  Parser _parse;
  std::map<int, std::optional<Chapter>> _chapters;
  PerRun _reset{_chapters};
};

// The parser of a pack that holds one level a line. `ReadLine` refuses a line by throwing.
template <auto ReadLine>
auto ParseLevelLines(std::string_view plain) {
  std::vector<decltype(ReadLine(plain))> levels;
  for (const std::string& line : LevelPack::Lines(plain)) {
    try {
      levels.push_back(ReadLine(line));
    } catch (const std::exception& fault) {
      throw std::invalid_argument(fmt::format("level {}: {}", levels.size(), fault.what()));
    }
  }
  if (levels.empty()) throw std::invalid_argument("holds no levels");
  return levels;
}

}  // namespace qm
