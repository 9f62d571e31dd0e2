#pragma once

#include "engine/engine.h"
#include "games/hexa_fall/rules/piece_shape.h"

namespace qm::hexa_fall {

// Draws a piece as one rounded slab, in a child of `parent` that is centred on the shape's bounds.
Image& BuildPieceLook(SceneItem& parent, const PieceShape& shape, Color color);

}  // namespace qm::hexa_fall
