#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/one_per_run.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace qm {

// Something that the window or the driver saw.
struct InputEvent {
  enum class Kind { Down, Move, Up, CancelAll, Wheel, Key, Text, Composition };

  Kind kind;
  int finger = 0;
  Vec2 screen{0};
  float notches = 0;
  // A key's name, or text.
  std::string text;
  // A key that repeats because it is held; only text fields hear those.
  bool repeat = false;
};

// Turns queued input into this frame's touches and keys, and into calls of the handlers.
class InputSystem : public OnePerRun<InputSystem> {
 public:
  void Push(InputEvent event) { _queue.push_back(std::move(event)); }
  void BeginFrame();

 private:
  friend class Input;
  friend class KeyboardHandler;

  struct Finger {
    Touch touch;
    Vec2 pressScreen{0};
    bool primary = false;
    // It came down on what was holding the scene, so the scene never sees it.
    bool overHeldScene = false;
    // The scene was held while it was down. It no longer follows the real finger, and is cancelled
    // afterwards.
    bool interrupted = false;
    Ref<Object> entered;
    Ref<Object> pressed;
    Ref<Object> draggable;
    bool dragging = false;
  };

  Finger* FindFinger(int id);
  bool MustWait(const InputEvent& event);
  void Handle(const InputEvent& event);
  void Press(int id, Vec2 screen);
  void Slide(Finger& finger, Vec2 screen);
  void Lift(Finger& finger, bool cancelled);
  void Enter(Finger& finger, const Ref<Object>& object, const PointerEvent& event);
  void Publish();
  static PointerEvent Describe(const Finger& finger, Vec2 delta);

  std::deque<InputEvent> _queue;
  std::vector<Finger> _fingers;
  std::vector<Touch> _touches;
  std::optional<Touch> _primary;
  Vec2 _pointer{0};
  std::vector<std::string> _keys;
  Ref<Component> _keyboard;
};

}  // namespace qm
