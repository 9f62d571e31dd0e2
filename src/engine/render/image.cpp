/*
 * Draws a picture into a rectangle, with holes where masks lie over it. A SpriteMask, when laid
 * out, enters itself in the `_masks` of the nearest Image above it. When that Image draws, it maps
 * its running masks into its picture's unit square and keeps the resulting CutSource in `_masked`
 * until the picture, a shape or a place differs. The alpha is cut only when the CutSource is
 * rasterized, at the scale then asked for.
 */
#include "engine/render/image.h"

#include "engine/render/picture_source.h"

namespace qm {
namespace {

// A picture with shapes cut out of it.
class CutSource : public PictureSource {
 public:
  // Both pictures are taken as unit squares with y downwards; `place` maps the shape's into the whole's.
  struct Cut {
    Picture shape;
    Affine place;

    // Rounding makes a mask that rides on a moving image shiver, which is no reason to cut again.
    bool Matches(const Cut& other) const {
      // Measured in the whole's unit square: 0.2 pixels on a picture 200 wide.
      constexpr float kTolerance = 1e-3f;
      const auto close = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; };
      return shape == other.shape && close(place.x, other.place.x) && close(place.y, other.place.y) &&
             close(place.origin, other.place.origin);
    }
  };

  CutSource(const Picture& whole, std::vector<Cut> cuts)
      : PictureSource(whole.Size()), _whole(whole), _cuts(std::move(cuts)) {}

  bool Matches(const Picture& whole, const std::vector<Cut>& cuts) const {
    return whole == _whole && std::ranges::equal(cuts, _cuts, &Cut::Matches);
  }

  float ScaleFor(float wanted) const override { return _whole.Source()->ScaleFor(wanted); }

  Bitmap Rasterize(float scale) const override {
    Bitmap bitmap = _whole.Rasterize(scale);
    for (const Cut& cut : _cuts)
      Apply(bitmap, cut.shape, Affine::From(Vec2(0), 0, Size() * scale) * cut.place);
    return bitmap;
  }

 private:
  static float AlphaAt(const Bitmap& bitmap, Vec2 pixel) {
    const auto at = [&bitmap](int x, int y) {
      return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height ? bitmap.At(x, y).a : 0;
    };
    // Pixel centres lie at halves, so 2.75 gives cell 2 and t 0.25: three quarters of pixel 2 and
    // one quarter of pixel 3.
    const Vec2i cell(glm::floor(pixel - 0.5f));
    const Vec2 t = pixel - 0.5f - Vec2(cell);
    return Lerp(Lerp(at(cell.x, cell.y), at(cell.x + 1, cell.y), t.x),
                Lerp(at(cell.x, cell.y + 1), at(cell.x + 1, cell.y + 1), t.x), t.y);
  }

  static void Apply(Bitmap& bitmap, const Picture& shape, const Affine& toPixels) {
    const Vec2 wanted = toPixels.Scale() / shape.Size();
    if (wanted.x <= 0 || wanted.y <= 0) return;
    const float scale = shape.Source()->ScaleFor(std::max(wanted.x, wanted.y));
    const Bitmap stencil = shape.Rasterize(scale);
    const Affine toStencil = Affine::From(Vec2(0), 0, shape.Size() * scale) * toPixels.Inverse();
    // The extra pixel takes in the soft edge and what the casts below cut off: a bound of 10.4
    // becomes 11.4, so pixel 10 is still visited. The intersection keeps Pixel() inside the
    // bitmap.
    const Rect area = toPixels.Bounds({Vec2(0), Vec2(1)})
                          .Grown(1)
                          .Intersection({Vec2(0), Vec2(bitmap.width, bitmap.height)});
    for (auto y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
      for (auto x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
        uint8_t& alpha = bitmap.Pixel(x, y)[3];
        // Multiplying lets overlapping masks add up: two that cover a pixel by half take 255 to
        // 127, then to 63.
        alpha = static_cast<uint8_t>(static_cast<float>(alpha) *
                                     (1 - AlphaAt(stencil, toStencil * (Vec2(x, y) + 0.5f))));
      }
    }
  }

  Picture _whole;
  std::vector<Cut> _cuts;
};

// From the unit square with y downwards onto the rectangle.
Affine Onto(const Rect& rect) { return Affine::From(rect.At({0, 1}), 0, rect.Size() * Vec2(1, -1)); }

}  // namespace

const Picture& Image::MaskedPicture(const Rect& rect) {
  // Must come first, as the loop below dereferences every entry.
  std::erase_if(_masks, [](const auto& mask) { return !mask; });
  if (_masks.empty() || !_picture) return _picture;

  const Affine fromWorld = (WorldTransform() * Onto(rect)).Inverse();
  std::vector<CutSource::Cut> cuts;
  for (const auto& mask : _masks) {
    // Skipped but still listed, so it cuts again once it runs and has a shape.
    if (!mask->IsRunning() || !mask->Shape()) continue;
    cuts.push_back({mask->Shape(), fromWorld * mask->WorldTransform() * Onto(mask->LocalRect())});
  }
  const auto* current = dynamic_cast<const CutSource*>(_masked.Source().get());
  // Compares with the places last baked, not with the last frame's, so a slow drift still adds up
  // to a new cut.
  if (!current || !current->Matches(_picture, cuts)) {
    _masked = Picture(std::make_shared<CutSource>(_picture, std::move(cuts)));
  }
  return _masked;
}

void Image::Draw(Painter& painter) {
  Rect rect = painter.Area();
  if (keepAspect && _picture) {
    // A 100 by 50 picture in a 200 by 200 rectangle fits 2 and 4 times; the smaller gives 200 by
    // 100, centred.
    const Vec2 fit = rect.Size() / _picture.Size();
    rect = Rect::Around(rect.Center(), _picture.Size() * std::min(fit.x, fit.y));
  }
  PictureStyle style{
      .color = GetColor(), .blend = blend, .grey = grey, .fill = fillAmount, .fillMode = fillMode};
  if (bottomColor->has_value()) style.bottomColor = **bottomColor * Color::White(Alpha());
  if (_shine.brightness > 0) style.shine = _shine;
  painter.DrawPicture(MaskedPicture(rect), rect, style);
}

void SpriteMask::OnLayout() {
  const Ref<Image> image = Parent() ? Parent()->GetInParents<Image>() : nullptr;
  // The same image is not enough: its list must hold this mask too, or the mask is entered again.
  if (image == _image && (!image || std::ranges::count(image->_masks, Ref<SpriteMask>(this)) > 0)) return;
  // Leaving the old list before joining the new one keeps a mask from being listed twice or
  // cutting two images.
  if (_image) std::erase(_image->_masks, Ref<SpriteMask>(this));
  _image = image;
  if (_image) _image->_masks.emplace_back(this);
}

}  // namespace qm
