#include "engine/render/frame_target.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace qm {
namespace {

// From the window systems' headers, which the app does not otherwise need.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglBufferAge = 0x313D;

// The libraries through which SDL reaches each window system's OpenGL.
constexpr const char* kGlxLibrary = "libGL.so.1";
constexpr const char* kEglLibrary = "libEGL.so.1";

// Each part of the back buffer that is copied to the window is a request that the X server answers before
// the next is made. Over Xvfb with OpenGL in software one costs the app and the server together about as much
// as copying this many pixels more: taking parts together up to it, a screen with some thirty small changes
// scattered over it cost 5-7 % of a core less than with a copy of each, and screens with a few a little less.
constexpr float kCopySlack = 65536;

// Takes together the two rectangles that waste the least pixels when copied as one, for as long as that
// waste is within `slack`.
void MergeCopies(std::vector<SDL_Rect>& rects, float slack) {
  const auto area = [](const SDL_Rect& r) { return static_cast<float>(r.w) * static_cast<float>(r.h); };
  while (rects.size() > 1) {
    float least = slack;
    size_t first = 0;
    size_t second = 0;
    SDL_Rect best{};
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        SDL_Rect merged{};
        SDL_UnionRect(&rects[i], &rects[j], &merged);
        const float waste = area(merged) - area(rects[i]) - area(rects[j]);
        if (waste <= least) least = waste, first = i, second = j, best = merged;
      }
    }
    if (first == second) return;
    rects[first] = best;
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

// A function of a library that the process has loaded already, or none. SDL's own lookup would give a stub
// for a name of the window system that it does not use, and calling that stub crashes, so each name is
// looked up in its own library.
template <class Function>
Function Resolve(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  // SDL holds the library open, so the function outlives this handle.
  auto* function = reinterpret_cast<Function>(dlsym(handle, name));
  dlclose(handle);
  return function;
}

// Whether the current OpenGL context is one of the window system's that the library serves.
bool IsCurrent(const char* library, const char* currentContext) {
  const auto current = Resolve<void* (*)()>(library, currentContext);
  return current && current();
}

// Whether a list of extension names, separated by spaces, holds this one.
bool Lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

SDL_Rect ToSdl(const Rect& rect, Vec2 offset) {
  const Vec2i min(rect.min + offset);
  const Vec2i size(rect.Size());
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

// SDL may draw through GLX or EGL, whichever renderer it has, so which of the two is in use is asked of both.
void WindowTarget::Choose() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(_renderer, &info);
  const std::string_view name = info.name ? info.name : "";
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    _way = Way::SurfaceRects;
    return;
  }
  _way = Way::Swap;
  if (!name.starts_with("opengl")) return;
  // The context is made current by the first drawing; until then, ask again at the next frame.
  if (!SDL_GL_GetCurrentContext() || SDL_GL_GetCurrentWindow() != _window) {
    _way = Way::Unknown;
    return;
  }
  // What the first frames went through says nothing of the way chosen now.
  _shownSize = Vec2i(0);
  if (IsCurrent(kEglLibrary, "eglGetCurrentContext")) {
    ChooseEgl();
  } else if (IsCurrent(kGlxLibrary, "glXGetCurrentContext")) {
    ChooseGlx();
  }
}

