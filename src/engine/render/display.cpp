#include "engine/render/display.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/render/covered.h"
#include "engine/render/frame_target.h"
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
  // SDL would show the software renderer's window surface through a texture of an OpenGL renderer, uploaded
  // and drawn whole at every present, which on a machine without a graphics driver costs more than drawing
  // the frame. X11 itself takes only the rectangles that changed.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

int Vertices(const DrawList& list, size_t batch) {
  const bool last = batch + 1 == list.batches.size();
  return (last ? static_cast<int>(list.vertices.size()) : list.batches[batch + 1].firstVertex) -
         list.batches[batch].firstVertex;
}

int Indices(const DrawList& list, size_t batch) {
  const bool last = batch + 1 == list.batches.size();
  return (last ? static_cast<int>(list.indices.size()) : list.batches[batch + 1].firstIndex) -
         list.batches[batch].firstIndex;
}

// SDL's software renderer takes two triangles in a row that split an upright rectangle of a picture from its
// upper left corner to its lower right for a scaled copy. That cuts the copy's edges down to whole pixels, so
// that slices which meet inside a pixel leave a gap between them, and a copy cut by a clip samples the
// picture a pixel off. `split` gets the indices with each such rectangle split along its other diagonal,
// which SDL draws as triangles: their shared edges meet exactly, and no clip changes their pixels.
void SplitAcross(const DrawList::Vertex* vertices, std::span<const int> indices, std::vector<int>& split) {
  split.assign(indices.begin(), indices.end());
  for (size_t at = 3; at + 3 <= split.size(); at += 3) {
    int* first = &split[at - 3];
    int* second = &split[at];
    // The corners that both triangles have, and the one that each has alone.
    std::array<int, 2> shared{};
    int sharedCount = 0;
    int alone = -1;
    for (int corner = 0; corner < 3; ++corner) {
      if (std::find(first, first + 3, second[corner]) == first + 3) {
        alone = second[corner];
      } else if (sharedCount < 2) {
        shared[static_cast<size_t>(sharedCount++)] = second[corner];
      }
    }
    if (sharedCount != 2 || alone < 0) continue;
    const int other = first[0] + first[1] + first[2] - shared[0] - shared[1];
    const Vec2 a = vertices[shared[0]].position;
    const Vec2 b = vertices[shared[1]].position;
    const Vec2 c = vertices[alone].position;
    const Vec2 d = vertices[other].position;
    const Vec2 diagonal = b - a;
    const bool upright =
        (c == Vec2(a.x, b.y) && d == Vec2(b.x, a.y)) || (c == Vec2(b.x, a.y) && d == Vec2(a.x, b.y));
    if (!upright || !(diagonal.x * diagonal.y > 0)) continue;
    // Each new triangle keeps one end of the old diagonal.
    first[0] = alone, first[1] = other, first[2] = shared[0];
    second[0] = other, second[1] = alone, second[2] = shared[1];
  }
}

// How many batches at the bottom of two frames are exactly alike, as long as the frames have one size and
// background. Those of a frame draw the same pixels as they did in the other.
size_t AlikeFromBottom(const DrawList& shown, const DrawList& next) {
  if (shown.size != next.size || shown.background != next.background) return 0;
  const size_t most = std::min(shown.batches.size(), next.batches.size());
  size_t alike = 0;
  for (; alike < most; ++alike) {
    // The batches below are alike, so these begin at the same vertex and index if they are.
    const DrawList::Batch& batch = next.batches[alike];
    const int vertices = Vertices(next, alike);
    const int indices = Indices(next, alike);
    if (!(shown.batches[alike] == batch) || Vertices(shown, alike) != vertices ||
        Indices(shown, alike) != indices)
      break;
    // Bytes, which are stricter than the values: a vertex has no padding.
    if (std::memcmp(&shown.vertices[batch.firstVertex], &next.vertices[batch.firstVertex],
                    static_cast<size_t>(vertices) * sizeof(DrawList::Vertex)) != 0 ||
        std::memcmp(&shown.indices[batch.firstIndex], &next.indices[batch.firstIndex],
                    static_cast<size_t>(indices) * sizeof(int)) != 0)
      break;
  }
  return alike;
}

}  // namespace

