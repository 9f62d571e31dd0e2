#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/surface.h"

namespace qm {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The texels of a picture's texture: its pixels at the key's scale and tone, inside a transparent margin.
Bitmap TextureOf(const RasterKey& key);

// Where the texture's texels are not fully transparent, as `SeenTexels` gives it: bands of rows from the
// top, each from the least to the most column that holds such a texel, with a texel more on every side, since
// filtering reaches that far. Empty when nothing of it can be seen.
std::vector<Rect> SeenParts(const Bitmap& texture);

// Rasterises pictures when they are first drawn, and forgets the longest unused when memory runs over budget.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Valid until EndFrame. Null when the renderer refuses it. `made` tells whether it was rasterised just now.
  SDL_Texture* Get(const RasterKey& key, bool* made = nullptr);
  // Where the picture's texture is opaque, as `OpaqueCore` gives it; none for a picture not in the cache.
  std::optional<Rect> OpaqueCore(const RasterKey& key) const;
  // Where the picture's texture can be seen, as `SeenTexels` gives it; null for a picture not in the cache.
  const std::vector<Rect>* Seen(const RasterKey& key) const;
  void EndFrame(Vec2i screenPixels);
  void Clear();

 private:
  struct Entry {
    Texture texture;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    Rect opaque;
    std::vector<Rect> seen;
  };

  Entry Make(const RasterKey& key);

  SDL_Renderer* _renderer;
  std::map<RasterKey, Entry> _entries;
  size_t _bytes = 0;
  uint64_t _frame = 0;
};

}  // namespace qm
