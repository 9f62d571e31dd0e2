/*
 * Appends time-stamped JSON lines to a current file and, when that is full, renames it over the
 * old one. Entries reads both back. Failures to write end in a stream that cannot be written,
 * which is reported once for each Journal object.
 */
#include "providers/local/journal.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

bool EndsMidLine(const fs::path& file) {
  // A missing or empty file fails the seek and so answers false.
  std::ifstream in(file, std::ios::binary);
  return in.seekg(-1, std::ios::end) && in.get() != '\n';
}

}  // namespace

Journal::Journal(std::string_view name, uintmax_t maxBytes)
    : _file(Files::DataFolder() / "journals" / fmt::format("{}.jsonl", name)),
      _oldFile(fs::path(_file).replace_extension(".old.jsonl")),
      _maxBytes(maxBytes) {}

void Journal::Append(const OrderedJson& entry) {
  OrderedJson stamped{{"time", Clock::ToIsoUtc(Clock::UtcNow())}};
  stamped.update(entry);
  const std::string line = DumpJson(stamped) + '\n';
  // An entry too long even for a new file is dropped without a warning.
  if (line.size() > _maxBytes) return;

  std::error_code error;
  const uintmax_t size = fs::file_size(_file, error);
  if (error) {
    // The entries name the device, and the data folder may be one that others can enter.
    const fs::path folder = _file.parent_path();
    // True only for a folder created just now, so the permissions of an existing one stay as they
    // are.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  } else if (size + line.size() >= _maxBytes) {
    fs::rename(_file, _oldFile, error);
  }

  std::ofstream out;
  // After an error the stream stays closed, and the check below catches it.
  if (!error) out.open(_file, std::ios::binary | std::ios::app);
  // A line cut short by a crash gets its newline first, or this entry would be joined to it and
  // fail to parse as well.
  out << (EndsMidLine(_file) ? "\n" : "") << line << std::flush;
  if (!out && !std::exchange(_warned, true)) Log::Error(fmt::format("Cannot write {}", _file.string()));
}

void Journal::Clear() {
  std::error_code ignored;
  fs::remove(_file, ignored);
  fs::remove(_oldFile, ignored);
}

std::vector<OrderedJson> Journal::Entries() const {
  std::vector<OrderedJson> entries;
  for (const auto& file : {_oldFile, _file}) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      if (auto entry = ParseOrderedJson(line)) entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

}  // namespace qm
