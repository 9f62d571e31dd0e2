#pragma once

#include "engine/core/event.h"

namespace qm {

// Raised a few times a second while the app is paused and runs no frames, for work that goes by the calendar.
inline Event<> PausedTick;

}  // namespace qm
