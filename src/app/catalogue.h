#pragma once

namespace qm {

// Registers every scene and view template of the app with the Stage.
void FillCatalogue();

}  // namespace qm
