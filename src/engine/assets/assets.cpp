/*
 * Resolves asset paths against an optional override folder and then the shipped folder, and reads
 * the file found.
 */
#include "engine/assets/assets.h"

#include "platform/files.h"
#include "platform/per_run.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

fs::path overrideFolder;
const PerRun kReset{overrideFolder};

// An installed app keeps its assets in share/; a build folder has them a level or two above it.
fs::path FindShippedFolder() {
  const fs::path program = Files::ProgramFolder();
  // A program in /opt/game/bin tries /opt/game/share/quillmarsh/assets first. Passing an error
  // code makes an unreadable place count as absent instead of throwing.
  for (const char* place : {"../share/quillmarsh/assets", "../assets", "../../assets"}) {
    std::error_code error;
    if (fs::is_directory(program / place, error)) return (program / place).lexically_normal();
  }
  // Returned unchecked; if it does not exist, later lookups simply find nothing.
  return program / "assets";
}

}  // namespace

const fs::path& Assets::ShippedFolder() {
  // Searched for once, on the first call.
  static const fs::path folder = FindShippedFolder();
  return folder;
}

void Assets::SetOverrideFolder(fs::path folder) { overrideFolder = std::move(folder); }

std::optional<fs::path> Assets::Find(std::string_view path) {
  std::error_code error;
  // Decided file by file, so an override folder may hold just the files it replaces.
  if (!overrideFolder.empty() && fs::is_regular_file(overrideFolder / path, error))
    return overrideFolder / path;
  if (fs::is_regular_file(ShippedFolder() / path, error)) return ShippedFolder() / path;
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  FileRead read = Files::Read(*file);
  if (!read.Ok()) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace qm
