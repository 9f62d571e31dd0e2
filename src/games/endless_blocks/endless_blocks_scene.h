#pragma once

namespace qm::Quarnel {

// Adds the scene "BlockEndless" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::Quarnel
