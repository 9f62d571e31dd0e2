#pragma once

#include <filesystem>
#include <string_view>

#include "platform/files.h"

namespace qm {

// The plain file in which an author keeps one chapter of a game, under the working directory: for "Blocks"
// and chapter 3 it is Blocks/BlocksChapterData_3.json.
class ChapterFile {
 public:
  ChapterFile(std::string_view game, int chapterIndex);

  // Makes the folder when it is missing. False on any failure.
  bool Write(std::string_view text) const;
  // A missing file is a chapter not yet begun; any other failure is not.
  FileRead Read() const;

 private:
  std::filesystem::path _path;
};

}  // namespace qm
