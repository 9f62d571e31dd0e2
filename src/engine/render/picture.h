#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace qm {

// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  // Transparent black.
  Bitmap(int width, int height) : width(width), height(height), rgba(size_t{4} * width * height) {}

  // PNG or JPEG; nothing for anything else.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  uint8_t* Pixel(int x, int y) { return &rgba[4 * (static_cast<size_t>(y) * width + x)]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[4 * (static_cast<size_t>(y) * width + x)]; }
  Color At(int x, int y) const;

  bool operator==(const Bitmap&) const = default;
};

class PictureSource;

// A cheap handle to something that can be drawn. Vector pictures are rasterised when first drawn, for the
// size they have on screen, and the result is cached. An empty picture draws as a plain rectangle.
class Picture {
 public:
  Picture() = default;
  // An asset such as "Art/Icons/home.svg". A missing one is logged once and draws nothing.
  Picture(const char* path) : Picture(std::string(path)) {}
  Picture(const std::string& path);
  explicit Picture(Bitmap bitmap);
  explicit Picture(std::shared_ptr<const PictureSource> source) : _source(std::move(source)) {}

  // SVG text made in code. Equal texts share one picture.
  static Picture FromSvg(std::string svg);
  // White shapes to tint: a disc, a soft glow, and a sliced rectangle with corners of that radius.
  static Picture Disc();
  static Picture Glow();
  static Picture RoundedRect(float radius);

  // Nine-sliced: the border, in the picture's own units, keeps its size while the middle stretches. One
  // picture unit is `unitScale` units of the object (1 on a canvas, about 0.01 in the world). A border that
  // does not fit shrinks, keeping its shape.
  Picture Sliced(Insets border, float unitScale = 1) const;

  explicit operator bool() const { return _source != nullptr; }
  // In its own units: an SVG's width and height, a bitmap's pixels.
  Vec2 Size() const;
  // At `scale` pixels per unit.
  Bitmap Rasterize(float scale = 1) const;

  const std::shared_ptr<const PictureSource>& Source() const { return _source; }
  const Insets& Border() const { return _border; }
  float UnitScale() const { return _unitScale; }

  bool operator==(const Picture&) const = default;

 private:
  std::shared_ptr<const PictureSource> _source;
  Insets _border;
  float _unitScale = 1;
};

// Draws a part of the world as it stands now into a picture of that many pixels, without the canvases.
// The pixels are made when first needed.
Picture CaptureWorld(const Rect& area, Vec2i pixels, Color background);

}  // namespace qm
