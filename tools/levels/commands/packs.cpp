#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "foundation/cipher/level_pack.h"
#include "levels/command.h"

namespace qm::levels {
namespace {

std::string ReadInput(const std::string& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file));
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Adds a command that prints what `convert` makes of one file.
void AddFilter(CLI::App& app, const char* name, const char* help, std::string (*convert)(std::string_view)) {
  const auto file = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(name, help);
  command->add_option("FILE", *file)->required()->check(CLI::ExistingFile);
  command->callback([file, convert] {
    if (!(std::cout << convert(ReadInput(*file)) << std::flush))
      throw std::runtime_error("cannot write the output");
  });
}

const Commands kPackCommands{[](CLI::App& app) {
  AddFilter(app, "pack", "Prints the level pack that holds a plain text file", LevelPack::Encode);
  AddFilter(app, "unpack", "Prints the plain text of a level pack", LevelPack::Decode);
}};

}  // namespace
}  // namespace qm::levels