// The bottom of the frame, the background and the batches above it that have stayed the same for a while,
// drawn whole into a picture of its own. A part of a frame is then drawn by copying the backdrop there and
// drawing only the batches above it, which saves drawing each of those layers again wherever something
// moves over them, as over a game's table. It holds as long as those batches stay exactly alike and none of
// their pictures is rasterised again.
class Display::Backdrop {
 public:
  // How many presents the bottom must have stayed the same before it is drawn on its own, so that batches
  // which change now and then are not drawn into it over and over.
  static constexpr int kSettlePresents = 60;
  // After how many presents without a change below what the backdrop holds it may hold more again.
  static constexpr int kForgivePresents = 10 * kSettlePresents;
  // Where drawing a frame whole takes longer than a refresh, a backdrop is read a band of this many rows at a
  // time, one band a frame. On SDL's software renderer a frame drawn whole took 35-55 ms, and one with an
  // eighth of the window more still up to 33 ms. Elsewhere a frame drawn whole costs less than reading it
  // over many frames, each of which makes the renderer finish its work before it can be read.
  static constexpr int kBandRows = 32;

  size_t Batches() const { return _picture ? _batches : 0; }
  SDL_Texture* Picture() const { return _picture.get(); }
  // How many batches the backdrop that is being read holds, or 0 while none is.
  size_t Reading() const { return _reading ? _readingBatches : 0; }
  SDL_Texture* ReadInto() const { return _reading.get(); }

  // Keeps the backdrop held until now beneath the new one, which holds more batches, where none is beneath
  // yet or where it holds no batch that is known to change now and then; until one is known, the first
  // stays beneath, as the likeliest to outlast what changes.
  void Hold(Texture picture, size_t batches) {
    _reading.reset();
    if (_picture && (!_under || (_changing != SIZE_MAX && _batches <= _changing))) {
      _under = std::move(_picture);
      _underBatches = _batches;
    }
    _picture = std::move(picture);
    _batches = batches;
    _presents = 0;
    _alike = SIZE_MAX;
  }
  void Drop() { GiveUpAbove(0); }

  // Begins to read a backdrop of the first `batches` into `picture`, a band at a time; the one held until
  // then serves until the new one is read.
  void BeginReading(Texture picture, size_t batches) {
    _reading = std::move(picture);
    _readingBatches = batches;
    _band = 0;
    _presents = 0;
    _alike = SIZE_MAX;
  }
  // The rows of the viewport, of that size, to read next.
  SDL_Rect NextBand(Vec2i size) const {
    const int from = kBandRows * _band;
    return {0, from, size.x, std::min(kBandRows, size.y - from)};
  }
  // After the band of a viewport of that size has been read: once all have, the new backdrop is held.
  void BandRead(Vec2i size) {
    if (kBandRows * ++_band >= size.y) AllRead();
  }
  void AllRead() { Hold(std::move(_reading), _readingBatches); }

  // Before a frame is drawn over the one on screen, of which `alike` batches from the bottom are alike and
  // whose first `firstMade` have their pictures as they were: how many batches a new backdrop should hold, or
  // 0 for none. Gives up the one it holds, or is reading, when it no longer stands for the frame, for the one
  // beneath it where that one still does, and from then on holds no more than were still alike, since a
  // screen tends to change the same batch again, as an icon that wobbles every few seconds does, until all of
  // its bottom changes or a frame changes `everywhere`, as a new screen's first does over the bottom that all
  // screens share.
  size_t Follow(size_t alike, size_t firstMade, bool everywhere) {
    alike = std::min(alike, firstMade);
    const bool givenUp = alike < Batches() || alike < Reading();
    if (givenUp) GiveUpAbove(alike);
    if (everywhere || alike == 0) {
      _most = SIZE_MAX;
      _changing = SIZE_MAX;
    } else if (givenUp) {
      _most = std::min(_most, alike);
      _changing = std::min(_changing, alike);
      _sinceDropped = 0;
    } else if (++_sinceDropped >= kForgivePresents) {
      _most = SIZE_MAX;
    }
    // The presents that count begin after the last in which no more stayed alike than the backdrop holds.
    if (alike <= Batches()) {
      _presents = 0;
      _alike = SIZE_MAX;
      return 0;
    }
    _alike = std::min(_alike, alike);
    const size_t batches = std::min(_alike, _most);
    if (++_presents < kSettlePresents || batches <= Batches() || Reading() > 0) return 0;
    return batches;
  }

