#include "platform/system_fonts.h"

#include <filesystem>

namespace qm {

std::string SystemFontPath(std::string_view file) {
  namespace fs = std::filesystem;
  // The folders of the font packages first, which saves the search.
  for (const char* folder : {"/usr/share/fonts/opentype/mplus", "/usr/share/fonts/truetype/wqy",
                             "/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      if (entry->path().filename() == file) return entry->path();
    }
  }
  return std::string(file);
}

}  // namespace qm
