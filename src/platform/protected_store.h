#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Secrets such as login tokens. They are kept under authenticated encryption, with a key that is random
// per install and lies in a file only the player's account can read. Every change is written at once.
// Main thread only.
class ProtectedStore {
 public:
  static std::optional<std::string> Get(std::string_view key);

  // Both return false, after logging why, when the change could not be written.
  static bool Set(std::string_view key, std::string_view value);
  static bool Delete(std::string_view key);
};

}  // namespace qm
