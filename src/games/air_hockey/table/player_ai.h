#pragma once

#include "games/air_hockey/rules/bot.h"
#include "games/air_hockey/table/player.h"

namespace qm::AirHockey {

// Lets a Bot drive the mallet that it sits on, through the same move as a finger.
class PlayerAI : public Component {
 public:
  // Call once the mallet is set up and the goals stand.
  void Init_SetDefaultValues();
  // Shrinks the mallet, or gives it its size back.
  void ApplyMinimizePower(bool canMin);

  DifficultySetting CurrentDifficulty;
  // Whether it may go for the puck; the puck switches it.
  bool CanHit = true;

 protected:
  void FixedUpdate() override;

 private:
  bool WaitsAtOpening();

  Ref<Player> _mSelf;
  std::optional<Bot> _bot;
  bool _isFirst = true;
  float _time = 0;
};

}  // namespace qm::AirHockey
