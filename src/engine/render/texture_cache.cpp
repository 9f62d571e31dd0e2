#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/render/covered.h"
#include "engine/render/picture_source.h"

namespace qm {
namespace {

// Pictures are as large as the screen they are made for, so the budget is a number of screens.
constexpr size_t kBudgetScreens = 5;
// What the renderer and the driver keep for a texture besides its pixels, roughly.
constexpr size_t kOverheadBytes = size_t{8} << 10;

// Exactly `size` pixels of the picture inside a margin. The margin is transparent but has the colour of the
// nearest pixel, or filtering would darken the edge.
Bitmap WithMargin(const Bitmap& picture, Vec2i size) {
  constexpr int kMargin = PictureSource::kMargin;
  Bitmap framed(size.x + 2 * kMargin, size.y + 2 * kMargin);
  const Vec2i used = glm::min(size, Vec2i(picture.width, picture.height));
  if (used.x <= 0 || used.y <= 0) return framed;
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      const Vec2i wanted(x - kMargin, y - kMargin);
      const Vec2i nearest = glm::clamp(wanted, Vec2i(0), used - 1);
      std::copy_n(picture.Pixel(nearest.x, nearest.y), nearest == wanted ? 4 : 3, framed.Pixel(x, y));
    }
  }
  return framed;
}

void ApplyTone(Bitmap& bitmap, Tone tone) {
  if (tone == Tone::Full) return;
  for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    uint8_t* pixel = &bitmap.rgba[i];
    const int luminance = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
    // Mid-tones are deepened, so that white text still reads on a greyed button.
    const int grey = luminance * (3 * luminance + 255) / (4 * 255);
    std::fill_n(pixel, 3, static_cast<uint8_t>(tone == Tone::Grey ? grey : 255));
  }
}

// Bands of rows that a texture's seen part is found in at most, and the fewest rows that one holds: damage is
// drawn in bands of 16 pixels and more, so finer ones would not make it smaller.
constexpr int kMostBands = 16;
constexpr int kFewestRows = 8;

}  // namespace

Bitmap TextureOf(const RasterKey& key) {
  Bitmap bitmap = WithMargin(key.source->Rasterize(key.scale), key.source->PixelsAt(key.scale));
  ApplyTone(bitmap, key.tone);
  return bitmap;
}

std::vector<Rect> SeenParts(const Bitmap& texture) {
  const auto seen = [&](int x, int y) { return texture.Pixel(x, y)[3] != 0; };
  const auto anyIn = [&](int y) {
    for (int x = 0; x < texture.width; ++x) {
      if (seen(x, y)) return true;
    }
    return false;
  };
  int top = 0;
  int bottom = texture.height;
  while (top < bottom && !anyIn(top)) ++top;
  while (bottom > top && !anyIn(bottom - 1)) --bottom;
  std::vector<Rect> parts;
  if (top == bottom) return parts;

  const int rows = std::max(kFewestRows, (bottom - top + kMostBands - 1) / kMostBands);
  const Vec2 texels(texture.width, texture.height);
  for (int from = top; from < bottom; from += rows) {
    const int to = std::min(from + rows, bottom);
    // Each row is looked at only outside the columns that the band already holds.
    int least = texture.width;
    int most = -1;
    for (int y = from; y < to; ++y) {
      int x = 0;
      while (x < least && !seen(x, y)) ++x;
      if (x == texture.width) continue;
      least = std::min(least, x);
      for (x = texture.width - 1; x > most && !seen(x, y); --x) {
      }
      most = std::max(most, x);
    }
    if (most < least) continue;
    parts.push_back({(Vec2(least, from) - 1.0f) / texels, (Vec2(most + 1, to) + 1.0f) / texels});
  }
  return parts;
}

TextureCache::Entry TextureCache::Make(const RasterKey& key) {
  const Bitmap bitmap = TextureOf(key);
  Texture texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                    bitmap.height));
  if (texture) {
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.rgba.data(), 4 * bitmap.width);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  // Filtering mixes each pixel drawn with the texels around it, so a texel's width inside the opaque part.
  const Vec2 texels(bitmap.width, bitmap.height);
  const Rect middle = OpaqueMiddle(bitmap);
  const Rect opaque =
      middle.Empty() || !texture ? Rect{} : Rect{(middle.min + 1.0f) / texels, (middle.max - 1.0f) / texels};
  return {std::move(texture), bitmap.rgba.size() + kOverheadBytes, 0, opaque, SeenParts(bitmap)};
}

SDL_Texture* TextureCache::Get(const RasterKey& key, bool* made) {
  auto found = _entries.find(key);
  if (made) *made = found == _entries.end();
  if (found == _entries.end()) {
    found = _entries.emplace(key, Make(key)).first;
    _bytes += found->second.bytes;
  }
  found->second.lastUsed = _frame;
  return found->second.texture.get();
}

std::optional<Rect> TextureCache::OpaqueCore(const RasterKey& key) const {
  const auto found = _entries.find(key);
  if (found == _entries.end() || found->second.opaque.Empty()) return std::nullopt;
  return found->second.opaque;
}

const std::vector<Rect>* TextureCache::Seen(const RasterKey& key) const {
  const auto found = _entries.find(key);
  return found == _entries.end() || !found->second.texture ? nullptr : &found->second.seen;
}

void TextureCache::EndFrame(Vec2i screenPixels) {
  const size_t budget = kBudgetScreens * 4 * screenPixels.x * screenPixels.y;
  while (_bytes > budget) {
    const auto oldest =
        std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (oldest->second.lastUsed == _frame) break;
    _bytes -= oldest->second.bytes;
    _entries.erase(oldest);
  }
  ++_frame;
}

void TextureCache::Clear() {
  _entries.clear();
  _bytes = 0;
}

}  // namespace qm
