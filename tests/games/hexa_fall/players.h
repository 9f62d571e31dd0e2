#pragma once

#include <functional>
#include <optional>

#include "drive/driver.h"
#include "platform/random.h"

// Scripted players, which see only what is on screen and play by taps.
namespace qm::hexa_fall {

struct Player {
  // Where to tap next, if anywhere.
  std::function<std::optional<Vec2>()> choose;
  // Waits for everything to come to rest before each tap.
  bool patient = false;
};

// Takes the tower down from above, and thinks a few taps ahead about where the ball will roll.
Player CarefulPlayer();
// Taps any piece, about twice a second.
Player RandomPlayer(uint64_t seed);

// Waits out the opening camera move.
void AwaitPlay(Driver& driver);
// Plays the level to its end; true for a win.
bool PlayTower(Driver& driver, const Player& player);

}  // namespace qm::hexa_fall
