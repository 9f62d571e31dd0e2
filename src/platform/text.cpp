/*
 * Byte-wise helpers for checking, changing, splitting and parsing text, with no shared state and
 * no use of the locale. Bytes outside ASCII pass through unchanged.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace qm {

bool HasControlCharacters(std::string_view text) {
  // As a signed char, the bytes of "é" would be negative and count as below a space.
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == text.npos; }

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string Replaced(std::string text, std::string_view piece, std::string_view replacement) {
  if (piece.empty()) return text;
  // Searching resumes after the inserted text, so a replacement that contains the piece ends: "aa"
  // with "ab" for "a" gives "abab".
  for (size_t at = text.find(piece); at != std::string::npos;
       at = text.find(piece, at + replacement.size())) {
    text.replace(at, piece.size(), replacement);
  }
  return text;
}

// The pieces are views into `text` and live only as long as its memory. "a,,b" gives "a", "" and
// "b". The separator must not be empty, as the loop moves on by its length.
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
  // from_chars stops at the first byte that does not fit, so "12a" fails the end check. Empty
  // text, a leading space or "+" and a number too big for an int fail too; "-5" passes.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace qm
