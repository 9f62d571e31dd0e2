#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/surface.h"

namespace qm {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Rasterises pictures when they are first drawn, and forgets the longest unused when memory runs over budget.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

  // Valid until EndFrame. Null when the renderer refuses it. `made` tells whether it was rasterised just now.
  SDL_Texture* Get(const RasterKey& key, bool* made = nullptr);
  // Where the picture's texture is opaque, as `OpaqueCore` gives it; none for a picture not in the cache.
  std::optional<Rect> OpaqueCore(const RasterKey& key) const;
  void EndFrame(Vec2i screenPixels);
  void Clear();

 private:
  struct Entry {
    Texture texture;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    Rect opaque;
  };

  Entry Make(const RasterKey& key);

  SDL_Renderer* _renderer;
  std::map<RasterKey, Entry> _entries;
  size_t _bytes = 0;
  uint64_t _frame = 0;
};

}  // namespace qm
