#pragma once

#include <array>

#include "engine/engine.h"

namespace qm::pool {

// The noises of the table. A break makes dozens of contacts at once, so of each kind only the hardest in a
// frame is heard.
class TableSounds : public Component {
 public:
  enum class Kind { Cue, Ball, Cushion, Pocket };

  // `speed` is that of the impact, in units a second.
  void Hit(Kind kind, float speed);

 protected:
  void LateUpdate() override;

 private:
  std::array<float, 4> _hardest{};
};

}  // namespace qm::pool
