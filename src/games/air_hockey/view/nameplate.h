#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

// Stands behind a goal and says who guards it, with a lamp for each goal that they need. The table's length
// is fixed, so this is what a tall screen does with its extra height. It is laid out in canvas units.
class Nameplate : public Component {
 public:
  static constexpr Vec2 kSize{960, 156};

  Nameplate(PlayerInfo player, int goalsToWin);

  // With every lamp out.
  void Introduce(const std::string& name, const Picture& portrait);
  // `score` counts from 1.
  void LightLamp(int score);

 private:
  Ref<Image> _portrait;
  Ref<Text> _name;
  std::vector<Ref<Image>> _lamps;
};

}  // namespace qm::AirHockey