 private:
  // Gives up what holds more than the first `alike` batches, which alone stayed as they were.
  void GiveUpAbove(size_t alike) {
    if (alike < Reading()) _reading.reset();
    if (alike < _underBatches) {
      _under.reset();
      _underBatches = 0;
    }
    if (alike < Batches()) {
      _picture = std::move(_under);
      _batches = std::exchange(_underBatches, 0);
    }
    _presents = 0;
    _alike = SIZE_MAX;
  }

  Texture _picture;
  size_t _batches = 0;
  // The backdrop held before the one above, of fewer batches, which serves again when a batch that only the
  // one above holds changes, as a screen's bottom does once a popup over it has settled: then not every
  // layer of the screen is drawn again wherever something moves until the bottom settles once more.
  Texture _under;
  size_t _underBatches = 0;
  // The backdrop being read, how many batches it holds, and the band to read next.
  Texture _reading;
  size_t _readingBatches = 0;
  int _band = 0;
  // Presents since the bottom began to stay alike, or since the backdrop began to be read, and how many
  // batches have stayed alike through all of them.
  int _presents = 0;
  size_t _alike = SIZE_MAX;
  // The most batches that a backdrop of this screen may hold, and the presents since it last had to be given
  // up.
  size_t _most = SIZE_MAX;
  int _sinceDropped = 0;
  // The least of the batches that had stayed alike whenever a backdrop was given up since the screen last
  // changed all over: those above may change again, even after that limit is lifted.
  size_t _changing = SIZE_MAX;
};

