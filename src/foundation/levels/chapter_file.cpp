#include "foundation/levels/chapter_file.h"

#include <fmt/format.h>

#include <fstream>

namespace qm {

ChapterFile::ChapterFile(std::string_view game, int chapterIndex)
    : _path(fmt::format("{0}/{0}ChapterData_{1}.json", game, chapterIndex)) {}

bool ChapterFile::Write(std::string_view text) const {
  std::error_code ignored;  // The write below fails too.
  std::filesystem::create_directories(_path.parent_path(), ignored);
  return static_cast<bool>(std::ofstream(_path, std::ios::binary) << text << std::flush);
}

std::optional<std::string> ChapterFile::Read() const {
  std::ifstream stream(_path, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace qm
