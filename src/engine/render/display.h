#pragma once

#include <memory>
#include <string>

#include "engine/core/one_per_run.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace qm {

// The window and its renderer: turns draw lists into pixels, and keeps the textures that they name.
class Display : public OnePerRun<Display> {
 public:
  // The largest 9:16 window that fits the desktop. Throws std::runtime_error when there is no display.
  static Vec2i LargestPortrait();

  // Opens a window; throws std::runtime_error when that fails.
  Display(const std::string& title, Vec2i size, const Picture& icon);
  ~Display();

  static bool IsOnScreen();
  // Uses the window's renderer, or, in a run without one, a hidden one that lasts until the run ends.
  static Bitmap RenderToBitmap(const DrawList& list);

  SDL_Window* Window() const;
  // The pixels, from the top left, that a screen of that shape gets inside the window.
  Rect Viewport(float aspect) const;
  // Window pixels to a unit of the window's event coordinates.
  float PixelDensity() const;
  // `list` has the viewport's size.
  void Present(const DrawList& list, const Rect& viewport);
  // After the renderer has lost its textures.
  void ForgetTextures();

 private:
  struct Offscreen {};
  class Backend;

 public:
  explicit Display(Offscreen);

 private:
  std::unique_ptr<Backend> _backend;
  bool _onScreen = false;
};

}  // namespace qm
