#include "engine/run/window_loop.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/display.h"
#include "engine/run/frame_loop.h"
#include "engine/run/frame_pace.h"
#include "engine/run/paused_tick.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/time/time.h"
#include "platform/process.h"
#include "platform/quit_signal.h"

namespace qm {
namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// After a stall the game goes on from where it was instead of jumping ahead.
constexpr float kLongestFrameSeconds = 0.1f;
// How often a minimised app looks for events and a quit signal. It sleeps in between, since SDL's own wait
// polls a thousand times a second with some drivers and whenever a joystick is open.
constexpr std::chrono::milliseconds kPausedWake{100};
constexpr int kMouseFinger = 0;
// Set to 1, every frame that is presented is drawn whole, as a measure of what drawing only the damage saves.
constexpr const char* kDrawWholeVariable = "QUILLMARSH_FULL_REDRAW";

class WindowLoop {
 public:
  WindowLoop(const WindowOptions& options, Vec2i size)
      : _display(options.title, size, options.icon), _engine({.screenSize = size, .audible = true}) {
    const char* whole = SDL_getenv(kDrawWholeVariable);
    _drawWhole = whole && std::string_view(whole) == "1";
    _display.DrawWhole(_drawWhole);
    Stage::SceneLoaded().Subscribe([this](const std::string&) { _sceneLoaded = true; });
  }

  void Run(const Action& start) {
    SDL_StopTextInput();
    start();
    _engine.ChangeSceneNow();
    Draw();
    auto last = SteadyClock::now();
    auto due = last;
    while (!Stage::QuitRequested() && !QuitSignal::Raised()) {
      _pace.SetRate(Time::TargetFrameRate());
      if (_engine.Paused()) std::this_thread::sleep_for(kPausedWake);
      const bool resting = !_engine.Paused() && _pace.Resting() && CanRest();
      const bool touched = resting ? WaitForEvents(_pace.Rest()) : HandleEvents();
      const auto now = SteadyClock::now();
      if (_engine.Paused()) {
        last = now;
        PausedTick();
        continue;
      }
      if (resting) {
        last = _pace.RunRested(last, now, touched, [this](float seconds) {
          _engine.Step(seconds);
          FollowKeyboardFocus();
          return Draw();
        });
        due = now;
        // After a change the next frame is due a refresh later; input is answered at once.
        if (!touched && !_pace.Resting()) std::this_thread::sleep_until(due += _pace.Frame());
        continue;
      }

      const float seconds = std::chrono::duration<float>(now - std::exchange(last, now)).count();
      _engine.Step(std::min(seconds, kLongestFrameSeconds));
      FollowKeyboardFocus();
      _pace.Ran(Draw() || touched);
      // A frame that waited for the display's refresh is due again already.
      due = std::max(due + _pace.Frame(), now);
      std::this_thread::sleep_until(due);
    }
  }

 private:
  // The loop rests only where SDL waits for events without looking for them over and over, as it does with
  // some drivers, and whenever a joystick is open; and not while every frame is drawn whole, which measures
  // the way frames were drawn before.
  bool CanRest() const {
    if (_drawWhole || (SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0)) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "x11" || driver == "wayland";
  }

  // Whether there were any.
  bool HandleEvents() {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Handle(event);
      any = true;
    }
    return any;
  }

