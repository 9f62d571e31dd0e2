#pragma once

namespace qm::escape {

// Adds the scene "Escape" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::escape
