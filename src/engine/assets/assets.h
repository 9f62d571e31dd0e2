#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm {

// An asset the app cannot run without is missing or malformed. Thrown out of start-up, it ends the app with
// this one line and exit status 1.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view path, std::string_view fault)
      : std::runtime_error(std::string(path) + ": " + std::string(fault)) {}
};

// Finds the files under assets/. A path is relative to that folder and carries its extension, as in
// "leveldata/blocks_0.txt". Works without a running app, so tools and rule tests can use it.
class Assets {
 public:
  // The shipped folder, found from the place of the running program.
  static const std::filesystem::path& ShippedFolder();

  // A folder that is searched before the shipped one until the run ends; empty for none.
  static void SetOverrideFolder(std::filesystem::path folder);

  static std::optional<std::filesystem::path> Find(std::string_view path);

  // The file's bytes, or nothing when it is missing or cannot be read.
  static std::optional<std::string> Read(std::string_view path);
};

}  // namespace qm
