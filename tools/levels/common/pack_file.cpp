/*
 * Writes generated text below an assets folder. A pack passes through the same writer as a plain
 * asset, once it is enciphered and its name has gained ".txt", so a failed write throws in either
 * case.
 */
#include "levels/common/pack_file.h"

#include <fmt/format.h>

#include "foundation/cipher/level_pack.h"
#include "platform/files.h"

namespace qm::levels {

void WriteAsset(const std::filesystem::path& folder, std::string_view path, std::string_view content) {
  const std::filesystem::path file = folder / path;
  if (const auto error = Files::Replace(file, content, Files::kReadableByAll)) {
    throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), error.message()));
  }
  fmt::print("wrote {}\n", file.string());
}

void WritePack(const std::filesystem::path& folder, std::string_view name, std::string_view plain) {
  WriteAsset(folder, fmt::format("{}.txt", name), LevelPack::Encode(plain));
}

}  // namespace qm::levels
