/*
 * Wraps OpenSSL's random source, digests, key derivation and ciphers, and converts bytes to and
 * from text. Encryption and decryption both go through Run, which checks the sizes of key and IV,
 * handles the tag of an authenticating mode and gives nothing on failure. Encrypt turns that into
 * an exception, while the decrypting methods hand it on. A sealed text is the nonce, the
 * ciphertext and the tag in that order, which Unseal and Run take apart from the two ends.
 */
#include "platform/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace qm {
namespace {

// Has to match the IV length OpenSSL reports for GCM, or Run turns the call down. Changing either
// size makes texts sealed earlier unreadable.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

// The values are the ones EVP_CipherInit_ex expects as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// With an authenticating cipher the tag follows the ciphertext.
std::optional<std::string> Run(const EVP_CIPHER* cipher, Direction direction, std::string_view input,
                               std::string_view key, std::string_view iv) {
  // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key would
  // be read past its end. ECB has an IV length of 0, which an empty IV fits.
  if (Size(key) != EVP_CIPHER_get_key_length(cipher) || Size(iv) != EVP_CIPHER_get_iv_length(cipher))
    return {};
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  if (!context || !EVP_CipherInit_ex(context, cipher, nullptr, In(key), In(iv), static_cast<int>(direction)))
    return {};

  // An empty tag marks a cipher without authentication in the steps below.
  std::string tag(EVP_CIPHER_get_mode(cipher) == EVP_CIPH_GCM_MODE ? kTagBytes : 0, '\0');
  if (!tag.empty() && direction == Direction::Decrypt) {
    // Without this the subtraction below would wrap around.
    if (input.size() < kTagBytes) return {};
    tag = input.substr(input.size() - kTagBytes);
    input.remove_suffix(kTagBytes);
    // The expected tag has to be set before the final step, which compares it.
    EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, Size(tag), tag.data());
  }

  // Padding can add a whole block: 16 bytes in CBC mode become 32. The real length is known after
  // the final step.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  if (!EVP_CipherUpdate(context, Out(output), &body, In(input), Size(input))) return {};
  // Fails on bad padding or a wrong tag. Until then decrypted GCM output is unverified, so none of
  // it is returned earlier.
  if (!EVP_CipherFinal_ex(context, Out(output) + body, &tail)) return {};
  output.resize(body + tail);

  if (!tag.empty() && direction == Direction::Encrypt) {
    // The tag exists only once the final step has run.
    EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, Size(tag), tag.data());
    output += tag;
  }
  return output;
}

std::string Encrypt(const EVP_CIPHER* cipher, std::string_view plain, std::string_view key,
                    std::string_view iv) {
  auto output = Run(cipher, Direction::Encrypt, plain, key, iv);
  if (!output) throw std::invalid_argument("The key or IV does not fit the cipher");
  return std::move(*output);
}

const EVP_CIPHER* TripleDes(std::string_view key) {
  // Any size but 16 picks the three-key cipher, and Run then rejects all but 24 bytes.
  return key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb();
}

}  // namespace

std::string Crypto::RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), Size(bytes)) != 1) throw std::runtime_error("No secure random source");
  return bytes;
}

std::string Crypto::ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> Crypto::FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return {};
  std::string bytes(text.size() / 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Parsing stops at the first character that is not a digit, so "4g" ends one short and is
    // refused.
    if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) return {};
  }
  return bytes;
}

std::string Crypto::ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero, hence the extra byte: 4 bytes need 8 characters
  // plus 1, and the resize drops the last.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
  // With nothing but padding the search gives npos, and adding 1 wraps it to 0, so there are no
  // digits.
  const std::string_view digits = std::string_view(packed).substr(0, packed.find_last_not_of('=') + 1);
  const size_t padding = packed.size() - digits.size();
  const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
  if (packed.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) return {};

  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(packed), Size(packed)) < 0) return {};
  // The decoder turns padding into zero bytes: "QQ==" fills 3 bytes, of which 1 is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Crypto::Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

std::string Crypto::Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations,
                               size_t count) {
  std::string key(count, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations, Size(key),
                              Out(key))) {
    throw std::invalid_argument("Cannot derive a key from these arguments");
  }
  return key;
}

std::string Crypto::AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Encrypt(EVP_aes_256_cbc(), plain, key, iv);
}

std::optional<std::string> Crypto::AesCbcDecrypt(std::string_view cipher, std::string_view key,
                                                 std::string_view iv) {
  return Run(EVP_aes_256_cbc(), Direction::Decrypt, cipher, key, iv);
}

std::string Crypto::TripleDesEncrypt(std::string_view plain, std::string_view key) {
  return Encrypt(TripleDes(key), plain, key, {});
}

std::optional<std::string> Crypto::TripleDesDecrypt(std::string_view cipher, std::string_view key) {
  return Run(TripleDes(key), Direction::Decrypt, cipher, key, {});
}

std::string Crypto::Seal(std::string_view plain, std::string_view key) {
  // GCM loses its protection when a nonce repeats under one key, so each call draws a new one.
  // Sealing 100 bytes gives 12 + 100 + 16 = 128.
  const std::string nonce = RandomBytes(kNonceBytes);
  return nonce + Encrypt(EVP_aes_256_gcm(), plain, key, nonce);
}

std::optional<std::string> Crypto::Unseal(std::string_view sealed, std::string_view key) {
  // A shorter text would make substr throw instead of giving nothing.
  if (sealed.size() < kNonceBytes) return {};
  return Run(EVP_aes_256_gcm(), Direction::Decrypt, sealed.substr(kNonceBytes), key,
             sealed.substr(0, kNonceBytes));
}

}  // namespace qm
