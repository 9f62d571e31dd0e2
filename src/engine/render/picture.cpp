/*
 * Makes the sources behind Picture handles: SVG text, bitmaps in memory and recorded draw lists. A
 * Picture only shares a source; pixels come later, when a caller asks ScaleFor for a scale and
 * passes it to Rasterize. SVG sources follow the wanted scale in steps, while the other two stay
 * at scale 1. Assets are shared by path through a table that keeps them loaded, and SVG texts
 * through one that holds them weakly.
 */
#include "engine/render/picture.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/render/display.h"
#include "engine/render/picture_source.h"
#include "engine/render/surface.h"
#include "engine/scene/scene_view.h"
#include "platform/log.h"
#include "platform/per_run.h"

namespace qm {
namespace {

constexpr float kLargestRaster = 2048;

// The numbers in an attribute of the root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  size_t at = 0;
  do {
    // The name must follow white space, or looking for width would also find the end of
    // stroke-width.
    at = root.find(fmt::format("{}=", name), at + 1);
  } while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(root[at - 1])));
  if (at == std::string_view::npos) return {};

  std::string_view value = root.substr(std::min(at + name.size() + 2, root.size()));
  value = value.substr(0, value.find_first_of("\"'"));
  std::vector<float> numbers;
  // After a number the loop's own step skips the separator, and where no number starts it skips
  // one character, so "0 0 64 32" gives four numbers and "64px" gives one.
  for (const char* next = value.begin(); next < value.end(); ++next) {
    float number = 0;
    const auto [end, error] = std::from_chars(next, value.end(), number);
    if (error == std::errc()) numbers.push_back(number);
    next = end;
  }
  return numbers;
}

Vec2 SvgSize(std::string_view svg) {
  const auto width = RootAttribute(svg, "width");
  const auto height = RootAttribute(svg, "height");
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const auto box = RootAttribute(svg, "viewBox");
  return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

class SvgSource : public PictureSource {
 public:
  SvgSource(std::string svg, Vec2 size) : PictureSource(size), _svg(std::move(svg)) {}

  // The rasteriser is told a whole width in pixels, and that decides the scale.
  float ScaleFor(float wanted) const override {
    // For a picture 30 units wide, a wanted 1.2 steps up to about 1.414, which needs 43 pixels, so
    // the scale returned is 43 / 30, about 1.433.
    return static_cast<float>(PixelsAt(PictureSource::ScaleFor(wanted)).x) / Size().x;
  }

  Bitmap Rasterize(float scale) const override {
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(_svg.data(), static_cast<int>(_svg.size())));
    // A height of 0 lets SDL_image derive it from the width and the picture's proportions.
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), PixelsAt(scale).x, 0)));
  }

 private:
  std::string _svg;
};

class BitmapSource : public PictureSource {
 public:
  // The base is initialised before the member, so the size is read before the bitmap is moved
  // away. At least 1 keeps an empty bitmap from giving a size of 0, by which others divide.
  explicit BitmapSource(Bitmap bitmap)
      : PictureSource(glm::max(Vec2(bitmap.width, bitmap.height), 1.0f)), _bitmap(std::move(bitmap)) {}

  float ScaleFor(float /*wanted*/) const override { return 1; }
  Bitmap Rasterize(float /*scale*/) const override { return _bitmap; }

 private:
  Bitmap _bitmap;
};

class CaptureSource : public PictureSource {
 public:
  explicit CaptureSource(DrawList list) : PictureSource(list.size), _list(std::move(list)) {}

  float ScaleFor(float /*wanted*/) const override { return 1; }
  Bitmap Rasterize(float /*scale*/) const override { return Display::RenderToBitmap(_list); }

 private:
  DrawList _list;
};

std::shared_ptr<const PictureSource> Unusable(std::string_view what) {
  Log::Error(fmt::format("The picture {} is missing or damaged", what));
  // One transparent pixel, and not an empty Picture, which would draw as a plain rectangle.
  return std::make_shared<BitmapSource>(Bitmap(1, 1));
}

std::shared_ptr<const PictureSource> MakeSvg(std::string svg, std::string_view name) {
  const Vec2 size = SvgSize(svg);
  return size.x > 0 && size.y > 0 ? std::make_shared<SvgSource>(std::move(svg), size) : Unusable(name);
}

