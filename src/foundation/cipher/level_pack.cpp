#include "foundation/cipher/level_pack.h"

#include <fmt/format.h>

#include "foundation/data/data_asset.h"

namespace qm {
namespace {

struct LevelCipherSettings {
  std::string key;
  std::string iv;
  QM_RECORD(key, iv)
};

std::optional<BlowFish> sharedCipher;
const PerRun kReset{sharedCipher};

void Check(const LevelCipherSettings& settings) {
  Require(settings.key.size() == 16, "key must have 16 characters");
  Require(settings.iv.size() == BlowFish::kBlockSize, "iv must have 8 characters");
}

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  unsigned bits = 0, count = 0;
  for (unsigned char byte : bytes) {
    for (bits = bits << 8 | byte, count += 8; count >= 6;) text += kDigits[bits >> (count -= 6) & 63];
  }
  if (count > 0) text += kDigits[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string bytes;
  unsigned bits = 0, count = 0;
  for (char digit : text) {
    if (std::string_view("= \t\r\n").find(digit) != std::string_view::npos) continue;
    if (kDigits.find(digit) == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | kDigits.find(digit);
    if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

}  // namespace

const BlowFish& MiniGameStatic::BlowFish() {
  if (!sharedCipher) {
    const auto settings = ReadDataAsset<LevelCipherSettings>("Setting/LevelCipher", Check);
    sharedCipher.emplace(BlowFish::BytesOf(settings.key)).SetIV(BlowFish::BytesOf(settings.iv));
  }
  return *sharedCipher;
}

std::string LevelPack::Read(std::string_view name) {
  const std::string path = fmt::format("{}.txt", name);
  const auto pack = Assets::Read(path);
  if (!pack) throw PackError(path + ": is missing");
  try {
    return Decode(*pack);
  } catch (const PackError& error) {
    throw PackError(path + ": " + error.what());
  }
}

std::string LevelPack::Encode(std::string_view plain) {
  const auto cipher = MiniGameStatic::BlowFish().Encrypt_CBC(BlowFish::BytesOf(plain));
  return Base64Encode(std::string(cipher.begin(), cipher.end())) + "\n";
}

std::string LevelPack::Decode(std::string_view pack) {
  const auto cipher = Base64Decode(pack);
  if (!cipher) throw PackError("the pack is not Base64 text");
  return BlowFish::TextOf(MiniGameStatic::BlowFish().Decrypt_CBC(BlowFish::BytesOf(*cipher)));
}

std::vector<std::string> LevelPack::Lines(std::string_view plain) {
  std::vector<std::string> lines;
  while (!plain.empty()) {
    const std::string_view line = plain.substr(0, plain.find_first_of("\r\n"));
    if (!line.empty()) lines.emplace_back(line);
    plain.remove_prefix(std::min(line.size() + 1, plain.size()));
  }
  return lines;
}

}  // namespace qm
