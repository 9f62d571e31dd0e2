#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Encodings, digests and ciphers. Bytes travel in std::string. Decoding and decrypting give nothing for
// bad input; encrypting with a key or IV of the wrong size throws std::invalid_argument.
class Crypto {
 public:
  static constexpr size_t kSealKeyBytes = 32;

  // From the system's secure source.
  static std::string RandomBytes(size_t count);

  static std::string ToHex(std::string_view bytes);  // lower case
  static std::optional<std::string> FromHex(std::string_view text);
  static std::string ToBase64(std::string_view bytes);
  // White space is skipped; padding is required.
  static std::optional<std::string> FromBase64(std::string_view text);

  static std::string Md5(std::string_view bytes);
  static std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations,
                                size_t count);

  // AES-256 in CBC mode with PKCS#7 padding: a 32-byte key and a 16-byte IV.
  static std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
  static std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key,
                                                  std::string_view iv);

  // Triple DES in ECB mode with PKCS#7 padding: a 16- or 24-byte key.
  static std::string TripleDesEncrypt(std::string_view plain, std::string_view key);
  static std::optional<std::string> TripleDesDecrypt(std::string_view cipher, std::string_view key);

  // Authenticated encryption (AES-256-GCM under a fresh nonce): the one to use for anything new.
  static std::string Seal(std::string_view plain, std::string_view key);
  static std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);
};

}  // namespace qm
