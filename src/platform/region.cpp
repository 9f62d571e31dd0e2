/*
 * Answers two questions from ICU's data: which region a code or culture name stands for, and how
 * prices in a currency are punctuated. Region lookups try the table of own names first and then
 * ICU's list of countries. Number styles come from a walk over ICU's cultures, whose results are
 * kept for the life of the process. Codes are put in upper case first, so either case finds the
 * same answer.
 */
#include "platform/region.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include <array>
#include <map>
#include <mutex>
#include <span>

#include "platform/unicode.h"

namespace qm {
namespace {

// The regions whose name in the consent tables is not ICU's, or that are no ISO countries.
constexpr std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"001", "World"},
    {"029", "Caribbean"},
    {"150", "Europe"},
    {"419", "Latin America"},
    {"AG", "Antigua and Barbuda"},
    {"BA", "Bosnia and Herzegovina"},
    {"BL", "Saint Barthélemy"},
    {"BQ", "Bonaire, Sint Eustatius and Saba"},
    {"CD", "Congo (DRC)"},
    {"CG", "Congo"},
    {"CV", "Cabo Verde"},
    {"HK", "Hong Kong SAR"},
    {"KN", "Saint Kitts and Nevis"},
    {"KR", "Korea"},
    {"LC", "Saint Lucia"},
    {"MF", "Saint Martin"},
    {"MK", "Macedonia, FYRO"},
    {"MM", "Myanmar"},
    {"MO", "Macao SAR"},
    {"PM", "Saint Pierre and Miquelon"},
    {"PS", "Palestinian Authority"},
    {"SH", "St Helena, Ascension, Tristan da Cunha"},
    {"SJ", "Svalbard and Jan Mayen"},
    {"ST", "São Tomé and Príncipe"},
    {"SZ", "Swaziland"},
    {"TC", "Turks and Caicos Islands"},
    {"TR", "Turkey"},
    {"TT", "Trinidad and Tobago"},
    {"VC", "Saint Vincent and the Grenadines"},
    {"WF", "Wallis and Futuna"},
};

std::string Utf8(const icu::UnicodeString& units) {
  std::string text;
  return units.toUTF8String(text);
}

// Expects the code in upper case, as ICU returns it. The first culture that uses the currency
// decides, even when its symbols turn out to be unusable.
NumberStyle FindNumberStyle(std::u16string_view currency) {
  int32_t count = 0;
  const icu::Locale* cultures = icu::Locale::getAvailableLocales(count);
  for (const icu::Locale& culture : std::span(cultures, count)) {
    // A culture without a country, such as plain "de", has no currency of its own to compare.
    if (*culture.getCountry() == '\0') continue;
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminating null.
    std::array<char16_t, 4> own{};
    ucurr_forLocale(culture.getName(), own.data(), own.size(), &status);
    if (U_FAILURE(status) || currency != own.data()) continue;

    const icu::DecimalFormatSymbols symbols(culture, status);
    if (U_FAILURE(status)) break;
    // Arabic cultures have separators of their own, which prices in Latin digits do not use.
    if (symbols.getSymbol(icu::DecimalFormatSymbols::kZeroDigitSymbol) != icu::UnicodeString(u"0")) break;
    return {Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol))};
  }
  // Also reached when no culture uses the currency.
  return {};
}

}  // namespace

std::optional<Region> Region::FromCode(std::string_view code) {
  const std::string upper = Unicode::ToUpper(code);
  // Goes first, because these names must win over ICU's and codes such as "419" are not in its
  // country list.
  for (const auto& [own, name] : kOwnNames) {
    if (upper == own) return Region{upper, std::string(name)};
  }
  // The list ends with a null pointer.
  for (const char* const* known = icu::Locale::getISOCountries(); *known; ++known) {
    if (upper != *known) continue;
    icu::UnicodeString name;
    // A locale with only a country: "de" arrives here as "DE" and is named "Germany".
    return Region{upper, Utf8(icu::Locale("", *known).getDisplayCountry(icu::Locale::getEnglish(), name))};
  }
  return std::nullopt;
}

std::optional<Region> Region::FromCulture(std::string_view culture) {
  // "es-419" yields "419" and so Latin America; plain "es" yields an empty code, which matches
  // nothing.
  return FromCode(icu::Locale(std::string(culture).c_str()).getCountry());
}

NumberStyle NumberStyle::ForCurrency(std::string_view currencyCode) {
  // The search walks every culture, and its answers never change.
  static std::mutex mutex;
  // Keyed in upper case, so "usd" and "USD" share an entry. Unknown codes are kept too, with the
  // default style, and are not searched for again.
  static std::map<std::string, NumberStyle> found;
  const std::scoped_lock lock(mutex);
  const auto [entry, added] = found.try_emplace(Unicode::ToUpper(currencyCode));
  // The new entry holds the defaults until this line fills it. The lock is held throughout, so
  // another thread waits instead of reading it half done.
  if (added) entry->second = FindNumberStyle(Unicode::ToUtf16(entry->first));
  return entry->second;
}

}  // namespace qm
