/*
 * Reads whole files and replaces them in such a way that a reader finds the old content or the
 * new, not a mixture. Replace writes and flushes a draft next to the target, then renames it into
 * place. KeepAside and KeepCopy preserve a damaged file under a free numbered name, one by
 * renaming, the other through Read and Replace. Failed reads and writes come back as error codes,
 * while a data folder that is unset or cannot be found throws.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "platform/descriptor.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

fs::path dataFolder;
const PerRun kReset{dataFolder};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes, fs::perms mode) {
  // O_NOFOLLOW refuses a symbolic link under this name. The mode given here applies just to a new
  // file and is narrowed by the umask, so fchmod then sets the exact one, also on a leftover
  // draft.
  const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  // The error is taken before the descriptor's destructor runs, whose close could change errno.
  if (!out || fchmod(out.Number(), static_cast<mode_t>(mode)) != 0) return LastError();
  while (!bytes.empty()) {
    // A write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // one is tried again.
    const ssize_t written = write(out.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  // Flushed before the caller renames, or a crash could leave the final name on a file without its
  // content.
  return fsync(out.Number()) == 0 ? std::error_code() : LastError();
}

fs::path FreeDamagedName(const fs::path& file) {
  std::error_code error;
  fs::path kept;
  int number = 0;
  do {
    // Tries "save.damaged-1", then "-2" and so on. The link's own status is asked for, so a
    // dangling link also counts as taken.
    kept = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (fs::exists(fs::symlink_status(kept, error)));
  return kept;
}

}  // namespace

const fs::path& Files::DataFolder() {
  if (dataFolder.empty()) throw std::logic_error("There is no data folder without a Platform");
  return dataFolder;
}

void Files::SetDataFolder(fs::path folder) { dataFolder = std::move(folder); }

fs::path Files::DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, as the XDG rules require.
  if (data && *data == '/') return fs::path(data) / "quillmarsh";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/quillmarsh";
  throw std::runtime_error("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

fs::path Files::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

FileRead Files::Read(const fs::path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in) return {.error = LastError()};
  FileRead result;
  std::array<char, 16384> block;
  // Zero means the end of the file; -1 enters the loop, where an interruption is retried and
  // another error drops what was read.
  while (const ssize_t count = read(in.Number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return {.error = LastError()};
    if (count > 0) result.bytes.append(block.data(), static_cast<size_t>(count));
  }
  return result;
}

std::error_code Files::Replace(const fs::path& file, std::string_view bytes, fs::perms mode) {
  // A bare file name has an empty parent, which could be neither created nor opened.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  // One fixed name, so that what a killed process left behind is used up by the next write.
  const fs::path draft = file.string() + ".new";
  error = WriteToDisk(draft, bytes, mode);
  // Draft and target share a folder, so the rename stays on one file system and swaps the content
  // in one step.
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  // The rename itself lasts only once the folder is on disk.
  if (const Descriptor entries{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)})
    fsync(entries.Number());
  return {};
}

std::optional<fs::path> Files::KeepAside(const fs::path& file) {
  const fs::path kept = FreeDamagedName(file);
  std::error_code error;
  fs::rename(file, kept, error);
  if (error) {
    Log::Error(fmt::format("{} is unreadable and cannot be moved aside: {}", file.string(), error.message()));
    // The file is still in its old place, so a caller that overwrites it now loses it.
    return std::nullopt;
  }
  Log::Error(fmt::format("{} is unreadable and was kept as {}", file.string(), kept.filename().string()));
  return kept;
}

std::optional<fs::path> Files::KeepCopy(const fs::path& file) {
  const fs::path kept = FreeDamagedName(file);
  const FileRead read = Read(file);
  // Written whole and flushed like any save, since the file itself may be replaced right after.
  const std::error_code error = read.error ? read.error : Replace(kept, read.bytes, kPrivate);
  if (error) {
    Log::Error(fmt::format("{} was read only in part and cannot be copied aside: {}", file.string(),
                           error.message()));
    return std::nullopt;
  }
  Log::Error(
      fmt::format("{} was read only in part and was kept as {}", file.string(), kept.filename().string()));
  return kept;
}

}  // namespace qm
