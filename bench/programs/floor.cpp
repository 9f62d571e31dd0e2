// The floor that the app is measured against: a bare SDL window with the same renderer.

#include <SDL2/SDL.h>

#include "say.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderFillRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  qm::bench::Say("frame", qm::bench::ResidentMib());
  SDL_Quit();
  return 0;
}