void WindowTarget::ChooseGlx() {
  const auto display = Resolve<void* (*)()>(kGlxLibrary, "glXGetCurrentDisplay");
  const auto context = Resolve<void* (*)()>(kGlxLibrary, "glXGetCurrentContext");
  const auto queryContext = Resolve<int (*)(void*, void*, int, int*)>(kGlxLibrary, "glXQueryContext");
  const auto extensions = Resolve<const char* (*)(void*, int)>(kGlxLibrary, "glXQueryExtensionsString");
  _gl.glxDrawable = Resolve<unsigned long (*)()>(kGlxLibrary, "glXGetCurrentDrawable");
  if (!display || !context || !queryContext || !extensions || !_gl.glxDrawable) return;
  _gl.display = display();
  int screen = 0;
  if (!_gl.display || !context() || queryContext(_gl.display, context(), kGlxScreen, &screen) != 0) return;
  // What both the library and the server offer; the library alone may list more than works.
  const char* offered = extensions(_gl.display, screen);
  if (Lists(offered, "GLX_EXT_buffer_age")) {
    _gl.glxQueryDrawable = Resolve<decltype(_gl.glxQueryDrawable)>(kGlxLibrary, "glXQueryDrawable");
    if (_gl.glxQueryDrawable) _way = Way::SwapWithAge;
  } else if (Lists(offered, "GLX_MESA_copy_sub_buffer")) {
    _gl.glxCopySubBuffer = Resolve<decltype(_gl.glxCopySubBuffer)>(kGlxLibrary, "glXCopySubBufferMESA");
    // A library need not export an extension's functions; GLX hands them out once the extension is offered.
    const auto lookUp = Resolve<void* (*)(const unsigned char*)>(kGlxLibrary, "glXGetProcAddressARB");
    if (!_gl.glxCopySubBuffer && lookUp) {
      _gl.glxCopySubBuffer = reinterpret_cast<decltype(_gl.glxCopySubBuffer)>(
          lookUp(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    }
    if (_gl.glxCopySubBuffer) _way = Way::CopyPart;
  }
}

void WindowTarget::ChooseEgl() {
  const auto display = Resolve<void* (*)()>(kEglLibrary, "eglGetCurrentDisplay");
  const auto extensions = Resolve<const char* (*)(void*, int)>(kEglLibrary, "eglQueryString");
  _gl.eglSurface = Resolve<decltype(_gl.eglSurface)>(kEglLibrary, "eglGetCurrentSurface");
  _gl.eglQuerySurface = Resolve<decltype(_gl.eglQuerySurface)>(kEglLibrary, "eglQuerySurface");
  if (!display || !extensions || !_gl.eglSurface || !_gl.eglQuerySurface) return;
  _gl.display = display();
  if (_gl.display && Lists(extensions(_gl.display, kEglExtensions), "EGL_EXT_buffer_age"))
    _way = Way::SwapWithAge;
}

int WindowTarget::QueryAge() const {
  if (_gl.glxQueryDrawable) {
    unsigned age = 0;
    _gl.glxQueryDrawable(_gl.display, _gl.glxDrawable(), kGlxBackBufferAge, &age);
    return static_cast<int>(age);
  }
  int age = 0;
  void* surface = _gl.eglSurface(kEglDraw);
  return surface && _gl.eglQuerySurface(_gl.display, surface, kEglBufferAge, &age) ? age : 0;
}

Vec2i WindowTarget::OutputSize() const {
  Vec2i output(1);
  SDL_GetRendererOutputSize(_renderer, &output.x, &output.y);
  return output;
}

int WindowTarget::Age() {
  if (_way == Way::Unknown) Choose();
  switch (_way) {
    case Way::SwapWithAge: return QueryAge();
    // The back buffer, or the surface, is never exchanged for another, until the window changes its size.
    case Way::CopyPart:
    case Way::SurfaceRects: return _shownSize == OutputSize() ? 1 : 0;
    default: return 0;
  }
}

// A driver that is never asked to swap takes no notice of the window's new size, and goes on drawing into a
// buffer of the old one. Swapping once shows the old frame for a moment and brings the buffer to the new
// size.
void WindowTarget::Begin() {
  if (_way == Way::CopyPart && _shownSize != Vec2i(0) && _shownSize != OutputSize())
    SDL_GL_SwapWindow(_window);
}

void WindowTarget::Show(const PixelRegion& changed, const Rect& viewport) {
  const Vec2i output = OutputSize();
  _shownSize = output;
  if (_way != Way::CopyPart && _way != Way::SurfaceRects) return SDL_RenderPresent(_renderer);

  SDL_RenderFlush(_renderer);
  // A frame drawn whole has drawn the bars beside the viewport too.
  std::vector<SDL_Rect> rects;
  if (changed.IsAll()) {
    rects.push_back({0, 0, output.x, output.y});
  } else {
    for (const Rect& rect : changed.Rects()) rects.push_back(ToSdl(rect, viewport.min));
  }
  if (_way == Way::SurfaceRects) {
    SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size()));
    return;
  }
  MergeCopies(rects, kCopySlack);
  // OpenGL counts rows from the bottom.
  for (const SDL_Rect& rect : rects)
    _gl.glxCopySubBuffer(_gl.display, _gl.glxDrawable(), rect.x, output.y - rect.y - rect.h, rect.w, rect.h);
}

}  // namespace qm
