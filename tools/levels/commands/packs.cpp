/*
 * Registers two filters that convert a file between plain text and a level pack and print the
 * result. Both run through AddFilter, and a failure becomes an exception with the line to print.
 */
#include <fmt/format.h>

#include <iostream>

#include "foundation/cipher/level_pack.h"
#include "levels/command.h"
#include "platform/files.h"
#include "platform/unicode.h"

namespace qm::levels {
namespace {

std::string ReadInput(const std::string& file) {
  FileRead read = Files::Read(file);
  if (!read.Ok()) throw std::runtime_error(fmt::format("{}: cannot be read", file));
  return std::move(read.bytes);
}

// Malformed bytes do not survive the trip through UTF-16 unchanged, so the comparison fails for
// them.
bool IsUtf8(std::string_view text) { return Unicode::FromUtf16(Unicode::ToUtf16(text)) == text; }

std::string Pack(std::string_view plain) {
  // Unpack takes text that is not UTF-8 as a sign of damage, so such a file could be packed but
  // never unpacked.
  if (!IsUtf8(plain)) throw std::runtime_error("the file is not UTF-8 text");
  return LevelPack::Encode(plain);
}

// A pack has no checksum: damage, or another key, shows only in the rubbish that comes out.
std::string Unpack(std::string_view pack) {
  std::string plain = LevelPack::Decode(pack);
  if (!IsUtf8(plain)) throw std::runtime_error("the pack is damaged, or was made with another key");
  return plain;
}

// Adds a command that prints what `convert` makes of one file.
void AddFilter(CLI::App& app, const char* name, const char* help, std::string (*convert)(std::string_view)) {
  const auto file = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(name, help);
  command->add_option("FILE", *file)->required()->check(CLI::ExistingFile);
  command->callback([file, convert] {
    // The conversion finishes before anything is written, so refused input prints nothing. The
    // flush belongs to the test, since a full disk may show only then.
    if (!(std::cout << convert(ReadInput(*file)) << std::flush))
      throw std::runtime_error("cannot write the output");
  });
}

const Commands kPackCommands{[](CLI::App& app) {
  AddFilter(app, "pack", "Prints the level pack that holds a plain text file", Pack);
  AddFilter(app, "unpack", "Prints the plain text of a level pack", Unpack);
}};

}  // namespace
}  // namespace qm::levels
