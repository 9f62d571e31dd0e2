#pragma once

namespace qm::Noughtix {

// Adds the scene "TicTacToe" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::Noughtix
