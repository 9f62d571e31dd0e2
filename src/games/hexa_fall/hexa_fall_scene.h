#pragma once

namespace qm::hexa_fall {

// Adds the scene "HexaFall" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::hexa_fall
