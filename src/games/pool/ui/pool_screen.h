#pragma once

#include "foundation/foundation.h"
#include "games/pool/aim/cue_force.h"

namespace qm::pool {

// What the game says to the player: the count of balls left, a caption on every turn, the hand that shows how
// to aim and shoot until the first shot, and the result.
class PoolScreen : public Component {
 public:
  struct View {
    Ref<Text> ballsLeft;
    Ref<Text> caption;
    // In the world.
    Ref<HandTutorial> hand;
    // Where the hand takes hold of the slider.
    Ref<Object> handle;
  };

  PoolScreen(View view, PECueForce& power);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  enum class Lesson { Aim, Shoot, Done };

  void OnTurn(Turn turn, const Shot& shot);
  void Say(const std::string& text, Color color);
  void Teach(Lesson lesson);
  void MoveHand();

  View _view;
  Ref<PECueForce> _power;
  Ref<PEGamePlay> _game;
  Lesson _lesson = Lesson::Aim;
  float _lessonSeconds = 0;
  int _shownBalls = 0;
};

}  // namespace qm::pool
