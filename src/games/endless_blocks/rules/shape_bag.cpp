/*
 * Keeps a lasting pool with one entry per unit of weight, and copies it into the bag whenever a
 * draw finds the bag empty. A draw removes what it deals.
 */
#include "games/endless_blocks/rules/shape_bag.h"

namespace qm::Quarnel {

void ShapeBag::AddToPool(const std::vector<BlockShapeInfo>& shapes, bool areAdvanced) {
  for (const BlockShapeInfo& info : shapes) {
    for (int copy = 0; copy < info.spawnProbability; ++copy) _pool.push_back({info, areAdvanced});
  }
}

void ShapeBag::Fill(int tutorialStep) {
  if (tutorialStep >= kTutorialDone) {
    _upcoming.insert(_upcoming.end(), _pool.begin(), _pool.end());
    return;
  }
  for (int index : kTutorialShapes) _upcoming.push_back({_standard.at(index)});
}

DealtShape ShapeBag::Draw(int tutorialStep, Random& random) {
  if (_upcoming.empty()) Fill(tutorialStep);
  const bool scripted = tutorialStep < kTutorialDone;
  const int index = scripted ? 0 : random.Range(0, static_cast<int>(_upcoming.size()));
  // Taking the front entry during the tutorial keeps the script's order.
  DealtShape shape = std::move(_upcoming.at(index));
  _upcoming.erase(_upcoming.begin() + index);
  // One quarter turn lays the scripted upright bar along the row.
  shape.quarterTurns = scripted ? (tutorialStep == kRowStep ? 1 : 0) : random.Range(0, 4);
  return shape;
}

}  // namespace qm::Quarnel
