#pragma once

namespace qm {

// Canvas units that every screen leaves free of controls at its foot, for a banner ad.
inline constexpr float kBannerRoom = 68;

}  // namespace qm
