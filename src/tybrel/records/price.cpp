/*
 * Turns a store's price text into a plain decimal string. The text is first stripped to ASCII
 * digits and separators. A lone separator with two digits behind it is then taken as the decimal
 * point and the cents are kept; other texts go through ReadRounded, which applies the currency's
 * separators and rounds to a whole number.
 */
#include "tybrel/records/price.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/region.h"
#include "platform/unicode.h"

namespace qm {
namespace {

constexpr std::string_view kSeparators = ".,";
constexpr char16_t kArabicDecimalSeparator = u'\u066b';

bool IsSeparator(char16_t c) { return c == '.' || c == ','; }

std::string DigitsAndSeparators(std::string_view display) {
  std::string kept;
  for (char16_t c : Unicode::ToUtf16(Unicode::WithAsciiDigits(display))) {
    if (c == kArabicDecimalSeparator) c = '.';
    if ((c >= '0' && c <= '9') || IsSeparator(c)) kept += static_cast<char>(c);
  }
  // Outer separators belong to the currency sign or punctuation: "Rs. 1,299" leaves ".1,299" and
  // then "1,299". If no digit was kept, npos + 1 is 0 and the whole text goes.
  kept.erase(kept.find_last_not_of(kSeparators) + 1);
  return kept.erase(0, kept.find_first_not_of(kSeparators));
}

// Works on the digits, since a binary fraction cannot tell a tie, which goes to the even number.
std::optional<uint64_t> ReadRounded(const std::string& text, const NumberStyle& style) {
  const size_t point = text.find(style.decimalSeparator);
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  std::erase_if(whole, [&](char c) { return style.groupSeparator == std::string(1, c); });
  // A separator left over here fits neither role in this currency, so the text is refused instead
  // of guessed at.
  if (std::ranges::any_of(whole + fraction, IsSeparator)) return std::nullopt;

  int64_t value = 0;
  // Also refuses an empty whole part and a number too large for int64_t.
  if (std::from_chars(whole.data(), whole.data() + whole.size(), value).ec != std::errc())
    return std::nullopt;
  // Without its trailing zeros "50" becomes "5", so a tie has one spelling.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  // Text order equals numeric order for fractions: "49" is below "5" and "51" above it. On a tie
  // 2.5 stays 2 and 3.5 becomes 4.
  const bool up = fraction == "5" ? value % 2 == 1 : fraction > "5";
  // Unsigned, so that rounding up the largest int64_t cannot overflow.
  return static_cast<uint64_t>(value) + up;
}

}  // namespace

std::optional<std::string> NormalisePrice(std::string_view display, std::string_view currencyCode) {
  std::string text = DigitsAndSeparators(display);
  if (std::ranges::count_if(text, IsSeparator) == 1) {
    const size_t at = text.find_first_of(kSeparators);
    // In "4,99" the separator is at 1 and the size is 4, so 1 + 3 matches.
    if (at + 3 == text.size()) return text.replace(at, 1, ".");

    const std::string currency = Unicode::ToUpper(currencyCode);
    if (currency == "EUR") text[at] = ',';
    if (currency == "USD") text[at] = '.';
  }
  const auto value = ReadRounded(text, NumberStyle::ForCurrency(currencyCode));
  if (!value) return std::nullopt;
  return fmt::format("{}.00", *value);
}

}  // namespace qm
