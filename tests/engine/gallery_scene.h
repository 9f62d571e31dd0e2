#pragma once

namespace qm {

// A scene that shows every widget and drawing feature of the engine.
void BuildGallery();

}  // namespace qm
