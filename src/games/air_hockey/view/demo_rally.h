#pragma once

#include "games/air_hockey/view/table_view.h"

namespace qm::AirHockey {

// The menu's picture: a table on which two mallets play the same few bank shots for ever. Nothing on it is
// simulated. It works in table units.
class DemoRally : public Component {
 public:
  DemoRally();

 protected:
  void OnEnable() override { StartRoutine(Play()); }

 private:
  Routine Play();

  TableLayout _layout;
  Ref<TableView> _table;
  Ref<Object> _puck;
  Ref<Particles> _trail;
  // The lower one first.
  std::array<Ref<Object>, 2> _mallets;
};

}  // namespace qm::AirHockey
