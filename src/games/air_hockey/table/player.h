#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "games/air_hockey/rules/table_layout.h"

namespace qm::AirHockey {

class GamePlayScreenController;
class MalletView;

// A mallet, a child of the table. A person's follows the finger that is routed to its name; the bot's is
// moved by a PlayerAI. Points are in table units.
class Player : public Component {
 public:
  explicit Player(GamePlayScreenController& table);

  // `index` is a PlayerInfo's number.
  void SetDefaultData(int index);
  void SetSprite();
  // The y beyond which it cannot go; the centre line is its other limit.
  void SetLimit(float y) { _yPosLimit = y; }

  // Sends it towards the point, within its limits, while the match lets mallets move.
  void MovePlayer(Vec2 point);
  float GetXPos(float x) const;
  float GetYPos(float y) const;
  // Where the player sees it in this frame.
  Vec2 ShownPosition() const;

  static std::string NameFor(PlayerInfo player) {
    return "Player_" + std::to_string(static_cast<int>(player));
  }

  Ref<Body> thisRigidBody;
  bool IsAI = false;
  PlayerInfo OwnedBy = PlayerInfo::None;
  Rect Area;
  // Where its centre may be.
  Rect Bounds;

 protected:
  void OnStart() override { SetName(NameFor(OwnedBy)); }
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void CalculateBounding() { Bounds = Area.Grown(-Scale().x / 2); }
  std::optional<Vec2> FingerPoint() const;

  Ref<GamePlayScreenController> _gpsci;
  Ref<MalletView> _sprite;
  float _yPosLimit = 0;
  // Where the finger was in the last frame, and when that was.
  std::optional<Vec2> _lastFinger;
  double _lastFrameTime = 0;
  // The game time that the physics steps have reached.
  double _stepTime = 0;
};

}  // namespace qm::AirHockey
