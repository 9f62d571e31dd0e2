#pragma once

namespace qm::connect {

// Adds the scene "Connect" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::connect
