#pragma once

namespace qm::Noughtix {

// Adds the tic-tac-toe scene to the stage's catalogue.
void RegisterScene();

}  // namespace qm::Noughtix
