#pragma once

namespace qm {

// Starts the levels of one chapter puzzle.
class ILevelManager {
 public:
  virtual ~ILevelManager() = default;
  virtual void playGame(int section, int level) = 0;
};

}  // namespace qm