class Display::Backend {
 public:
  Backend(const std::string& title, Vec2i size, Uint32 windowFlags, Uint32 rendererFlags)
      : window(OpenWindow(title, size, windowFlags)),
        renderer(SDL_CreateRenderer(window.get(), -1, rendererFlags)),
        textures(renderer.get()) {
    if (!renderer) Fail("the window cannot be drawn in");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  // Rasterising a captured picture draws in its turn, so all of it is done before a frame is begun. A picture
  // rasterised just now may not look as it did, so its batch adds to `damage`, and `firstMade` gets the first
  // such batch, or the count of batches.
  std::vector<SDL_Texture*> Prepare(const DrawList& list, PixelRegion* damage = nullptr,
                                    size_t* firstMade = nullptr) {
    std::vector<SDL_Texture*> prepared;
    prepared.reserve(list.batches.size());
    std::vector<Rect> bounds;
    if (firstMade) *firstMade = list.batches.size();
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const RasterKey& raster = list.batches[i].raster;
      bool made = false;
      prepared.push_back(raster.source ? textures.Get(raster, &made) : nullptr);
      if (made && firstMade) *firstMade = std::min(*firstMade, i);
      if (!made || !damage || damage->IsAll()) continue;
      if (bounds.empty()) bounds = BatchBounds(list);
      damage->Add(bounds[i]);
    }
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

  // Into the viewport, inside `region`; outside it the target keeps what it has. Inside the region, the
  // backdrop, when it holds batches, stands for the background and those batches. A frame also begins to
  // read a backdrop of its first `newBackdrop` batches, or goes on reading one, a band of the viewport at a
  // time: the band is drawn whole, and read back just after those batches, since a renderer need not draw a
  // triangle into a picture of its own exactly as it draws it into the frame. A frame drawn whole reads all
  // of it at once.
  void DrawFrame(const DrawList& list, const std::vector<SDL_Texture*>& prepared, const Rect& viewport,
                 const PixelRegion& region, Backdrop* backdrop = nullptr, size_t newBackdrop = 0) {
    SDL_Renderer* target = renderer.get();
    const SDL_Rect place = ToSdl(viewport);
    SDL_RenderSetViewport(target, &place);
    const Vec2i size(viewport.Size());
    if (backdrop && newBackdrop > 0) {
      Texture picture = MakeBackdrop(size);
      picture ? backdrop->BeginReading(std::move(picture), newBackdrop) : backdrop->Drop();
    }
    const size_t reading = backdrop ? backdrop->Reading() : 0;
    const bool fromBackdrop = backdrop && backdrop->Batches() > 0;
    if (region.IsAll()) {
      // Clearing ignores the viewport, so where there are bars beside it the background takes a second coat.
      // A backdrop that is held stands for the bottom of the whole frame as it does for a part, as when a
      // deeper one is read.
      const bool letterboxed = viewport.min != Vec2(0);
      const SDL_Rect whole{0, 0, size.x, size.y};
      Clear(letterboxed ? Color::Black() : list.background);
      if (fromBackdrop) {
        CopyBackdrop(*backdrop, whole);
      } else if (letterboxed) {
        FillBackground(list, nullptr);
      }
      const size_t from = fromBackdrop ? backdrop->Batches() : 0;
      if (reading == 0) return Draw(list, prepared, nullptr, from);
      Draw(list, prepared, nullptr, from, reading);
      ReadBack(backdrop->ReadInto(), whole) ? backdrop->AllRead() : backdrop->Drop();
      return Draw(list, prepared, nullptr, reading);
    }
    for (const Rect& rect : region.Rects()) {
      const SDL_Rect part = ToSdl(rect);
      fromBackdrop ? CopyBackdrop(*backdrop, part) : FillBackground(list, &part);
    }
    Draw(list, prepared, &region, fromBackdrop ? backdrop->Batches() : 0);
    if (reading == 0) return;
    // The band shows the frame as it is, like the region, so it need not be shown again.
    const SDL_Rect band = backdrop->NextBand(size);
    PixelRegion bandRegion(list.size);
    bandRegion.Add(Rect{Vec2(band.x, band.y), Vec2(band.x + band.w, band.y + band.h)});
    FillBackground(list, &band);
    Draw(list, prepared, &bandRegion, 0, reading);
    if (!ReadBack(backdrop->ReadInto(), band)) backdrop->Drop();
    Draw(list, prepared, &bandRegion, reading);
    if (backdrop->Reading() > 0) backdrop->BandRead(size);
  }

  // Inside `region` alone when there is one; its rectangles never overlap, so each pixel is drawn once. Only
  // batches [from, to).
  void Draw(const DrawList& list, const std::vector<SDL_Texture*>& prepared,
            const PixelRegion* region = nullptr, size_t from = 0, size_t to = SIZE_MAX) {
    const std::vector<Rect> bounds = region ? BatchBounds(list) : std::vector<Rect>();
    for (size_t i = from; i < std::min(to, list.batches.size()); ++i) {
      const DrawList::Batch& batch = list.batches[i];
      const int indices = Indices(list, i);
      if (indices == 0 || (batch.raster.source && !prepared[i])) continue;

      const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      prepared[i] ? SDL_SetTextureBlendMode(prepared[i], blend)
                  : SDL_SetRenderDrawBlendMode(renderer.get(), blend);
      const DrawList::Vertex* vertices = &list.vertices[batch.firstVertex];
      const int* order = &list.indices[batch.firstIndex];
      const auto draw = [&](const Rect& clipRect) {
        if (software && prepared[i] && order != _split.data()) {
          SplitAcross(vertices, {order, static_cast<size_t>(indices)}, _split);
          order = _split.data();
        }
        const SDL_Rect clip = ToSdl(clipRect);
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometry(renderer.get(), prepared[i], reinterpret_cast<const SDL_Vertex*>(vertices),
                           Vertices(list, i), order, indices);
      };
      if (!region) {
        draw(batch.clip);
        continue;
      }
      for (const Rect& rect : region->Rects()) {
        if (bounds[i].Overlaps(rect)) draw(batch.clip.Intersection(rect));
      }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
  }

  Vec2i OutputSize() const {
    Vec2i pixels(1);
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    return pixels;
  }

  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  TextureCache textures;
  // SDL's software renderer, which draws an upright rectangle of a picture as a scaled copy, and draws on one
  // thread: a frame drawn whole takes it several refreshes of the display.
  bool software = false;
  // How many draws are under way, one inside the other.
  int depth = 0;

 private:
  // A batch's indices, as SplitAcross gives them.
  std::vector<int> _split;

  void FillBackground(const DrawList& list, const SDL_Rect* part) {
    UseColor(list.background);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer.get(), part);
  }

  void CopyBackdrop(const Backdrop& backdrop, const SDL_Rect& part) {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderCopy(renderer.get(), backdrop.Picture(), &part, &part);
  }

  // A picture of the viewport's size to copy back pixel for pixel, or none.
  Texture MakeBackdrop(Vec2i size) {
    Texture picture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      size.x, size.y));
    if (!picture) return {};
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return picture;
  }

  // What the viewport shows now inside `part`, into the same place of the picture; false if it cannot be
  // read.
  bool ReadBack(SDL_Texture* picture, const SDL_Rect& part) {
    std::vector<uint32_t> pixels(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
    const int pitch = 4 * part.w;
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    // SDL reads the target's own pixels, of which the viewport is a part.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer.get(), &viewport);
    const SDL_Rect read{viewport.x + part.x, viewport.y + part.y, part.w, part.h};
    return SDL_RenderReadPixels(renderer.get(), &read, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) == 0 &&
           SDL_UpdateTexture(picture, &part, pixels.data(), pitch) == 0;
  }

  static SDL_Window* OpenWindow(const std::string& title, Vec2i size, Uint32 flags) {
    StartVideo();
    // Drawing in two dimensions tests no depth. Mesa's software rasteriser fills and copies opaque pictures,
    // as the background and the backdrop are, on a faster path only where the window has no depth buffer: a
    // frame drawn whole costs a tenth less there.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL at once spares SDL making the window twice; without it the software renderer serves.
    for (const Uint32 attempt : {flags | SDL_WINDOW_OPENGL, flags}) {
      constexpr int kCentered = SDL_WINDOWPOS_CENTERED;
      if (auto* window = SDL_CreateWindow(title.c_str(), kCentered, kCentered, size.x, size.y, attempt))
        return window;
    }
    Fail("the window cannot be opened");
  }
};

