#pragma once

#include "engine/scene/object.h"

namespace qm {

// Switches multi-touch off for as long as it is enabled: a finger that comes down while another is on the
// screen is ignored altogether.
class SingleTouch : public Component {};

}  // namespace qm
