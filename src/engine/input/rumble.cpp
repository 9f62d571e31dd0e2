#include "engine/input/rumble.h"

#include <SDL2/SDL.h>

#include "engine/core/geometry.h"
#include "engine/render/display.h"

namespace qm {

void Rumble(float strength, float seconds) {
  // Looking for devices takes a moment, so it waits for the first rumble, and a run without a window never
  // does.
  if (!Display::IsOnScreen()) return;
  if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  const auto power = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (!device) device = SDL_JoystickOpen(i);
    if (device && SDL_JoystickRumble(device, power, power, static_cast<Uint32>(seconds * 1000)) == 0) return;
  }
}

}  // namespace qm
