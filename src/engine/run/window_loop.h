#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/picture.h"

namespace qm {

struct WindowOptions {
  std::string title;
  Picture icon;
  // With none, the largest 9:16 that fits the display.
  std::optional<Vec2i> size;
};

// Opens the window and runs the engine in real time until the window is closed, a signal asks for it or the
// app requests its quit. `start` fills the catalogue and asks for the first scene.
void RunInWindow(const WindowOptions& options, const Action& start);

}  // namespace qm
