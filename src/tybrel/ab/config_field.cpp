/*
 * Turns received JSON values into the types of the configuration's fields. ConvertConfigValue asks
 * Convert, which picks the rules by the target type and leaves numbers to ToNumber. An empty
 * optional means that the value does not fit, and ConvertConfigValue turns it into an exception.
 */
#include "tybrel/ab/config_field.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/unicode.h"

namespace qm {
namespace {

std::string Trimmed(const Json& value) {
  constexpr const char* kBlank = " \t\r\n";
  std::string text = value.get<std::string>();
  // For a text of blanks alone the search gives npos, npos + 1 wraps to 0, and the whole text is
  // erased.
  text.erase(text.find_last_not_of(kBlank) + 1);
  return text.erase(0, text.find_first_not_of(kBlank));
}

template <class T>
std::optional<T> ToNumber(const Json& value) {
  if (value.is_boolean()) return static_cast<T>(value.get<bool>());
  if (value.is_string()) {
    const std::string text = Trimmed(value);
    T number{};
    // from_chars takes no leading plus, so one is skipped. The number must end at the text's
    // closing null, which refuses "12px".
    const auto [end, error] =
        std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), number);
    return error == std::errc() && *end == '\0' ? std::optional(number) : std::nullopt;
  }
  if (!value.is_number()) return std::nullopt;
  // Wide enough to hold every 64-bit integer exactly.
  auto number = value.get<long double>();
  if constexpr (std::is_integral_v<T>) number = std::nearbyint(number);
  // Checked before the cast, which is undefined for a whole type when the number is out of range:
  // 3000000000 fits int64_t but not int.
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(number);
}

template <class T>
std::optional<T> Convert(const Json& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.is_structured() ? std::nullopt : std::optional(ConfigValueText(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    // A number other than 0 is true. A text must be true or false, in whatever letter case; "yes"
    // is refused.
    if (value.is_boolean() || value.is_number()) return *ToNumber<double>(value) != 0;
    const std::string text = value.is_string() ? Unicode::ToLower(Trimmed(value)) : "";
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  } else {
    return ToNumber<T>(value);
  }
}

}  // namespace

std::string ConfigValueText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return value.is_null() ? "" : DumpJson(value);
}

template <class T>
T ConvertConfigValue(const Json& value) {
  std::optional<T> converted = Convert<T>(value);
  if (!converted)
    throw std::runtime_error("The configuration value " + DumpJson(value) + " does not fit its field");
  return std::move(*converted);
}

// The template's body is in this source file, so a field of another type needs its own line here
// to link.
template bool ConvertConfigValue(const Json&);
template int ConvertConfigValue(const Json&);
template int64_t ConvertConfigValue(const Json&);
template float ConvertConfigValue(const Json&);
template double ConvertConfigValue(const Json&);
template std::string ConvertConfigValue(const Json&);

}  // namespace qm
