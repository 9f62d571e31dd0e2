#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/json.h"

namespace qm {

// A file of JSON lines, "journals/<name>.jsonl" in the data folder, that stands in for a service's servers.
// When it is full it becomes "<name>.old.jsonl" and a new one begins, so the two never take more than twice
// `maxBytes`. A journal that cannot be written costs one log line and nothing else.
class Journal {
 public:
  static constexpr uintmax_t kDefaultMaxBytes = 256 << 10;

  explicit Journal(std::string_view name, uintmax_t maxBytes = kDefaultMaxBytes);

  // Adds the members of `entry` after a "time" member.
  void Append(const OrderedJson& entry);
  void Clear();

  // Oldest first, without any line that a crash cut short.
  std::vector<OrderedJson> Entries() const;

 private:
  std::filesystem::path _file;
  std::filesystem::path _oldFile;
  uintmax_t _maxBytes;
  bool _warned = false;
};

}  // namespace qm
