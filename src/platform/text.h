#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace qm {

// Such a text could smuggle lines of its own into a header or a command.
inline bool HasControlCharacters(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

// `text` with `replacement` for every `piece`. An empty piece matches nowhere.
inline std::string Replaced(std::string text, std::string_view piece, std::string_view replacement) {
  if (piece.empty()) return text;
  for (size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + replacement.size())) {
    text.replace(at, piece.size(), replacement);
  }
  return text;
}

}  // namespace qm
