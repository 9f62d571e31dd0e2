#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// For the games that write a level as plain text.
namespace qm::level_text {

// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::vector<std::string_view> Split(std::string_view text, char separator);

// Nothing unless all of `text` is a decimal int.
std::optional<int> WholeNumber(std::string_view text);

// Adds a level to an author's file, making its folder when that is missing. Throws std::runtime_error.
void AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace qm::level_text
