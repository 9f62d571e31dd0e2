/*
 * Picks the sprite tag for an icon, ready to stand before other text.
 */
#include "foundation/config/game_constant.h"

namespace qm {

std::string TextConstants::GetIconText(IconText icon) {
  if (icon == IconText::Coin) return "<sprite=\"icon_coin\" index=0> ";
  if (icon == IconText::Ads) return "<sprite=\"icon_ads\" index=0> ";
  return "";
}

}  // namespace qm
