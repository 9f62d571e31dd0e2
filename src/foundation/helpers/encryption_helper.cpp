#include "foundation/helpers/encryption_helper.h"

#include "foundation/data/data_asset.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace qm {
namespace {

constexpr int kIterations = 1000;
constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

std::string ToUtf16Bytes(std::string_view text) {
  std::string bytes;
  for (char16_t unit : Unicode::ToUtf16(text))
    bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
  return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  }
  return Unicode::FromUtf16(units);
}

std::pair<std::string, std::string> DeriveKeyAndIv(std::string_view password, std::string_view salt) {
  const std::string stream =
      Crypto::Pbkdf2Sha1(password, ToUtf16Bytes(salt), kIterations, kKeyBytes + kIvBytes);
  return {stream.substr(0, kKeyBytes), stream.substr(kKeyBytes)};
}

std::string TripleDesKey(bool useHashing) {
  const std::string& key = FileCipherSettings::Load().tripleDesKey;
  return useHashing ? Crypto::Md5(key) : key;
}

std::string OrWarn(const std::optional<std::string>& plain) {
  if (!plain) Log::Warning("Decryption failed: the key is wrong or the data is damaged");
  return plain.value_or("");
}

}  // namespace

FileCipherSettings& FileCipherSettings::Load() {
  return CachedAsset<FileCipherSettings>::Get("Setting/FileCipher", [](const FileCipherSettings& settings) {
    Require(settings.salt.size() == 16, "salt must have 16 characters");
    Require(settings.tripleDesKey.size() == 16 || settings.tripleDesKey.size() == 24,
            "tripleDesKey must have 16 or 24 characters");
  });
}

std::string EncryptionHelper::Encrypt(std::string_view dataToEncrypt, std::string_view password,
                                      std::string_view salt) {
  const auto [key, iv] = DeriveKeyAndIv(password, salt);
  return Crypto::AesCbcEncrypt(ToUtf16Bytes(dataToEncrypt), key, iv);
}

std::string EncryptionHelper::Decrypt(std::string_view dataToDecrypt, std::string_view password,
                                      std::string_view salt) {
  const auto [key, iv] = DeriveKeyAndIv(password, salt);
  return FromUtf16Bytes(OrWarn(Crypto::AesCbcDecrypt(dataToDecrypt, key, iv)));
}

std::string EncryptionHelper::Encrypt(std::string_view toEncrypt, bool useHashing) {
  return Crypto::ToBase64(Crypto::TripleDesEncrypt(toEncrypt, TripleDesKey(useHashing)));
}

std::string EncryptionHelper::Decrypt(std::string_view cipherString, bool useHashing) {
  const auto cipher = Crypto::FromBase64(cipherString);
  return OrWarn(cipher ? Crypto::TripleDesDecrypt(*cipher, TripleDesKey(useHashing)) : std::nullopt);
}

}  // namespace qm
