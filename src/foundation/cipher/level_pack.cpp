/*
 * Turns level packs into plain text and back: reading goes from asset text through Base64 to
 * Blowfish in CBC mode, and encoding runs the same steps the other way. Both directions share one
 * cipher, built on first use. Splitting into lines is a separate step for the caller.
 */
#include "foundation/cipher/level_pack.h"

#include <fmt/format.h>

#include "foundation/data/data_asset.h"
#include "platform/crypto.h"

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
  // size() counts bytes, so a non-ASCII character counts more than once.
  Require(settings.key.size() == 16, "key must have 16 characters");
  Require(settings.iv.size() == BlowFish::kBlockSize, "iv must have 8 characters");
}

}  // namespace

const BlowFish& MiniGameStatic::BlowFish() {
  if (!sharedCipher) {
    const auto settings = ReadDataAsset<LevelCipherSettings>("Setting/LevelCipher", Check);
    // A faulty asset throws before this point, so sharedCipher stays empty and the next call tries
    // again.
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
    // Decode sees only the text, so the file name is added here.
    throw PackError(path + ": " + error.what());
  }
}

std::string LevelPack::Encode(std::string_view plain) {
  const auto cipher = MiniGameStatic::BlowFish().Encrypt_CBC(BlowFish::BytesOf(plain));
  return Crypto::ToBase64(std::string(cipher.begin(), cipher.end())) + "\n";
}

std::string LevelPack::Decode(std::string_view pack) {
  const auto cipher = Crypto::FromBase64(pack);
  if (!cipher) throw PackError("the pack is not Base64 text");
  return BlowFish::TextOf(MiniGameStatic::BlowFish().Decrypt_CBC(BlowFish::BytesOf(*cipher)));
}

std::vector<std::string> LevelPack::Lines(std::string_view plain) {
  std::vector<std::string> lines;
  while (!plain.empty()) {
    // Without a break, find_first_of gives npos and substr takes the rest. "a\r\nb" yields "a", an
    // empty piece that is dropped, and "b".
    const std::string_view line = plain.substr(0, plain.find_first_of("\r\n"));
    if (!line.empty()) lines.emplace_back(line);
    // The extra 1 removes the break; min covers a last line that has none.
    plain.remove_prefix(std::min(line.size() + 1, plain.size()));
  }
  return lines;
}

}  // namespace qm
