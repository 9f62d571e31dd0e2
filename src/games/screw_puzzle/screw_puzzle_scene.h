#pragma once

namespace qm::ScrewPuzzle {

// Adds the scene "ScrewPuzzle" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::ScrewPuzzle
