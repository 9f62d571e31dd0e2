#pragma once

#include "shell/shell.h"

namespace qm::blocks {

// The Blocks screen: tells the shell where the game keeps its levels and progress, and fits the board to the
// shape of the screen.
class BlockScreenManager : public ChapterScreenManager {
 public:
  explicit BlockScreenManager(const MinigameView& view);

  void InitMenu() override;

  // Holds the board and the tray.
  Object& GameplayBlockRoot() const { return *_gameplayBlockRoot; }

 private:
  Ref<Object> _gameplayBlockRoot;
};

}  // namespace qm::blocks