std::shared_ptr<const PictureSource> LoadAsset(const std::string& path) {
  std::string bytes = Assets::Read(path).value_or("");
  if (path.ends_with(".svg")) return MakeSvg(std::move(bytes), path);
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<BitmapSource>(std::move(*bitmap)) : Unusable(path);
}

std::unordered_map<std::string, std::shared_ptr<const PictureSource>>& LoadedAssets() {
  static std::unordered_map<std::string, std::shared_ptr<const PictureSource>> loaded;
  return loaded;
}

const PerRun kReset = PerRun::Calling([] { LoadedAssets().clear(); });

}  // namespace

float CoarseScale(float scale) {
  // A scale that is a step but for rounding stays on that step.
  constexpr float kSlack = 0.02f;
  // Doubling the logarithm gives two steps for each doubling of the scale: 1.2 becomes 1.414 and
  // 1.5 becomes 2, while 1.005 stays at 1.
  return std::exp2(std::ceil(2 * std::log2(scale) - kSlack) / 2);
}

float PictureSource::ScaleFor(float wanted) const {
  constexpr float kSmallestRaster = 8;
  const float extent = std::max(_size.x, _size.y);
  // Keeps the longer side between 8 and 2048 pixels, before any rounding to whole ones: a picture
  // of 64 units gets scales from 0.125 to 32.
  return std::clamp(CoarseScale(wanted), kSmallestRaster / extent, kLargestRaster / extent);
}

Picture::Picture(const std::string& path) {
  if (path.empty()) return;
  auto& source = LoadedAssets()[path];
  if (!source) source = LoadAsset(path);
  _source = source;
}

Picture::Picture(Bitmap bitmap) : _source(std::make_shared<BitmapSource>(std::move(bitmap))) {}

Picture Picture::FromSvg(std::string svg) {
  static SourceTable table;
  // Get copies the text into its table as the key before it calls the lambda, which may then move
  // the text away.
  return Picture(table.Get(svg, [&svg] { return MakeSvg(std::move(svg), "made in code"); }));
}

Picture Picture::Disc() {
  static const Picture disc =
      FromSvg(R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)");
  return disc;
}

Picture Picture::Glow() {
  static const Picture glow = [] {
    constexpr int kPixels = 128;
    Bitmap bitmap(kPixels, kPixels);
    std::ranges::fill(bitmap.rgba, uint8_t{255});
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x) {
        // Measured from the pixel's centre, this is 1 in the middle and falls to 0 at the circle
        // that touches the edges; the corners beyond it are clamped to 0.
        const float inside = Clamp01(1 - glm::length((Vec2(x, y) + 0.5f) * 2.0f / float{kPixels} - 1.0f));
        bitmap.Pixel(x, y)[3] = static_cast<uint8_t>(255 * glm::smoothstep(0.0f, 1.0f, inside));
      }
    }
    return Picture(std::move(bitmap));
  }();
  return glow;
}

Picture Picture::RoundedRect(float radius) {
  constexpr float kCorner = 32;
  static const Picture shape =
      FromSvg(R"(<svg width="80" height="80"><rect width="80" height="80" rx="32" fill="#fff"/></svg>)");
  // A radius of 8 gives a unit scale of 0.25, so the border of 32 picture units covers 8 units of
  // the object.
  return radius > 0 ? shape.Sliced(Insets::All(kCorner), radius / kCorner) : Picture();
}

Picture Picture::Sliced(Insets border, float unitScale) const {
  Picture sliced = *this;
  sliced._border = border;
  sliced._unitScale = unitScale;
  return sliced;
}

Vec2 Picture::Size() const { return _source ? _source->Size() : Vec2(0); }

Bitmap Picture::Rasterize(float scale) const { return _source ? _source->Rasterize(scale) : Bitmap(); }

Picture CaptureWorld(const Rect& area, Vec2i pixels, Color background) {
  DrawList list;
  list.Reset(pixels, background);
  SceneView().Draw(list, area, false);
  return Picture(std::make_shared<CaptureSource>(std::move(list)));
}

}  // namespace qm
