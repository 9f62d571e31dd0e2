#pragma once

#include <CLI/CLI.hpp>

#include <vector>

namespace qm::levels {

// Adds subcommands to quillmarsh-levels. Each file in commands/ defines one of these at namespace scope.
// A subcommand refuses bad input by throwing a std::exception whose text is the line to print.
struct Commands {
  using Adder = void (*)(CLI::App& app);

  explicit Commands(Adder add) { All().push_back(add); }

  static std::vector<Adder>& All() {
    static std::vector<Adder> all;
    return all;
  }
};

}  // namespace qm::levels
