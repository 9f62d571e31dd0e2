#pragma once

#include <utility>
#include <vector>

#include "support/minigame_test.h"

namespace qm {

// The real app, with stand-ins in place of the games' scenes.
class ShellTest : public MinigameTest {
 protected:
  // A chapter puzzle of two levels a chapter, won and hinted by a tap. It borrows the Blocks game's records.
  void OpenPuzzle(SceneGamePlay game = SceneGamePlay::Block);
  // A screen without chapters, whose score is kScore.
  void OpenPlainGame(SceneGamePlay game);
  void Win() { app->Tap("Play Area/Win"); }
  // As fast as a finger can.
  void DoubleTap(std::string_view path);

  static PlayerInfo& Player() { return DataGameSave::data.playerInfo; }

  static constexpr int kScore = 1280;

  std::vector<std::pair<int, int>> played;
  std::vector<bool> hintsByAd;
  int restarts = 0;
  // Its pack cannot be read.
  int brokenChapter = -1;

 private:
  void OpenStandIn(SceneGamePlay game, SceneBuilder scene);
};

}  // namespace qm
