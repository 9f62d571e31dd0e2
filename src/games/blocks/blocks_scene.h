#pragma once

namespace qm::blocks {

// Adds the game's scene to the stage's catalogue.
void RegisterScene();

}  // namespace qm::blocks
