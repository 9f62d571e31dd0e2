#include "providers/backend_suite.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace qm {

int64_t ConfigValue::AsLong() const {
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool ConfigValue::AsBool() const {
  std::string lower = text;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::string_view NameOf(BackendSuite::Dependencies status) {
  constexpr std::array kNames{"Available", "UnavailableDisabled", "UnavailableMissing", "UnavailableOther"};
  return kNames.at(static_cast<size_t>(status));
}

}  // namespace qm
