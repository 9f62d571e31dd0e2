#pragma once

#include <string>
#include <string_view>

#include "foundation/data/record.h"

namespace qm {

// The settings asset with the salt of password-protected files and the Triple DES key text.
struct FileCipherSettings {
  // Read on first use. Throws AssetError.
  static FileCipherSettings& Load();

  std::string salt;
  std::string tripleDesKey;
  QM_RECORD(salt, tripleDesKey)
};

// Encrypts texts. A decryption that fails logs a warning and gives an empty text.
class EncryptionHelper {
 public:
  // AES-256-CBC over UTF-16, with key and IV derived from password and salt. The bytes have no header.
  static std::string Encrypt(std::string_view dataToEncrypt, std::string_view password,
                             std::string_view salt);
  static std::string Decrypt(std::string_view dataToDecrypt, std::string_view password,
                             std::string_view salt);

  // Triple DES to Base64 and back, under the settings' key text or its MD5 digest.
  static std::string Encrypt(std::string_view toEncrypt, bool useHashing);
  static std::string Decrypt(std::string_view cipherString, bool useHashing);
};

}  // namespace qm
