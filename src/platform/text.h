#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on text as bytes, the same in every culture. For those that need Unicode, see unicode.h.
namespace qm {

// Such a text could smuggle lines of its own into a header or a command.
bool HasControlCharacters(std::string_view text);

// Empty, or nothing but spaces, tabs and line breaks.
bool IsBlank(std::string_view text);

// Changes A to Z only.
std::string AsciiLower(std::string_view text);

// `text` with `replacement` for every `piece`. An empty piece matches nowhere.
std::string Replaced(std::string text, std::string_view piece, std::string_view replacement);

// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> Split(std::string_view text, char separator);

// Nothing unless all of `text` is a decimal int.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace qm
