#include "foundation/levels/level_text.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace qm::level_text {

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

void AppendLine(const std::filesystem::path& file, std::string_view line) {
  std::error_code showsInTheWrite;
  std::filesystem::create_directories(file.parent_path(), showsInTheWrite);
  std::ofstream out(file, std::ios::app);
  out << line << '\n' << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qm::level_text
