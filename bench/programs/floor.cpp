// The floor that the app is measured against: a bare SDL window with the same renderer.
//   quillmarsh-bench-floor          opens, draws one frame and says when, and how much memory that took
//   quillmarsh-bench-floor rest     redraws a small change under six translucent layers, 60 times a second,
//                                   and says what that costs, as the app says it for a resting screen
//   quillmarsh-bench-floor still    draws nothing, but looks for events 60 times a second with the sound
//                                   device playing, and says what that costs: what a screen where nothing
//                                   moves costs before the app does any work of its own

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

#include "say.h"

namespace {

using namespace qm::bench;

constexpr int kLayers = 6;
constexpr int kClipSide = 40;
constexpr Uint8 kLayerAlpha = 96;
// The clip circles the middle of the window at this share of its size, this many times a second.
constexpr float kClipTravel = 0.35f;
constexpr float kClipTurnsPerSecond = 0.5f;

SDL_Vertex Corner(float x, float y, SDL_Color color) { return {{x, y}, color, {0, 0}}; }

// Each layer covers the whole window with a vertex gradient, in one batch, as the app draws its backgrounds.
void DrawLayers(SDL_Renderer* renderer) {
  constexpr float kWidth = kRestingWindow.width, kHeight = kRestingWindow.height;
  constexpr std::array<int, 6> kQuad{0, 1, 2, 2, 1, 3};
  for (int layer = 0; layer < kLayers; ++layer) {
    const SDL_Color top{Uint8(60 + 30 * layer), 40, Uint8(200 - 25 * layer), kLayerAlpha};
    const SDL_Color bottom{20, Uint8(30 + 20 * layer), 90, kLayerAlpha};
    const std::array<SDL_Vertex, 4> corners{Corner(0, 0, top), Corner(kWidth, 0, top),
                                            Corner(0, kHeight, bottom), Corner(kWidth, kHeight, bottom)};
    SDL_RenderGeometry(renderer, nullptr, corners.data(), corners.size(), kQuad.data(), kQuad.size());
  }
}

// The app's own device: the rate, format, channels and buffer that it opens its sound with.
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;

// Runs the loop of a window 60 times a second for the settle and the measured time, and says what the
// measured part cost; `frame` does each frame's drawing.
template <class Frame>
void Loop(const std::string& name, const Frame& frame) {
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [start] {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  };
  std::optional<ProcessorUse> use;
  for (auto due = start; seconds() < kSettleSeconds + kRestSeconds;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    if (!use && seconds() >= kSettleSeconds) {
      use.emplace();
      Say("measuring " + name);
    }
    frame(seconds());
    due = std::max(due + std::chrono::microseconds(std::micro::den / 60), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
  }
  Say("cpu " + name, use->Percent());
}

// The sound device is kept busy with silence, as it is with music while the app rests.
bool PlaySilence() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0)
    return false;
  Mix_HookMusic([](void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<size_t>(bytes)); },
                nullptr);
  return true;
}

void Rest(SDL_Renderer* renderer) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Loop("the floor", [renderer](float seconds) {
    const float angle = 2 * float(M_PI) * kClipTurnsPerSecond * seconds;
    const SDL_Rect clip{int(kRestingWindow.width * (0.5f + kClipTravel * std::cos(angle))) - kClipSide / 2,
                        int(kRestingWindow.height * (0.5f + kClipTravel * std::sin(angle))) - kClipSide / 2,
                        kClipSide, kClipSide};
    SDL_RenderSetClipRect(renderer, &clip);
    DrawLayers(renderer);
    SDL_RenderPresent(renderer);
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  const bool resting = mode == "rest" || mode == "still";
  if (argc > 2 || (argc == 2 && !resting)) return 2;
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The same window as the app's, which has no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  constexpr int kCentered = SDL_WINDOWPOS_CENTERED;
  const WindowSize size = resting ? kRestingWindow : kWindow;
  SDL_Window* window = SDL_CreateWindow("Floor", kCentered, kCentered, size.width, size.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderFillRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  if (mode == "rest") {
    Rest(renderer);
  } else if (mode == "still") {
    if (!PlaySilence()) return 1;
    Loop("the still floor", [](float) {});
    Mix_CloseAudio();
  } else {
    Say("frame", ResidentMib());
  }
  SDL_Quit();
  return 0;
}
