#pragma once

#include <filesystem>
#include <string_view>

// For the games that write a level as plain text.
namespace qm::level_text {

// Adds a level to an author's file, making its folder when that is missing. Throws std::runtime_error.
void AppendLine(const std::filesystem::path& file, std::string_view line);

}  // namespace qm::level_text
