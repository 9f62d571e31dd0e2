/*
 * Builds a chapter's path once from the game's name and the index, then replaces or reads the file
 * there as a whole.
 */
#include "foundation/levels/chapter_file.h"

#include <fmt/format.h>

namespace qm {

ChapterFile::ChapterFile(std::string_view game, int chapterIndex)
    : _path(fmt::format("{0}/{0}ChapterData_{1}.json", game, chapterIndex)) {}

bool ChapterFile::Write(std::string_view text) const {
  // Replace returns an error that tests false on success, hence the negation.
  return !Files::Replace(_path, text, Files::kReadableByAll);
}

FileRead ChapterFile::Read() const { return Files::Read(_path); }

}  // namespace qm
