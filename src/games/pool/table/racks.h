#pragma once

#include <vector>

#include "games/pool/table/ball.h"

namespace qm::pool {

// The rack: its children are the object balls still on the table.
class PEBalls : public Component {
 public:
  void Restart();
  void ClearBalls();
  void CreateBalls();
  // Shifts the whole rack a little, so that no two breaks are alike.
  void RandomizePosition();

  int count() const { return ChildCount(); }
  std::vector<Vec2> Positions() const;

  // Each makes its object a ball and puts it in its place in the rack.
  std::vector<ViewBuilder> balls;
  float radius = 0;

 protected:
  void OnCreate() override { _startPosition = Position(); }

 private:
  Vec2 _startPosition{0};
};

// The spare cue balls, in a column downwards from this object. They touch nothing until they are in play.
class PELives : public Component {
 public:
  void Restart();
  void ClearLives();
  void CreateLives();
  // A ball of scale `s` in place `idx` of a column spaced by the factor `o`.
  PEBall& CreateLive(int idx, float s, float o);
  // A solid ball of full size, which is not one of the spares.
  PEBall& CueBall(Vec2 position);

  int Count() const { return static_cast<int>(_lives.size()); }
  PEBall& operator[](int index) const { return *_lives.at(index); }
  // Takes a ball off the list without destroying it.
  void RemoveAt(int index) { _lives.erase(_lives.begin() + index); }

  // Makes its object a cue ball whose collider is a trigger.
  ViewBuilder ballTemplate;
  float scale = 1;
  float offset = 1;
  // How many a game starts with.
  int count = 0;

 protected:
  void OnCreate() override { Restart(); }

 private:
  std::vector<Ref<PEBall>> _lives;
};

}  // namespace qm::pool