  // Until one comes or the time is up, and then all that have come; whether any did.
  bool WaitForEvents(SteadyClock::duration most) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(most).count();
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds))) return false;
    Handle(event);
    HandleEvents();
    return true;
  }

  // Whether the frame showed a change.
  bool Draw() {
    const Rect viewport = _display.Viewport(Screen::Aspect());
    // Where nothing that is drawn has changed, the frame on screen is this one already. Drawing every frame
    // whole lists every frame too, as it always did.
    if (!_mustDraw && !_drawWhole && viewport == _listedViewport && _engine.Unchanged(viewport.Size()))
      return false;
    _engine.Draw(_next, viewport.Size());
    _listedViewport = viewport;
    const bool presented = _display.Present(_next, viewport, std::exchange(_mustDraw, false));
    // Once a new scene has made its textures, what the old one held and what making them took is free, yet
    // the allocator keeps it between pieces still in use: after a tour of every game that came to about ten
    // megabytes.
    if (std::exchange(_sceneLoaded, false)) ReturnFreedMemory();
    return presented;
  }

  // From the window's units, counted from its top left.
  Vec2 ToScreen(Vec2 point) const {
    const Rect viewport = _display.Viewport(Screen::Aspect());
    const Vec2 fraction = (point * _display.PixelDensity() - viewport.min) / viewport.Size();
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
  }

  // The input method is on only while something takes text, and shows its candidates beside that.
  void FollowKeyboardFocus() {
    const Ref<Component> focused = KeyboardHandler::Focused();
    if (static_cast<bool>(focused) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!focused) return SDL_StopTextInput();
    const Rect viewport = _display.Viewport(Screen::Aspect());
    const Vec2 fraction = Camera::WorldToScreen(focused->WorldRect().min) / Screen::Size();
    const Vec2i corner(viewport.At({fraction.x, 1 - fraction.y}) / _display.PixelDensity());
    SDL_Rect place{corner.x, corner.y, 1, 1};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Stage::RequestQuit();
      case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
      case SDL_RENDER_DEVICE_RESET:
        _display.ForgetTextures();
        _mustDraw = true;
        return;
      case SDL_RENDER_TARGETS_RESET: _mustDraw = true; return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        return _engine.Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouseFinger,
                             ToScreen({event.button.x, event.button.y})});
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return;
        return _engine.Push({Kind::Move, kMouseFinger, ToScreen({event.motion.x, event.motion.y})});
      case SDL_MOUSEWHEEL:
        return _engine.Push({.kind = Kind::Wheel,
                             .screen = ToScreen({event.wheel.mouseX, event.wheel.mouseY}),
                             .notches = event.wheel.preciseY});
      case SDL_FINGERDOWN: return HandleFinger(Kind::Down, event.tfinger);
      case SDL_FINGERMOTION: return HandleFinger(Kind::Move, event.tfinger);
      case SDL_FINGERUP: return HandleFinger(Kind::Up, event.tfinger);
      case SDL_KEYDOWN: {
        const SDL_Keysym& key = event.key.keysym;
        const bool paste =
            (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
        return _engine.Push({.kind = Kind::Key,
                             .text = paste ? "Paste" : SDL_GetKeyName(key.sym),
                             .repeat = event.key.repeat != 0});
      }
      case SDL_TEXTINPUT: return _engine.Push({.kind = Kind::Text, .text = event.text.text});
      case SDL_TEXTEDITING: return _engine.Push({.kind = Kind::Composition, .text = event.edit.text});
      default: return;
    }
  }

  void HandleWindow(int what) {
    _mustDraw = true;
    switch (what) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: return _engine.SetFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return _engine.SetFocus(false);
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return _engine.SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return _engine.SetPaused(false);
      default: return;
    }
  }

  // The system's finger ids are large and ever new; ours are the lowest free numbers above the mouse's.
  void HandleFinger(Kind kind, const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(_fingers, std::optional(touch.fingerId));
    if (slot == _fingers.end() && kind == Kind::Down)
      slot = std::ranges::find(_fingers, std::optional<SDL_FingerID>());
    if (slot == _fingers.end()) return;
    *slot = kind == Kind::Up ? std::nullopt : std::optional(touch.fingerId);
    Vec2i window(0);
    SDL_GetWindowSize(_display.Window(), &window.x, &window.y);
    _engine.Push({kind, kMouseFinger + 1 + static_cast<int>(slot - _fingers.begin()),
                  ToScreen(Vec2(touch.x, touch.y) * Vec2(window))});
  }

  Display _display;
  Engine _engine;
  FramePace _pace{Time::TargetFrameRate()};
  DrawList _next;
  // Set by anything that may have spoilt the pixels in the window's buffers.
  bool _mustDraw = true;
  bool _drawWhole = false;
  bool _sceneLoaded = false;
  // Where the last frame that was listed went.
  Rect _listedViewport;
  std::array<std::optional<SDL_FingerID>, 10> _fingers;
};

}  // namespace

void RunInWindow(const WindowOptions& options, const Action& start) {
  WindowLoop(options, options.size ? *options.size : Display::LargestPortrait()).Run(start);
}

}  // namespace qm
