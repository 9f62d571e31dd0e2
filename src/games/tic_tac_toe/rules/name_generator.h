#pragma once

#include <string>
#include <vector>

namespace qm::Noughtix {

// Gives the simulated online opponent a player's name.
class NameGenerator {
 public:
  // A nickname from the table, half the time with a number after it.
  static std::string GetUserName();

  // The table, read on first use; empty, with a logged error, when its file is missing.
  static const std::vector<std::string>& UserNames();

  static constexpr const char* kTablePath = "TicTacToe/nicknames.txt";
};

}  // namespace qm::Noughtix
