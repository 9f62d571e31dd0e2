#pragma once

#include <string>
#include <vector>

#include "games/endless_blocks/rules/game_play_settings.h"
#include "games/endless_blocks/rules/shape.h"
#include "games/endless_blocks/rules/tutorial.h"
#include "platform/random.h"

namespace qm::Quarnel {

// A shape as it arrives in the tray.
struct DealtShape {
  BlockShapeInfo info;
  bool isAdvanceShape = false;
  int quarterTurns = 0;

  Shape Cells() const { return Shape::Parse(info.blockShape.rows).Turned(quarterTurns); }
};

// Deals shapes without replacement from a weighted pool, so that over one filling of the bag every shape
// comes exactly as often as its weight says and no drought lasts long.
class ShapeBag {
 public:
  ShapeBag() = default;
  // The tutorial's shapes are taken from `standard`, whatever the pool holds.
  explicit ShapeBag(std::vector<BlockShapeInfo> standard) : _standard(std::move(standard)) {}

  void AddToPool(const std::vector<BlockShapeInfo>& shapes, bool areAdvanced);

  // Adds the pool to the bag, or during the tutorial its script.
  void Fill(int tutorialStep);
  // Fills the bag first when it is empty. The tutorial's shapes come in order, lying along the step's line.
  DealtShape Draw(int tutorialStep, Random& random);
  void Empty() { _upcoming.clear(); }

 private:
  std::vector<BlockShapeInfo> _standard;
  std::vector<DealtShape> _pool;
  std::vector<DealtShape> _upcoming;
};

}  // namespace qm::Quarnel
