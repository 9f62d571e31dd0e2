#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The Blowfish block cipher under one key. Input is padded with zero bytes to whole blocks and the padding is
// never removed; every call starts again from the IV. Misuse throws std::invalid_argument.
class BlowFish {
 public:
  using Bytes = std::vector<uint8_t>;
  using ByteSpan = std::span<const uint8_t>;

  static constexpr int ROUNDS = 16;
  static constexpr size_t kBlockSize = 8;
  using Block = std::array<uint8_t, kBlockSize>;

  // From 1 to 56 bytes.
  explicit BlowFish(ByteSpan cipherKey);
  explicit BlowFish(std::string_view hexKey);

  const std::optional<Block>& IV() const { return _initVector; }
  void SetIV(ByteSpan iv);
  Block SetRandomIV();

  // The non-standard order reads each half of a block little-endian, and the right half first.
  bool NonStandard() const { return _nonStandardMethod; }
  void SetNonStandard(bool on) { _nonStandardMethod = on; }

  Bytes Crypt_CBC(ByteSpan text, bool decrypt) const;
  Bytes Encrypt_CBC(ByteSpan plain) const { return Crypt_CBC(plain, false); }
  Bytes Decrypt_CBC(ByteSpan cipher) const { return Crypt_CBC(cipher, true); }

  Bytes Crypt_ECB(ByteSpan text, bool decrypt) const;
  Bytes Encrypt_ECB(ByteSpan plain) const { return Crypt_ECB(plain, false); }
  Bytes Decrypt_ECB(ByteSpan cipher) const { return Crypt_ECB(cipher, true); }

  // Counter mode: the IV, as a big-endian number, grows by one for each block.
  Bytes Encrypt_CTR(ByteSpan plain) const;
  Bytes Decrypt_CTR(ByteSpan cipher) const { return Encrypt_CTR(cipher); }

  // Text to lower-case hexadecimal and back. A CBC text opens with its IV, which is drawn if none is set.
  std::string Encrypt_CBC(std::string_view text);
  std::string Decrypt_CBC(std::string_view hex);
  std::string Encrypt_ECB(std::string_view text) const;
  std::string Decrypt_ECB(std::string_view hex) const;

  static ByteSpan BytesOf(std::string_view text);
  // Decrypted bytes as text, without any NUL.
  static std::string TextOf(ByteSpan plain);

 private:
  uint32_t Round(uint32_t x) const;
  uint64_t CryptWord(uint64_t halves, bool decrypt) const;
  uint64_t CryptBlock(uint64_t block, bool decrypt) const;
  uint64_t RequiredIV() const;

  std::array<uint32_t, ROUNDS + 2> _subkeys;
  std::array<uint32_t, 4 * 256> _boxes;
  std::optional<Block> _initVector;
  bool _nonStandardMethod = false;
};

}  // namespace qm
