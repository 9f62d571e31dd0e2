#include "foundation/helpers/color_helper.h"

#include <stdexcept>

namespace qm {

Color ColorHelper::HexToColor(std::string hex) {
  for (size_t at = hex.find("0x"); at != std::string::npos; at = hex.find("0x", at)) hex.erase(at, 2);
  std::erase(hex, '#');
  const auto color = Color::Parse("#" + hex.substr(0, hex.size() == 8 ? 8 : 6));
  if (hex.size() < 6 || !color) throw std::invalid_argument("not a colour: " + hex);
  return *color;
}

}  // namespace qm
