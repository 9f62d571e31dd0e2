#pragma once

#include "games/endless_blocks/tray/block_shape.h"

namespace qm::Quarnel {

// One slot of the tray. Its shape is its child.
class ShapeContainer : public Component {
 public:
  // Destroys the shape, if there is one.
  void Reset() {
    if (blockShape) blockShape->Destroy();
  }

  Ref<BlockShape> blockShape;
};

}  // namespace qm::Quarnel
