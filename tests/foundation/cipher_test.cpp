/*
 * Holds the Blowfish cipher to known answers and refusals, then checks that a packed level file
 * reads back as it was written. The cipher tests need no running app. The level test plants its
 * assets by path and opens an app before it reads them, so LevelPack::Read meets one good pack,
 * one bad one and one absent file.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "foundation/cipher/level_pack.h"
#include "platform/crypto.h"
#include "support/app_test.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BlowFish::Bytes Hex(std::string_view text) {
  const std::string bytes = Crypto::FromHex(text).value();
  return {bytes.begin(), bytes.end()};
}

TEST(BlowFishTest, HoldsThePublishedVectors) {
  const struct {
    std::string_view key, plain, cipher;
  } vectors[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
      {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
  };
  for (const auto& [key, plain, cipher] : vectors) {
    EXPECT_EQ(BlowFish(key).Encrypt_ECB(Hex(plain)), Hex(cipher)) << key;
    EXPECT_EQ(BlowFish(key).Decrypt_ECB(Hex(cipher)), Hex(plain)) << key;
  }

  BlowFish chained("0123456789ABCDEFF0E1D2C3B4A59687");
  chained.SetIV(Hex("FEDCBA9876543210"));
  const std::string text = "7654321 Now is the time for ";
  // The output starts with the 8 bytes of the initialisation vector. The 28 bytes of text are
  // padded to 32, so the whole is 40 bytes, or 80 hex digits.
  const std::string hex = "fedcba98765432106b77b4d63006dee605b156e27403979358deb9e7154616d959f1652bd5ff92cc";
  EXPECT_EQ(chained.Encrypt_CBC(text), hex);
  EXPECT_EQ(chained.Decrypt_CBC(hex), text);
}

TEST(BlowFishTest, OtherModesComeBackAndMisuseIsRefused) {
  BlowFish cipher("0123456789ABCDEF");
  const auto block = Hex("0011223344556677");
  // This must run before a vector is set, since the refusal depends on there being none.
  EXPECT_THAT([&] { cipher.Encrypt_CBC(block); }, ThrowsMessage<std::exception>("IV not set."));
  EXPECT_THAT([&] { cipher.SetIV(Hex("00")); }, ThrowsMessage<std::exception>("Invalid IV size."));
  EXPECT_THAT([] { BlowFish(BlowFish::Bytes(57)); },
              ThrowsMessage<std::exception>("Key too long. 56 bytes required."));

  cipher.SetRandomIV();
  // Input that ends inside a block is filled up, so 13 bytes come out as 16.
  EXPECT_EQ(cipher.Decrypt_CBC(BlowFish::Bytes(13)).size(), 16u);
  EXPECT_EQ(cipher.Decrypt_CTR(cipher.Encrypt_CTR(block)), block);
  cipher.SetNonStandard(true);
  // The non-standard result is the standard block with its bytes reversed: 61F9C3802281B096
  // becomes 96B0812280C3F961.
  EXPECT_EQ(cipher.Encrypt_ECB(Hex("1111111111111111")), Hex("96B0812280C3F961"));
}

using LevelPackTest = AppTest;

TEST_F(LevelPackTest, ReadsWhatWasPackedAndNamesWhatItCannot) {
  const std::string plain = "één\r\n\r\ntwo\n";
  app.OverrideAsset("leveldata/good.txt", LevelPack::Encode(plain));
  app.OverrideAsset("leveldata/bad.txt", "not a pack!");
  app.Open([] {});

  EXPECT_EQ(LevelPack::Read("leveldata/good"), plain);
  // Read keeps the text exactly, while Lines drops the carriage returns and the blank line.
  EXPECT_THAT(LevelPack::Lines(LevelPack::Read("leveldata/good")), testing::ElementsAre("één", "two"));
  EXPECT_THAT([] { LevelPack::Read("leveldata/bad"); }, ThrowsMessage<PackError>(HasSubstr("bad.txt")));
  EXPECT_THAT([] { LevelPack::Read("leveldata/none"); }, ThrowsMessage<PackError>(HasSubstr("missing")));
}

}  // namespace
}  // namespace qm
