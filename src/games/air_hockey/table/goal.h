#pragma once

#include "engine/physics/body.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

// The trigger behind a goal mouth. It swallows the puck and tells the match.
class Goal : public Component, public ContactHandler {
 public:
  explicit Goal(PlayerInfo defender) : belongsTo(defender) {}

  void OnTriggerEnter(const Contact& contact) override;

  // Who defends it.
  PlayerInfo belongsTo;
};

}  // namespace qm::AirHockey
