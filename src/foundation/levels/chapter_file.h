#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The plain file in which an author keeps one chapter of a game, under the working directory: for "Blocks"
// and chapter 3 it is Blocks/BlocksChapterData_3.json.
class ChapterFile {
 public:
  ChapterFile(std::string_view game, int chapterIndex);

  // Makes the folder when it is missing. False on any failure.
  bool Write(std::string_view text) const;
  std::optional<std::string> Read() const;
  // Moves a file that cannot be understood out of the way. True when nothing is left to overwrite.
  bool KeepAside() const;

 private:
  std::filesystem::path _path;
};

}  // namespace qm
