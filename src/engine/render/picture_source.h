#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/picture.h"

namespace qm {

// Where a Picture's pixels come from. It never changes once made.
class PictureSource {
 public:
  // A texture has this many transparent pixels around the picture, which smooth its edges when it is turned.
  static constexpr int kMargin = 1;

  explicit PictureSource(Vec2 size) : _size(size) {}
  virtual ~PictureSource() = default;

  Vec2 Size() const { return _size; }
  Vec2i PixelsAt(float scale) const { return glm::max(Vec2i(glm::ceil(_size * scale - 1e-3f)), 1); }

  // The scale to rasterise at for being shown at `wanted` pixels a unit. Scales come in steps, so that a
  // growing picture is not made anew in every frame.
  virtual float ScaleFor(float wanted) const;
  // Of about PixelsAt(scale), and empty when that fails.
  virtual Bitmap Rasterize(float scale) const = 0;

 private:
  Vec2 _size;
};

// Rounds up to a power of the square root of two.
float CoarseScale(float scale);

// Lets equal pictures share one source, and so one texture, for as long as anything holds it.
class SourceTable {
 public:
  template <class Make>
  std::shared_ptr<const PictureSource> Get(const std::string& key, Make make) {
    if (_sources.size() >= _sweepAt) {
      std::erase_if(_sources, [](const auto& entry) { return entry.second.expired(); });
      _sweepAt = 2 * _sources.size() + kLeastSweep;
    }
    auto& entry = _sources[key];
    std::shared_ptr<const PictureSource> source = entry.lock();
    if (!source) entry = source = make();
    return source;
  }

 private:
  static constexpr size_t kLeastSweep = 256;

  std::unordered_map<std::string, std::weak_ptr<const PictureSource>> _sources;
  size_t _sweepAt = kLeastSweep;
};

}  // namespace qm
