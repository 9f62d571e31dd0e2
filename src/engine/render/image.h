#pragma once

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/scene/watched.h"

namespace qm {

// A component that draws in a colour, which TweenColor and TweenFade can change.
class Graphic : public Component {
 public:
  static constexpr bool kCopyable = true;

  Color GetColor() const { return _color; }
  void SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    Changed();
  }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

 protected:
  explicit Graphic(Color color = {}) : _color(color) {}

  // A change to what it draws. One that is not running draws nothing, and starting it counts as a change.
  void Changed() const {
    if (IsRunning()) DrawnChanged();
  }

 private:
  Color _color;
};

class SpriteMask;

// A picture, tinted by the colour, that fills its object's rectangle: an interface image under a canvas, a
// sprite in the world. With no picture it is a plain rectangle.
class Image : public Graphic {
 public:
  static constexpr bool kDrawsWatchedState = true;

  explicit Image(Picture picture = {}, Color color = {}) : Graphic(color), _picture(std::move(picture)) {}
  explicit Image(Color color) : Graphic(color) {}

  const Picture& GetPicture() const { return _picture; }
  void SetPicture(Picture picture) {
    _picture = std::move(picture);
    Changed();
  }
  // A band of light across it, drawn while its brightness is above 0.
  const Shine& GetShine() const { return _shine; }
  void SetShine(const Shine& shine) {
    if (shine == _shine) return;
    _shine = shine;
    Changed();
  }

  // Fits the picture into the rectangle instead of stretching it.
  Watched<bool> keepAspect = false;
  Watched<bool> grey = false;
  // How much of it shows, 0 to 1.
  Watched<float> fillAmount = 1.0f;
  Watched<FillMode> fillMode = FillMode::LeftToRight;
  Watched<Blend> blend = Blend::Normal;
  // Makes the tint a vertical gradient from the colour down to this; it fades with the colour's alpha.
  Watched<std::optional<Color>> bottomColor;

 protected:
  void Draw(Painter& painter) override;

 private:
  friend class SpriteMask;
  const Picture& MaskedPicture(const Rect& rect);

  Picture _picture;
  Shine _shine{.brightness = 0};
  std::vector<Ref<SpriteMask>> _masks;
  Picture _masked;
};

// Cuts the shape of a picture, filling this object's rectangle, out of the nearest Image above it in the
// tree, so that what lies behind shows through. The cut is baked into the image's pixels and redone when the
// mask moves against the image, so it suits holes rather than animation. Not for sliced pictures.
class SpriteMask : public Component {
 public:
  static constexpr bool kCopyable = true;
  static constexpr bool kLaysOutWatchedState = true;

  explicit SpriteMask(Picture shape = Picture::Disc()) : _shape(std::move(shape)) {}

  const Picture& Shape() const { return _shape; }

 protected:
  void OnLayout() override;

 private:
  Picture _shape;
  Ref<Image> _image;
};

}  // namespace qm
