#pragma once

#include "engine/engine.h"

namespace qm::pool {

// Builds the table at the world's origin: frame, cloth, cushions and pockets. Returns the pockets' parent.
Object& BuildTable();

}  // namespace qm::pool
