#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "app/good_moves.h"
#include "support/app_test.h"

namespace qm {

// Plays the real app at random with three fingers, a keyboard and a wheel, and minimises and restarts it. The
// fingers' gestures interleave with one another and with everything else. After each event it checks what
// must always hold, and throws when that does not.
class Monkey {
 public:
  // How often each thing of note happened: "events", "coins spent", "rewarded ad", a popup's class and so on.
  using Tally = std::map<std::string, int>;

  // Starts the app on `scene`.
  Monkey(TestApp& app, Random& random, std::string scene, Tally& tally);

  // That many events; then it lets go of everything. It returns to its scene when it has strayed.
  void Play(int events);
  // Checks that a working home screen can be reached from here.
  void FindHome();
  // Quits and starts again, which must lose nothing.
  void Restart();

 private:
  // One finger's next event.
  struct Step {
    InputEvent::Kind kind;
    std::function<Vec2()> point;
  };

  void Start();
  void Act();
  void Plan(int finger, const Gesture& gesture);
  void PlanGesture(int finger);
  void MoveFinger(int finger);
  void Interrupt();
  void Wait(float seconds);
  void LetGo();
  void Return();

  Vec2 AnyPoint();
  Vec2 AnyTarget();
  bool HasCard() const;

  void Check();

  TestApp& _app;
  Random& _random;
  std::string _scene;
  Tally& _tally;
  std::array<std::deque<Step>, 3> _fingers;
  // How readily it breaks into a gesture; a calm spell lets games be won.
  float _wildness = 0;
  std::map<std::string, int> _progress;
  int _coins = 0;
  std::set<std::string> _showing;
};

}  // namespace qm
