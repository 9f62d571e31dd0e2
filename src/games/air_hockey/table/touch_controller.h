#pragma once

#include "games/air_hockey/table/player.h"

namespace qm::AirHockey {

// Routes fingers to mallets through the table's TouchDetail. A finger belongs to the mallet of the half that
// it came down in, for as long as it stays down.
class TouchController : public Component {
 public:
  // `limit` is the y beyond which the mallet cannot go.
  void SetMyPlayer(Player& player, float limit) { player.SetLimit(limit); }

 protected:
  void Update() override;
};

}  // namespace qm::AirHockey
