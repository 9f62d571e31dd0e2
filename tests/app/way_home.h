#pragma once

#include <string_view>

#include "drive/driver.h"

// A simple player who has had enough, and presses whatever looks like a way out. Both throw at a dead end.
namespace qm {

// Ends on a home screen with nothing in front of the games' cards.
void GoHome(Driver& driver);
// From there, taps the card of the game with that scene and waits for the scene.
void OpenFromHome(Driver& driver, std::string_view scene);

}  // namespace qm
