#include <fmt/format.h>

#include <algorithm>

#include "levels/command.h"

int main(int argc, char** argv) {
  constexpr int kBadInput = 2;
  CLI::App app{"Authors the levels of Quillmarsh.", "quillmarsh-levels"};
  try {
    app.require_subcommand(1);
    for (auto add : qm::levels::Commands::All()) add(app);
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    // The text may quote an argument, and must stay one line whatever that holds.
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    fmt::print(stderr, "quillmarsh-levels: {}\n", line);
    return kBadInput;
  }
  return 0;
}
