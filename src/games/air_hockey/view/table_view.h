#pragma once

#include <array>

#include "engine/engine.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

class NeonTube;

// The table's picture and its light show: frame, markings, neon rails, and the flashes of hits and goals. It
// has no bodies. It works in table units, and its object's rectangle is the outside of the frame.
class TableView : public Component {
 public:
  explicit TableView(const TableLayout& layout);

  // With `faceToFace`, what is written for player two is turned round for someone at the far end.
  void ShowMatchStart(bool faceToFace);
  // `normal` points the way the puck leaves.
  void ShowWallHit(Vec2 point, Vec2 normal);
  void ShowMalletHit(Vec2 point, Vec2 normal, PlayerInfo hitter);
  void ShowGoal(PlayerInfo scorer, int score);

 private:
  // What each player has on the table.
  struct Half {
    Ref<Text> score;
    // Lit when that player scores.
    Ref<Image> flood;
    // Over the left and the right rail; dark until the puck hits there.
    std::array<Ref<Object>, 2> railFlashes;
  };

  void BuildHalf(PlayerInfo player, const NeonTube& rail);
  Half& HalfOf(PlayerInfo player) { return _halves[IndexOf(player)]; }
  void Flash(const Ref<SceneItem>& light, float seconds);
  void Ripple(Vec2 point, float size, Color color, float seconds);
  void Sparks(Vec2 point, Vec2 direction, Color color, int count);
  void Cheer(PlayerInfo scorer);

  TableLayout _layout;
  std::array<Half, 2> _halves;
  // Drawn above the pieces.
  Ref<Object> _effects;
  Tween _shake;
};

// Makes `bar` look like a barrier of that length.
void DressPowerWall(Object& bar, float length);

}  // namespace qm::AirHockey
