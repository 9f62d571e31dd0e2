#pragma once

#include "engine/render/damage.h"

struct SDL_Renderer;
struct SDL_Window;

namespace qm {

// What frames are drawn into and presented from, and what is known of the pixels that it holds.
class FrameTarget {
 public:
  virtual ~FrameTarget() = default;

  // Asked before a frame is drawn: how many presents ago the frame that the buffer now holds was presented,
  // 1 for the last one; 0 when that is not known, and the whole frame must be drawn.
  virtual int Age() = 0;
  // Makes it what the renderer draws into.
  virtual void Begin() {}
  // Shows the frame; only `changed`, in the viewport's pixels, differs from the buffer's last frame.
  virtual void Show(const PixelRegion& changed, const Rect& viewport) = 0;
};

// The window's own buffer. OpenGL says how old its back buffer is where the driver offers that, or presents a
// part of it, leaving the back buffer as it was, which makes its age 1; SDL's software renderer draws into
// the window's surface, which keeps its pixels, and presents just the rectangles that changed. Anywhere else
// the age is unknown and every frame is drawn whole.
class WindowTarget : public FrameTarget {
 public:
  WindowTarget(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

  int Age() override;
  void Begin() override;
  void Show(const PixelRegion& changed, const Rect& viewport) override;

 private:
  enum class Way { Unknown, Swap, SwapWithAge, CopyPart, SurfaceRects };

  // The window system's entry points that the way needs: GLX's or EGL's.
  struct Gl {
    void* display = nullptr;
    unsigned long (*glxDrawable)() = nullptr;
    void (*glxQueryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
    void (*glxCopySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;
    void* (*eglSurface)(int) = nullptr;
    unsigned (*eglQuerySurface)(void*, void*, int, int*) = nullptr;
  };

  void Choose();
  void ChooseGlx();
  void ChooseEgl();
  int QueryAge() const;
  Vec2i OutputSize() const;

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  Way _way = Way::Unknown;
  Gl _gl;
  // Of the buffer when it was last shown; none before the first frame.
  Vec2i _shownSize{0};
};

}  // namespace qm
