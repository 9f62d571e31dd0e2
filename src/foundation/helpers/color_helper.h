#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace qm {

struct ColorHelper {
  // Six or eight hexadecimal digits; "#" and "0x" are skipped. Throws std::invalid_argument otherwise.
  static Color HexToColor(std::string hex);
};

struct ColorUtils {
  // An HTML colour; transparent black when it is none.
  static Color parseColorStr(std::string_view hexColor) {
    return Color::Parse(hexColor).value_or(Color::Black(0));
  }
};

}  // namespace qm
