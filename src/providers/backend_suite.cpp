/*
 * Reads remote text values leniently, so a malformed one needs no error path, and names the
 * dependency states.
 */
#include "providers/backend_suite.h"

#include <array>
#include <charconv>

#include "platform/text.h"

namespace qm {

int64_t ConfigValue::AsLong() const {
  int64_t value = 0;
  // The error code is left unread: "12ab" gives 12, while "abc" or a number beyond 64 bits leaves
  // the 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool ConfigValue::AsBool() const {
  const std::string lower = AsciiLower(text);
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::string_view NameOf(BackendSuite::Dependencies status) {
  // Kept in the enum's order, since the status is the index.
  constexpr std::array kNames{"Available", "UnavailableDisabled", "UnavailableMissing", "UnavailableOther"};
  return kNames.at(static_cast<size_t>(status));
}

}  // namespace qm
