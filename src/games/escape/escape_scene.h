#pragma once

namespace qm::escape {

// Adds the Escape scene to the stage's catalogue.
void RegisterScene();

}  // namespace qm::escape
