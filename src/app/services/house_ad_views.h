#pragma once

#include "providers/local/house_ad_screen.h"

namespace qm {

// A HouseAdBuilder. It advertises one of the games on the home list, other than the one being played.
HouseAdView& BuildHouseAd(Object& root, HouseAdKind kind);

}  // namespace qm
