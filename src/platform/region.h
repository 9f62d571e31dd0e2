#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A country or territory. Its English name is spelt as the consent tables spell it.
struct Region {
  std::string code;  // two upper-case letters, as in "DE" (three digits for the few areas such as Europe)
  std::string englishName;

  // From a code in either case; nothing when it is no region's.
  static std::optional<Region> FromCode(std::string_view code);
  // From a culture name such as "de-DE"; nothing when it names no region.
  static std::optional<Region> FromCulture(std::string_view culture);

  bool operator==(const Region&) const = default;
};

// How a culture writes numbers. The defaults are the culture-neutral convention.
struct NumberStyle {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";

  // That of the first culture, by name, whose region pays in this currency ("USD", in either case).
  static NumberStyle ForCurrency(std::string_view currencyCode);
};

}  // namespace qm
