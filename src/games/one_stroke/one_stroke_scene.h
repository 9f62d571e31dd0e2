#pragma once

namespace qm::one_stroke {

// Adds the scenes "OneStroke" and "OneStrokeEditor" to the stage's catalogue.
void RegisterScene();

}  // namespace qm::one_stroke
