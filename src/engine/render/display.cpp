#include "engine/render/display.h"

#include <stdexcept>

#include "engine/render/texture_cache.h"
#include "platform/device.h"
#include "platform/per_run.h"

namespace qm {
namespace {

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

constexpr const char* kNoDisplay = "there is no display to open a window on";

std::unique_ptr<Display> offscreen;
const PerRun kReset{offscreen};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

void StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Asking first spares the player the complaints of each window system that SDL would try.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !Device::HasDisplay()) throw std::runtime_error(kNoDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
  // SDL falls back on drivers that show nothing, which is of use only to someone who asked for them.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
}

// Where presenting shows nothing, as on SDL's offscreen driver, OpenGL would otherwise hoard frame after
// frame of commands, some 70 MiB of them.
void FlushOpenGl() {
  if (!SDL_GL_GetCurrentContext()) return;
  if (auto* flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

SDL_Rect ToSdl(const Rect& rect) {
  const Vec2i min(rect.min);
  const Vec2i size(rect.Size());
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

class Display::Backend {
 public:
  Backend(const std::string& title, Vec2i size, Uint32 windowFlags, Uint32 rendererFlags)
      : window(OpenWindow(title, size, windowFlags)),
        renderer(SDL_CreateRenderer(window.get(), -1, rendererFlags)),
        textures(renderer.get()) {
    if (!renderer) Fail("the window cannot be drawn in");
  }

  // Rasterising a captured picture draws in its turn, so all of it is done before a frame is begun.
  std::vector<SDL_Texture*> Prepare(const DrawList& list) {
    std::vector<SDL_Texture*> prepared;
    prepared.reserve(list.batches.size());
    for (const auto& batch : list.batches)
      prepared.push_back(batch.raster.source ? textures.Get(batch.raster) : nullptr);
    return prepared;
  }

  void UseColor(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  }

  void Clear(Color color) {
    UseColor(color);
    SDL_RenderClear(renderer.get());
  }

  void Draw(const DrawList& list, const std::vector<SDL_Texture*>& prepared) {
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const DrawList::Batch& batch = list.batches[i];
      const bool last = i + 1 == list.batches.size();
      const int vertices = (last ? static_cast<int>(list.vertices.size()) : list.batches[i + 1].firstVertex) -
                           batch.firstVertex;
      const int indices =
          (last ? static_cast<int>(list.indices.size()) : list.batches[i + 1].firstIndex) - batch.firstIndex;
      if (indices == 0 || (batch.raster.source && !prepared[i])) continue;

      const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      prepared[i] ? SDL_SetTextureBlendMode(prepared[i], blend)
                  : SDL_SetRenderDrawBlendMode(renderer.get(), blend);
      const SDL_Rect clip = ToSdl(batch.clip);
      SDL_RenderSetClipRect(renderer.get(), &clip);
      SDL_RenderGeometry(renderer.get(), prepared[i],
                         reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]), vertices,
                         &list.indices[batch.firstIndex], indices);
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
  }

  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextureCache textures;
  // How many draws are under way, one inside the other.
  int depth = 0;

 private:
  static SDL_Window* OpenWindow(const std::string& title, Vec2i size, Uint32 flags) {
    StartVideo();
    // Asking for OpenGL at once spares SDL making the window twice; without it the software renderer serves.
    for (const Uint32 attempt : {flags | SDL_WINDOW_OPENGL, flags}) {
      constexpr int kCentered = SDL_WINDOWPOS_CENTERED;
      if (auto* window = SDL_CreateWindow(title.c_str(), kCentered, kCentered, size.x, size.y, attempt))
        return window;
    }
    Fail("the window cannot be opened");
  }
};

Vec2i Display::LargestPortrait() {
  // Room for a title bar, which is not known before the window is there.
  constexpr int kFrameAllowance = 48;
  StartVideo();
  SDL_Rect desktop{0, 0, 540, 960 + kFrameAllowance};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return Vec2i(9, 16) * std::max(1, std::min(desktop.w / 9, (desktop.h - kFrameAllowance) / 16));
}

Display::Display(const std::string& title, Vec2i size, const Picture& icon)
    : _backend(std::make_unique<Backend>(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                                         SDL_RENDERER_PRESENTVSYNC)),
      _onScreen(true) {
  constexpr float kIconPixels = 128;
  if (!icon) return;
  Bitmap bitmap = icon.Rasterize(kIconPixels / icon.Size().x);
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height,
                                                           32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(Window(), surface.get());
}

Display::Display(Offscreen /*tag*/) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  _backend = std::make_unique<Backend>("", Vec2i(1), SDL_WINDOW_HIDDEN, 0);
}

Display::~Display() {
  _backend.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOnScreen() { return Exists() && Current()._onScreen; }

SDL_Window* Display::Window() const { return _backend->window.get(); }

Rect Display::Viewport(float aspect) const {
  Vec2i pixels(1);
  SDL_GetRendererOutputSize(_backend->renderer.get(), &pixels.x, &pixels.y);
  const Vec2 window(pixels);
  const Vec2 size = glm::max(glm::round(Vec2(aspect, 1) * std::min(window.y, window.x / aspect)), 1.0f);
  const Vec2 corner = glm::floor((window - size) / 2.0f);
  return {corner, corner + size};
}

float Display::PixelDensity() const {
  int pixels = 1;
  int units = 1;
  SDL_GetRendererOutputSize(_backend->renderer.get(), &pixels, nullptr);
  SDL_GetWindowSize(Window(), &units, nullptr);
  return static_cast<float>(pixels) / static_cast<float>(std::max(units, 1));
}

void Display::Present(const DrawList& list, const Rect& viewport) {
  SDL_Renderer* renderer = _backend->renderer.get();
  ++_backend->depth;
  const auto prepared = _backend->Prepare(list);
  const SDL_Rect place = ToSdl(viewport);
  SDL_RenderSetViewport(renderer, &place);
  // Clearing ignores the viewport, so where there are bars beside it the background takes a second coat.
  const bool letterboxed = viewport.min != Vec2(0);
  _backend->Clear(letterboxed ? Color::Black() : list.background);
  if (letterboxed) {
    _backend->UseColor(list.background);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, nullptr);
  }
  _backend->Draw(list, prepared);
  SDL_RenderPresent(renderer);
  FlushOpenGl();
  if (--_backend->depth == 0) _backend->textures.EndFrame(list.size);
}

Bitmap Display::RenderToBitmap(const DrawList& list) {
  if (!Exists()) offscreen = std::make_unique<Display>(Offscreen{});
  Backend& backend = *Current()._backend;
  SDL_Renderer* renderer = backend.renderer.get();
  ++backend.depth;
  const auto prepared = backend.Prepare(list);
  const Texture target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         list.size.x, list.size.y));
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("a picture cannot be drawn into");
  backend.Clear((list.background * list.background.a).WithAlpha(list.background.a));
  backend.Draw(list, prepared);
  Bitmap bitmap(list.size.x, list.size.y);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * bitmap.width);
  SDL_SetRenderTarget(renderer, nullptr);
  if (--backend.depth == 0) backend.textures.EndFrame(list.size);

  // Blending leaves the colours multiplied by their alpha.
  for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    const int alpha = bitmap.rgba[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (size_t c = i; c < i + 3; ++c)
      bitmap.rgba[c] = static_cast<uint8_t>(std::min(bitmap.rgba[c] * 255 / alpha, 255));
  }
  return bitmap;
}

void Display::ForgetTextures() { _backend->textures.Clear(); }

}  // namespace qm
