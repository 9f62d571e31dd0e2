#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qm {

// What came of reading a file. A missing file is a fresh start; a failed read may be hiding a player's
// progress, and must not be treated the same.
struct FileRead {
  std::string bytes;
  std::error_code error;

  bool Ok() const { return !error; }
  bool Missing() const { return error == std::errc::no_such_file_or_directory; }
  bool Failed() const { return error && !Missing(); }
};

// The app's folders, and whole-file reading and writing. Safe on any thread, given one writer per file.
class Files {
 public:
  static constexpr auto kPrivate = static_cast<std::filesystem::perms>(0600);
  static constexpr auto kReadableByAll = static_cast<std::filesystem::perms>(0644);

  // Where this run keeps the player's data. Throws outside a run, so that no tool or test strays into a
  // real player's folder.
  static const std::filesystem::path& DataFolder();
  // $XDG_DATA_HOME/quillmarsh.
  static std::filesystem::path DefaultDataFolder();
  // The folder that holds the running program.
  static std::filesystem::path ProgramFolder();

  static FileRead Read(const std::filesystem::path& file);

  // Writes beside the file, flushes to disk and renames, so that whenever the process or the machine dies
  // the file holds its old or its new content, whole. Makes missing folders. Returns the failure, if any.
  [[nodiscard]] static std::error_code Replace(const std::filesystem::path& file, std::string_view bytes,
                                               std::filesystem::perms mode = kPrivate);

  // Renames an unreadable file to the first free "<name>.damaged-<n>", counting from 1, and logs that.
  // Returns the new path; nothing means that the file is still in its place and must not be overwritten.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);
  // Copies a file that was read only in part, as it stands, to the first free "<name>.damaged-<n>", and
  // logs that; the file stays in its place for the caller to replace. Nothing means that no copy was made,
  // and the file must not be overwritten.
  static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file);

 private:
  friend class Platform;
  static void SetDataFolder(std::filesystem::path folder);
};

}  // namespace qm
