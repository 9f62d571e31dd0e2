/*
 * Appends one line to a text file, creating what is missing and throwing if the text can't be
 * written.
 */
#include "foundation/levels/level_text.h"

#include <fstream>
#include <stdexcept>

namespace qm::level_text {

void AppendLine(const std::filesystem::path& file, std::string_view line) {
  // Not examined: without the folder the stream fails to open, and the check at the end throws.
  std::error_code showsInTheWrite;
  std::filesystem::create_directories(file.parent_path(), showsInTheWrite);
  std::ofstream out(file, std::ios::app);
  // Flushed before the check, so that a failed write already shows in the stream's state.
  out << line << '\n' << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qm::level_text
