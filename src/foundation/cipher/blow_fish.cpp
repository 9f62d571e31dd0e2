/*
 * Encrypts and decrypts bytes with Blowfish in ECB, CBC and counter mode. The constructor mixes
 * the key into the subkeys and boxes; after that each mode hands MapBlocks a function that turns
 * one 64-bit block into another through CryptBlock, which settles the byte order, and CryptWord,
 * which runs the rounds. CBC and counter mode on bytes need an IV set beforehand and throw without
 * one. The text versions wrap the byte versions in hexadecimal.
 */
#include "foundation/cipher/blow_fish.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/cipher/pi_words.h"
#include "platform/crypto.h"

namespace qm {
namespace {

constexpr size_t kMaxKeySize = 56;

// Needs at least eight bytes. The first becomes the highest, so 01 02 to 08 reads as
// 0x0102030405060708.
uint64_t ReadBlock(BlowFish::ByteSpan bytes) {
  uint64_t block = 0;
  for (uint8_t byte : bytes.first(BlowFish::kBlockSize)) block = block << 8 | byte;
  return block;
}

// Pads `text` to whole blocks and replaces each block, in order, by what `change` makes of it.
BlowFish::Bytes MapBlocks(BlowFish::ByteSpan text, auto change) {
  constexpr size_t kSize = BlowFish::kBlockSize;
  BlowFish::Bytes out(text.begin(), text.end());
  // Rounds up to whole blocks: 13 bytes become 16, while 16 stay 16 and none stay none.
  out.resize((out.size() + kSize - 1) / kSize * kSize);
  for (size_t at = 0; at < out.size(); at += kSize) {
    uint64_t block = change(ReadBlock(std::span(out).subspan(at)));
    for (size_t i = kSize; i-- > 0; block >>= 8) out[at + i] = static_cast<uint8_t>(block);
  }
  return out;
}

BlowFish::Bytes FromHex(std::string_view hex) {
  const auto bytes = Crypto::FromHex(hex);
  if (!bytes) throw std::invalid_argument("Invalid hexadecimal text.");
  return {bytes->begin(), bytes->end()};
}

std::string ToHex(BlowFish::ByteSpan bytes) { return Crypto::ToHex(std::string(bytes.begin(), bytes.end())); }

}  // namespace

BlowFish::BlowFish(std::string_view hexKey) : BlowFish(FromHex(hexKey)) {}

BlowFish::BlowFish(ByteSpan cipherKey) {
  if (cipherKey.size() > kMaxKeySize) throw std::invalid_argument("Key too long. 56 bytes required.");
  if (cipherKey.empty()) throw std::invalid_argument("Key is empty.");
  std::copy_n(kPiWords.begin(), _subkeys.size(), _subkeys.begin());
  std::copy_n(kPiWords.begin() + _subkeys.size(), _boxes.size(), _boxes.begin());

  size_t next = 0;
  for (uint32_t& subkey : _subkeys) {
    uint32_t word = 0;
    // The key repeats until all subkeys are covered: with five bytes the first word takes bytes 0,
    // 1, 2, 3 and the second 4, 0, 1, 2. An empty key would divide by zero here, hence the check
    // above.
    for (int i = 0; i < 4; ++i) word = word << 8 | cipherKey[next++ % cipherKey.size()];
    subkey ^= word;
  }

  uint64_t halves = 0;
  for (std::span<uint32_t> table : {std::span<uint32_t>(_subkeys), std::span<uint32_t>(_boxes)}) {
    for (size_t i = 0; i < table.size(); i += 2) {
      // Each result is the next input and is computed with the entries replaced so far, so the
      // order of tables and entries must not change.
      halves = CryptWord(halves, false);
      table[i] = static_cast<uint32_t>(halves >> 32);
      table[i + 1] = static_cast<uint32_t>(halves);
    }
  }
}

void BlowFish::SetIV(ByteSpan iv) {
  if (iv.size() != kBlockSize) throw std::invalid_argument("Invalid IV size.");
  std::ranges::copy(iv, _initVector.emplace().begin());
}

BlowFish::Block BlowFish::SetRandomIV() {
  SetIV(BytesOf(Crypto::RandomBytes(kBlockSize)));
  return *_initVector;
}

uint32_t BlowFish::Round(uint32_t x) const {
  // Byte n of the word, from the top, picks an entry in box n: 0x01020304 reads entries 1, 258,
  // 515 and 772.
  const auto box = [&](int n) { return _boxes[n * 256 + (x >> (24 - 8 * n) & 0xff)]; };
  return ((box(0) + box(1)) ^ box(2)) + box(3);
}

uint64_t BlowFish::CryptWord(uint64_t halves, bool decrypt) const {
  // Decryption runs the same rounds with the subkeys in reverse, from 17 down to 0.
  const auto subkey = [&](int i) { return _subkeys[decrypt ? ROUNDS + 1 - i : i]; };
  auto left = static_cast<uint32_t>(halves >> 32) ^ subkey(0);
  auto right = static_cast<uint32_t>(halves);
  for (int i = 1; i <= ROUNDS; i += 2) {
    right ^= Round(left) ^ subkey(i);
    left ^= Round(right) ^ subkey(i + 1);
  }
  // Each pass of the loop does two rounds with the halves in exchanged roles instead of swapping
  // them, so the right half comes out on top.
  return uint64_t{right ^ subkey(ROUNDS + 1)} << 32 | left;
}

uint64_t BlowFish::CryptBlock(uint64_t block, bool decrypt) const {
  // Little-endian halves taken the other way round are the eight bytes reversed.
  if (_nonStandardMethod) return __builtin_bswap64(CryptWord(__builtin_bswap64(block), decrypt));
  return CryptWord(block, decrypt);
}

uint64_t BlowFish::RequiredIV() const {
  if (!_initVector) throw std::invalid_argument("IV not set.");
  return ReadBlock(*_initVector);
}

BlowFish::Bytes BlowFish::Crypt_CBC(ByteSpan text, bool decrypt) const {
  uint64_t chain = RequiredIV();
  return MapBlocks(text, [&](uint64_t block) {
    // The exchange yields the previous cipher block, or the IV at first, and keeps this one for
    // the next block.
    if (decrypt) return CryptBlock(block, true) ^ std::exchange(chain, block);
    return chain = CryptBlock(block ^ chain, false);
  });
}

BlowFish::Bytes BlowFish::Crypt_ECB(ByteSpan text, bool decrypt) const {
  return MapBlocks(text, [&](uint64_t block) { return CryptBlock(block, decrypt); });
}

BlowFish::Bytes BlowFish::Encrypt_CTR(ByteSpan plain) const {
  uint64_t counter = RequiredIV();
  // The block is only XORed with the encrypted counter, so the same call also decrypts.
  return MapBlocks(plain, [&](uint64_t block) { return block ^ CryptBlock(counter++, false); });
}

std::string BlowFish::Encrypt_CBC(std::string_view text) {
  if (!_initVector) SetRandomIV();
  return ToHex(*_initVector) + ToHex(Encrypt_CBC(BytesOf(text)));
}

std::string BlowFish::Decrypt_CBC(std::string_view hex) {
  // The first 16 digits replace the stored IV; a shorter text already fails here with
  // std::invalid_argument.
  SetIV(FromHex(hex.substr(0, 2 * kBlockSize)));
  return TextOf(Decrypt_CBC(FromHex(hex.substr(2 * kBlockSize))));
}

std::string BlowFish::Encrypt_ECB(std::string_view text) const { return ToHex(Encrypt_ECB(BytesOf(text))); }

std::string BlowFish::Decrypt_ECB(std::string_view hex) const { return TextOf(Decrypt_ECB(FromHex(hex))); }

BlowFish::ByteSpan BlowFish::BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string BlowFish::TextOf(ByteSpan plain) {
  std::string text(plain.begin(), plain.end());
  // Removes the zero padding, along with any NUL that belonged to the text.
  std::erase(text, '\0');
  return text;
}

}  // namespace qm
