#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/painter.h"

namespace qm {

// Which version of a picture's pixels is drawn. A silhouette is white with the picture's alpha.
enum class Tone { Full, Grey, Silhouette };

// Names a picture's pixels at one scale without making them.
struct RasterKey {
  // Empty for plain colour.
  std::shared_ptr<const PictureSource> source;
  float scale = 1;
  Tone tone = Tone::Full;

  auto operator<=>(const RasterKey&) const = default;
};

// A frame as triangles in pixels from the top left: all that the Display needs, and comparable, so that a
// frame that equals the last one need not be drawn.
struct DrawList {
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
  };

  // A run of triangles drawn in one call. Its indices count from its first vertex.
  struct Batch {
    RasterKey raster;
    Blend blend = Blend::Normal;
    Rect clip;
    int firstVertex = 0;
    int firstIndex = 0;

    bool operator==(const Batch&) const = default;
  };

  void Reset(Vec2i pixels, Color color) {
    size = pixels;
    background = color;
    batches.clear();
    vertices.clear();
    indices.clear();
  }

  // Goes on with the last batch if it fits, and gives the index that the next vertex will have.
  int Use(const RasterKey& raster, Blend blend, const Rect& clip) {
    const auto count = static_cast<int>(vertices.size());
    if (batches.empty() || batches.back().raster != raster || batches.back().blend != blend ||
        batches.back().clip != clip) {
      batches.push_back({raster, blend, clip, count, static_cast<int>(indices.size())});
    }
    return count - batches.back().firstVertex;
  }

  void AddVertex(Vec2 position, const Color& color, Vec2 uv = Vec2(0)) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(static_cast<int>(Clamp01(channel) * 510 + 1) / 2);
    };
    vertices.push_back({position, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, uv});
  }

  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }

  bool operator==(const DrawList&) const = default;

  Vec2i size{0};
  Color background;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace qm