// What was presented last, and what has changed in the frames before it, which decides how much of the next
// frame must be drawn into a buffer of a given age.
class Display::Frames {
 public:
  bool Present(Backend& backend, FrameTarget& target, DrawList& list, const Rect& viewport, bool whole) {
    whole = whole || viewport != _viewport;
    PixelRegion damage = PixelRegion::All(list.size);
    if (drawWhole) {
      if (!whole && list == _shown) return false;
    } else if (!whole) {
      const TextureCache& textures = backend.textures;
      damage = WithoutHidden(
          DamageBetween(_shown, list, [&textures](const RasterKey& key) { return textures.Seen(key); }),
          _shown, list, [&textures](const RasterKey& key) { return textures.OpaqueCore(key); });
      if (damage.Empty()) return false;
    }
    ++backend.depth;
    size_t firstMade = 0;
    const auto prepared = backend.Prepare(list, &damage, &firstMade);
    // Where every frame is drawn whole, as when the buffer's age is never known, a backdrop would only cost.
    const int age = target.Age();
    size_t newBackdrop = 0;
    if (drawWhole || whole || age == 0) {
      _backdrop.Drop();
    } else {
      newBackdrop = _backdrop.Follow(AlikeFromBottom(_shown, list), firstMade, damage.IsAll());
    }
    // A new backdrop is read from a frame drawn whole, unless drawing one takes too long.
    const PixelRegion changed =
        newBackdrop > 0 && !backend.software ? PixelRegion::All(list.size) : _history.ToDraw(damage, age);
    target.Begin();
    backend.DrawFrame(list, prepared, viewport, changed, &_backdrop, newBackdrop);
    target.Show(changed, viewport);
    FlushOpenGl();
    _history.Presented(damage);
    _viewport = viewport;
    std::swap(list, _shown);
    if (--backend.depth == 0) backend.textures.EndFrame(_shown.size);
    return true;
  }

