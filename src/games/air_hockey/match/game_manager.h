#pragma once

#include <array>

#include "engine/input/single_touch.h"
#include "engine/render/picture.h"
#include "foundation/core/singleton.h"

namespace qm::AirHockey {

// Chooses between the bot and a second person, scales the table for the screen's shape, and restarts the
// scene. The choice outlives the scene.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager(Object& canvas, Object& gameplayBoard);

  // Asks for a difficulty, and then starts a match against the bot.
  void OnShowMode();
  void OnPlayerVsPlayer();
  // Back to the game's menu, behind the fade.
  void OnReset();

  static inline bool IsAI = true;
  static inline bool CanMovePlayer = true;
  static inline std::string DifficultyType = "Hard";

  // Its width decides the table's.
  Ref<Object> canvas;
  Ref<Object> gameplayBoard;
  // The bot's mallet, and a person's.
  std::array<Picture, 2> PlayerSprite;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline const PerRun kReset{IsAI, CanMovePlayer, DifficultyType};

  // Enabled except in a match of two people.
  Ref<SingleTouch> _singleTouch;
};

}  // namespace qm::AirHockey
