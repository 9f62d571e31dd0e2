#include "levels/common/pack_file.h"

#include <fmt/format.h>

#include <fstream>

#include "foundation/cipher/level_pack.h"

namespace qm::levels {

void WriteAsset(const std::filesystem::path& folder, std::string_view path, std::string_view content) {
  const std::filesystem::path file = folder / path;
  std::filesystem::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
    throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  }
  fmt::print("wrote {}\n", file.string());
}

void WritePack(const std::filesystem::path& folder, std::string_view name, std::string_view plain) {
  WriteAsset(folder, fmt::format("{}.txt", name), LevelPack::Encode(plain));
}

}  // namespace qm::levels
