#pragma once

namespace qm::pool {

// How things stand when the balls of a shot have come to rest.
struct Shot {
  // Counts from 1; 0 before the first.
  int number = 0;
  // Object balls that this shot potted.
  int potted = 0;
  // The cue ball dropped.
  bool fouled = false;
  int spareBalls = 0;
  int ballsLeft = 0;
};

// A foul and a miss each cost a spare ball.
enum class Turn { AimAgain, Foul, Miss, GameOver };

// What follows a shot. Only the break may pot nothing for free, and only while a spare ball is left.
constexpr Turn TurnAfter(const Shot& shot) {
  if (shot.number == 0) return Turn::AimAgain;
  if ((shot.fouled || shot.potted == 0) && shot.spareBalls == 0) return Turn::GameOver;
  if (shot.ballsLeft == 0) return Turn::GameOver;
  if (shot.fouled) return Turn::Foul;
  return shot.potted > 0 || shot.number == 1 ? Turn::AimAgain : Turn::Miss;
}

}  // namespace qm::pool
