#pragma once

namespace qm::pool {

// Adds the scene "Pool" to the stage's catalogue. No menu leads to it.
void RegisterScene();

}  // namespace qm::pool
