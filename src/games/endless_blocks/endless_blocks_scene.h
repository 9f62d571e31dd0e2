#pragma once

namespace qm::Quarnel {

// Adds the game's scene to the stage's catalogue.
void RegisterScene();

}  // namespace qm::Quarnel
