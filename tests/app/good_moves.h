#pragma once

#include <functional>
#include <vector>

#include "drive/driver.h"
#include "platform/random.h"

namespace qm {

// A finger's way from down to up, in world points. A tap has one point.
struct Gesture {
  std::vector<Vec2> points;
  // Gives one more point once the finger is down, for a piece that jumps when it is picked up.
  std::function<Vec2()> last;
};

// A move that brings the puzzle on screen nearer to its end, which chance alone would hardly ever reach.
// Empty where no such puzzle is in play.
std::vector<Gesture> GoodMove(Random& random);

}  // namespace qm
