#pragma once

namespace qm::one_stroke {

void BuildEditorScene();

}  // namespace qm::one_stroke
