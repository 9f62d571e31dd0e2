#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace qm::AirHockey {

// The shape of a glowing tube along a path, which can be lit in any number of places and colours. Its halo is
// a small bitmap, computed once, since vector pictures cannot blur. Lengths are table units.
class NeonTube {
 public:
  static constexpr float kWidth = 0.1f;

  explicit NeonTube(std::vector<Vec2> path);

  // Gives `parent` the tube and its halo; `glow` is 0 to 1.
  void Light(SceneItem& parent, Color color, float glow) const;
  Vec2 End() const { return _path.back(); }

 private:
  float DistanceTo(Vec2 point) const;

  std::vector<Vec2> _path;
  Rect _haloArea;
  Picture _halo;
};

}  // namespace qm::AirHockey
