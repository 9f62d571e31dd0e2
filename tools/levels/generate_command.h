#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace qm::levels {

// Adds `<game> generate [--out DIR]`, which hands `generate` the assets folder to write into: the shipped one
// unless told otherwise. Returns the game's command, for further subcommands.
inline CLI::App& AddGenerateCommand(CLI::App& app, const std::string& game,
                                    std::function<void(const std::filesystem::path&)> generate) {
  CLI::App& command = *app.add_subcommand(game, "The levels of " + game)->require_subcommand(1);
  const auto folder = std::make_shared<std::string>();
  CLI::App& subcommand =
      *command.add_subcommand("generate", "Makes the shipped levels from their fixed seeds");
  subcommand.add_option("--out", *folder, "The assets folder to write into");
  subcommand.callback([folder, generate] {
    generate(folder->empty() ? Assets::ShippedFolder() : std::filesystem::path(*folder));
  });
  return command;
}

}  // namespace qm::levels
