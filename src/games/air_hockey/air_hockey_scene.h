#pragma once

namespace qm::AirHockey {

// Adds the scene "AirHockey" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::AirHockey
