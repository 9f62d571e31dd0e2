#include "foundation/levels/chapter_file.h"

#include <fmt/format.h>

#include "platform/files.h"

namespace qm {

ChapterFile::ChapterFile(std::string_view game, int chapterIndex)
    : _path(fmt::format("{0}/{0}ChapterData_{1}.json", game, chapterIndex)) {}

bool ChapterFile::Write(std::string_view text) const {
  return !Files::Replace(_path, text, Files::kReadableByAll);
}

std::optional<std::string> ChapterFile::Read() const {
  FileRead file = Files::Read(_path);
  return file.Ok() ? std::optional(std::move(file.bytes)) : std::nullopt;
}

bool ChapterFile::KeepAside() const { return Files::Read(_path).Missing() || Files::KeepAside(_path); }

}  // namespace qm
