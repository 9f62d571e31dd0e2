#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Whole files in the player's data folder. A path counts from that folder unless `isAbsolutePath` is set,
// and an empty path does nothing. Errors of the system are thrown as std::system_error.
class FileHelper {
 public:
  using Path = std::filesystem::path;
  using Lines = std::vector<std::string>;

  static Path GetWritablePath(const Path& relativeFilePath);
  // These three end in a separator.
  static Path GetProjectPath() { return GetWritablePath(""); }
  static Path GetAssetsPath() { return GetWritablePath("Assets/"); }
  static Path GetResourcesPath() { return GetAssetsPath() / "Resources/"; }

  static void CheckAndCreateDirectory(const Path& path);

  // Nothing when the file is missing.
  static std::optional<std::string> LoadFile(const Path& filePath, bool isAbsolutePath = false);
  // Replaces the file whole, making its folders. Returns the path written.
  static std::optional<Path> SaveFile(std::string_view bytes, const Path& filePath,
                                      bool isAbsolutePath = false);

  // An empty password means plain UTF-8. Loading with a wrong one gives nothing.
  static std::optional<std::string> LoadFileWithPassword(const Path& filePath, std::string_view password,
                                                         bool isAbsolutePath = false);
  static std::optional<Path> SaveFileWithPassword(std::string_view content, const Path& filePath,
                                                  std::string_view password, bool isAbsolutePath = false);

  static void DeleteFile(const Path& filePath, bool isAbsolutePath = false);
  static void DeleteFolder(const Path& folderPath, bool isAbsolutePath = false);

  // The non-empty lines; nothing, after a logged error, when there is no file or text. Only ReadCSV, whose
  // path is taken as it is, drops a line's carriage return.
  static std::optional<Lines> ReadCSV(const Path& filepath, bool removeFirstLine);
  static std::optional<Lines> ReadCSVFromText(std::string_view text, bool removeFirstLine);
  // `filepath` is an asset path with its extension.
  static std::optional<Lines> ReadCSVFromResources(std::string_view filepath, bool removeFirstLine);
};

}  // namespace qm
