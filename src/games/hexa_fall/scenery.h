#pragma once

#include "engine/engine.h"

namespace qm::hexa_fall {

// The marsh at night that the tower stands in: sky, far banks, water and reeds. None of it affects play.
void BuildScenery(SceneItem& world);

}  // namespace qm::hexa_fall
