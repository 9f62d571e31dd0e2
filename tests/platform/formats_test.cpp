/*
 * Checks the platform's conversions against fixed texts: ciphers, Base64, dates, regions, JSON,
 * coloured log lines and links. Each test pairs good input with its exact result, and where input
 * can be malformed, also shows that it is refused or made harmless.
 */
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/region.h"
#include "support/temp_folder.h"

namespace qm {
namespace {
using namespace std::chrono;

std::string Bytes(std::string_view hex) { return Crypto::FromHex(hex).value(); }

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::Pbkdf2Sha1("password", "salt", 2, 20), Bytes("ea600e44311f192490414fa62d3027f05da0c066"));

  const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
  const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = Crypto::AesCbcEncrypt(plain, key, iv);
  // The vector covers one block of 16 bytes. Whatever padding follows it is left to the round trip
  // on the next line.
  EXPECT_EQ(cipher.substr(0, 16), Bytes("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(Crypto::AesCbcDecrypt(cipher, key, iv), plain);
  EXPECT_EQ(Crypto::AesCbcDecrypt(cipher.substr(1), key, iv), std::nullopt);

  // With all its keys alike, Triple DES is single DES.
  const std::string desKey = Bytes("133457799bbcdff1133457799bbcdff1");
  EXPECT_EQ(Crypto::TripleDesEncrypt(Bytes("0123456789abcdef"), desKey).substr(0, 8),
            Bytes("85e813540f0ab405"));
  EXPECT_THROW(Crypto::TripleDesEncrypt("x", "short"), std::invalid_argument);
}

TEST(Crypto, Base64RoundTripsAndRefusesDamage) {
  // Lengths 0 to 3 cover the possible endings: no padding, two signs, one sign, and a full group.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Crypto::ToBase64(bytes), text);
    EXPECT_EQ(Crypto::FromBase64(text), bytes);
  }
  EXPECT_EQ(Crypto::FromBase64("Zm\r\n9v\n"), "foo");
  for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"})
    EXPECT_EQ(Crypto::FromBase64(bad), std::nullopt) << bad;
}

TEST(Clock, TheCalendarFollowsTheZoneAndReadsItsOwnText) {
  Clock::SetUtcNow(sys_days(2024y / 3 / 7) + 2h + 250ms);
  // At 3:30 behind UTC, 02:00 on 7 March is still 22:30 on the 6th. The two hours added at the end
  // make it 00:30 on the 7th, and the date changes.
  Clock::SetUtcOffset(-(3h + 30min));
  const TempFolder folder;
  const Platform platform({.dataFolder = folder.Path(), .simulated = true});

  EXPECT_EQ(Clock::Today(), 2024y / 3 / 6);
  const UtcTime now = Clock::UtcNow();
  EXPECT_EQ(Clock::ToIso(now), "2024-03-06T22:30:00.250-03:30");
  // One moment in three spellings: with its offset, in UTC with seven decimals, and without a
  // zone, which is read as local time.
  for (const char* text :
       {"2024-03-06T22:30:00.250-03:30", "2024-03-07T02:00:00.2500000Z", "2024-03-06T22:30:00.25"}) {
    EXPECT_EQ(Clock::FromIso(text), now) << text;
  }
  for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-03-07T02:00:00+1", "2024-03-07T02:00:00Zx"}) {
    EXPECT_EQ(Clock::FromIso(bad), std::nullopt) << bad;
  }
  Clock::Advance(2 * 3600);
  EXPECT_EQ(Clock::Today(), 2024y / 3 / 7);
}

TEST(Region, NamesAreSpeltAsTheConsentTablesSpellThem) {
  for (const auto& [culture, name] : {std::pair{"de-DE", "Germany"},
                                      {"ko-KR", "Korea"},
                                      {"zh-Hant-HK", "Hong Kong SAR"},
                                      {"es-419", "Latin America"},
                                      {"cs-CZ", "Czechia"},
                                      {"sq-XK", "Kosovo"}}) {
    // An unknown culture falls back to an empty Region, so the comparison fails and the remaining
    // cultures are still checked.
    EXPECT_EQ(Region::FromCulture(culture).value_or(Region()).englishName, name);
  }
  for (const char* none : {"", "de", "C", "xx-ZZ"})
    EXPECT_EQ(Region::FromCulture(none), std::nullopt) << none;
  EXPECT_EQ(Region::FromCode("vn"), (Region{"VN", "Vietnam"}));
  EXPECT_EQ(Region::FromCode("<html>"), std::nullopt);
}

TEST(Json, HostileTextIsRefusedAndBadBytesStillPrint) {
  EXPECT_FALSE(ParseJson("{\"a\":"));
  // These brackets are balanced, so it is the depth that is refused. Those in the next line stand
  // inside a string, after an escaped quote, and do not count as nesting.
  EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
  EXPECT_TRUE(ParseJson("\"\\\"" + std::string(1000, '[') + "\""));
  EXPECT_EQ(DumpAsciiJson(Json("é\xff")), R"("\u00e9\ufffd")");
}

TEST(Log, ColourTagsBecomeTerminalColoursOrVanish) {
  const char* line = "<color=#0087FF>a</color> <b> \x1b[2J";
  EXPECT_EQ(Log::Render(line, false), "a <b>  [2J");
  // Hex 00, 87 and FF become 0, 135 and 255. The escape character in the text is dropped with
  // colours on as well, so a logged text cannot steer the terminal.
  EXPECT_EQ(Log::Render(line, true), "\x1b[38;2;0;135;255ma\x1b[39m <b>  [2J");
}

TEST(Links, OnlyWebAndMailLinksReachTheDesktop) {
  const TempFolder folder;
  const Platform platform({.dataFolder = folder.Path(), .simulated = true});
  const LogCapture log;
  for (const char* bad : {"", "--help", "file:///etc/passwd", "/bin/sh", "https://a\nb"})
    EXPECT_FALSE(Links::Open(bad));
  EXPECT_TRUE(Links::Open("mailto:a@example.com?body=" + Http::Escape("a b&c+é")));
  // The list holds the mail link alone, so the refused links left no record. The é is escaped as
  // its two UTF-8 bytes, C3 and A9.
  EXPECT_THAT(Links::Recorded(), testing::ElementsAre("mailto:a@example.com?body=a%20b%26c%2B%C3%A9"));
}

}  // namespace
}  // namespace qm
