#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace qm {

// A finger on the screen, or the mouse while its button is down.
struct Touch {
  // Cancelled is an end that the player did not make: the app lost the focus, or an ad came up.
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 screen{0};
  Vec2 world{0};
  // Screen pixels since the last frame.
  Vec2 delta{0};

  bool Began() const { return phase == Phase::Began; }
  bool Ended() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// This frame's input, for components that poll it in Update. A touch is seen to begin and to end in
// different frames, however short it was.
class Input {
 public:
  // Oldest first, including those that ended in this frame.
  static const std::vector<Touch>& Touches();

  // The primary pointer is the finger that came down when no other was.
  static std::optional<Touch> Primary();
  static bool Pressed();
  static bool Held();
  // A real release; a cancelled touch only stops being held.
  static bool Released();
  // Where the primary pointer is, or was last.
  static Vec2 PointerScreen();
  static Vec2 PointerWorld();

  // Whether a key went down in this frame: "M", "Escape", "Return". Never while a text field has the focus.
  static bool KeyPressed(std::string_view name);
  // The proper spelling of a key's name ("m" gives "M"); empty when there is no such key.
  static std::string KeyName(const std::string& name);

  // The objects that take or block pointers at a screen point, topmost first.
  static std::vector<Ref<Object>> Raycast(Vec2 screenPoint);
  // Whether one of those is on the "UI" layer.
  static bool IsOverUi(Vec2 screenPoint);
};

}  // namespace qm
