#pragma once

#include "drive/driver.h"
#include "games/one_stroke/level_loader.h"

// Plays One Stroke by pointer events, for tests and benchmarks.
namespace qm::one_stroke {

inline Object& NodeAt(int index) { return Driver::Get("Nodes/node" + std::to_string(index)); }
inline OneStrokeLevelLoader& Game() { return *OneStrokeLevelLoader::Instance(); }

// One finger over the first `touches` nodes of the level's solution, or over all of them.
inline void SlideAlong(Driver& driver, const OneStrokeLevelData& level, size_t touches = SIZE_MAX) {
  Vec2 finger = NodeAt(level.steps.front()).WorldPosition();
  driver.Down(finger);
  for (size_t i = 1; i < std::min(touches, level.steps.size()); ++i) {
    const Vec2 from = NodeAt(level.steps[i - 1]).WorldPosition();
    finger = NodeAt(level.nodes.at(level.steps[i]).exitIndex()).WorldPosition();
    driver.Move((from + finger) / 2.0f);
    driver.Move(finger);
  }
  driver.Up(finger);
}

}  // namespace qm::one_stroke