  size_t BackdropBatches() const { return _backdrop.Batches(); }

  bool drawWhole = false;

 private:
  DrawList _shown;
  DamageHistory _history;
  Rect _viewport;
  Backdrop _backdrop;
};

// Its buffers are render targets, and it reads back what it presents.
class BufferRing::Buffers : public FrameTarget {
 public:
  Buffers(SDL_Renderer* renderer, Vec2i size, int count) : _renderer(renderer) {
    for (int i = 0; i < count; ++i) {
      _targets.emplace_back(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
      if (!_targets.back()) Fail("a buffer cannot be made");
    }
    _drawn.assign(_targets.size(), false);
  }

  int Age() override { return _drawn[Next()] ? static_cast<int>(_targets.size()) : 0; }
  void Begin() override { SDL_SetRenderTarget(_renderer, _targets[Next()].get()); }

  void Show(const PixelRegion& /*changed*/, const Rect& /*viewport*/) override {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(_targets[Next()].get(), nullptr, nullptr, &width, &height);
    shown = Bitmap(width, height);
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.rgba.data(), 4 * width);
    SDL_SetRenderTarget(_renderer, nullptr);
    _drawn[Next()] = true;
    ++_presents;
  }

  Bitmap shown;

 private:
  size_t Next() const { return _presents % _targets.size(); }

  SDL_Renderer* _renderer;
  std::vector<Texture> _targets;
  std::vector<bool> _drawn;
  size_t _presents = 0;
};

BufferRing::BufferRing(Vec2i size, int count, Vec2i bars)
    : _viewport{Vec2(bars), Vec2(bars + size)},
      _buffers(std::make_unique<Buffers>(Display::Hidden()._backend->renderer.get(), size + 2 * bars, count)),
      _frames(std::make_unique<Display::Frames>()) {}

BufferRing::BufferRing(BufferRing&&) noexcept = default;
BufferRing& BufferRing::operator=(BufferRing&&) noexcept = default;
BufferRing::~BufferRing() = default;

void BufferRing::DrawWhole(bool always) { _frames->drawWhole = always; }

size_t BufferRing::BackdropBatches() const { return _frames->BackdropBatches(); }

std::optional<Bitmap> BufferRing::Present(DrawList& list, bool whole) {
  if (!_frames->Present(*Display::Current()._backend, *_buffers, list, _viewport, whole)) return std::nullopt;
  return std::move(_buffers->shown);
}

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
      _target(std::make_unique<WindowTarget>(Window(), _backend->renderer.get())),
      _frames(std::make_unique<Frames>()),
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
  _target.reset();
  _backend.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsOnScreen() { return Exists() && Current()._onScreen; }

SDL_Window* Display::Window() const { return _backend->window.get(); }

Rect Display::Viewport(float aspect) const {
  const Vec2 window(_backend->OutputSize());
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

bool Display::Present(DrawList& list, const Rect& viewport, bool whole) {
  return _frames->Present(*_backend, *_target, list, viewport, whole);
}

void Display::DrawWhole(bool always) { _frames->drawWhole = always; }

Display& Display::Hidden() {
  if (!Exists()) offscreen = std::make_unique<Display>(Offscreen{});
  return Current();
}

Bitmap Display::RenderToBitmap(const DrawList& list) {
  Backend& backend = *Hidden()._backend;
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
