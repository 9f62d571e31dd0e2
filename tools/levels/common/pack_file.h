#pragma once

#include <filesystem>
#include <string_view>

// Where generators put what they make. `folder` is an assets folder; both throw when they cannot write.
namespace qm::levels {

// `path` carries its extension, as in "ScrewPuzzleData/data_1.txt".
void WriteAsset(const std::filesystem::path& folder, std::string_view path, std::string_view content);

// Enciphers `plain` into the pack that LevelPack::Read(name) finds, as in "leveldata/blocks_0".
void WritePack(const std::filesystem::path& folder, std::string_view name, std::string_view plain);

}  // namespace qm::levels
