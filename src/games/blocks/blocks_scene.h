#pragma once

namespace qm::blocks {

// Adds the scene "Block" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::blocks
