#pragma once

namespace qm::one_stroke {

// Adds the scenes "OneStroke" and "OneStrokeEditor" to the stage's catalogue.
void RegisterScenes();

}  // namespace qm::one_stroke
