#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/one_per_run.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace qm {

class FrameTarget;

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
  // Draws `list`, which has the viewport's size, where it differs from the frame on screen, and presents it;
  // a frame that differs in no pixel is not presented. `whole` draws all of it, as after the window was
  // exposed, and so does a new viewport. `list` becomes the frame on screen, and gets the one before in its
  // place. False when nothing was presented.
  bool Present(DrawList& list, const Rect& viewport, bool whole = false);
  // Every frame that is presented is drawn whole, as a measure of what drawing only the damage saves.
  void DrawWhole(bool always);
  // After the renderer has lost its textures.
  void ForgetTextures();

 private:
  struct Offscreen {};
  class Backend;
  class Backdrop;
  class Frames;
  friend class BufferRing;

  static Display& Hidden();

 public:
  explicit Display(Offscreen);

 private:
  std::unique_ptr<Backend> _backend;
  std::unique_ptr<FrameTarget> _target;
  std::unique_ptr<Frames> _frames;
  bool _onScreen = false;
};

// For tests: stands in for a window with `count` back buffers, presented in turn, so that each frame is drawn
// over the one that its buffer held `count` presents before. The viewport lies between bars `bars` pixels
// wide. Draws with the window's renderer, or the hidden one.
class BufferRing {
 public:
  BufferRing(Vec2i size, int count, Vec2i bars = Vec2i(0));
  BufferRing(BufferRing&&) noexcept;
  BufferRing& operator=(BufferRing&&) noexcept;
  ~BufferRing();

  void DrawWhole(bool always);
  // How many batches at the bottom of the frame are copied from a picture of their own, and not drawn.
  size_t BackdropBatches() const;
  // As Display::Present; the pixels of the whole buffer, or nothing when it was not presented.
  std::optional<Bitmap> Present(DrawList& list, bool whole = false);

 private:
  class Buffers;

  Rect _viewport;
  std::unique_ptr<Buffers> _buffers;
  std::unique_ptr<Display::Frames> _frames;
};

}  // namespace qm
