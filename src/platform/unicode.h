#pragma once

#include <string>
#include <string_view>

namespace qm {

// Conversions of UTF-8 text. Malformed input becomes U+FFFD.
class Unicode {
 public:
  static std::u16string ToUtf16(std::string_view text);
  static std::string FromUtf16(std::u16string_view units);

  // The same in every culture.
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);

  // `text` with the decimal digits of every script turned into 0 to 9.
  static std::string WithAsciiDigits(std::string_view text);
};

}  // namespace qm
