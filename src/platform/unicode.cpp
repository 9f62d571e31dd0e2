/*
 * Converts between UTF-8 and UTF-16 and changes case and digits, by way of ICU's UTF-16 strings.
 * Each operation on UTF-8 text decodes it, works on the units and encodes the result.
 */
#include "platform/unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace qm {
namespace {

icu::UnicodeString Decode(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Encode(const icu::UnicodeString& units) {
  std::string text;
  units.toUTF8String(text);
  return text;
}

}  // namespace

std::u16string Unicode::ToUtf16(std::string_view text) {
  const icu::UnicodeString units = Decode(text);
  // The length is passed along because ICU's buffer need not end in a null.
  return {units.getBuffer(), static_cast<size_t>(units.length())};
}

std::string Unicode::FromUtf16(std::u16string_view units) {
  return Encode(icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())));
}

std::string Unicode::ToLower(std::string_view text) {
  // The root locale keeps "I" turning into "i"; Turkish rules would give a dotless one.
  return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}
std::string Unicode::ToUpper(std::string_view text) {
  // The result can be longer than the input: "ß" becomes "SS".
  return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string Unicode::WithAsciiDigits(std::string_view text) {
  const icu::UnicodeString units = Decode(text);
  icu::UnicodeString result;
  // Steps by code point, since digits outside the basic plane take two units.
  for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
    const UChar32 c = units.char32At(i);
    // The Arabic-Indic three has the value 3, and '0' + 3 is "3".
    result.append(u_isdigit(c) ? '0' + u_charDigitValue(c) : c);
  }
  return Encode(result);
}

}  // namespace qm
