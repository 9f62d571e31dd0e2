/*
 * Decodes PNG or JPEG bytes into tightly packed RGBA pixels and encodes such pixels as PNG, all in
 * memory. Decoding goes through ToBitmap, whose empty result stands for failure; encoding reports
 * failure as an empty string.
 */
#include <SDL2/SDL_image.h>

#include "engine/render/surface.h"

namespace qm {

Bitmap ToBitmap(const Surface& surface) {
  const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  // Surface rows may be padded, so this steps by the surface's pitch and writes rows of exactly 4
  // * width bytes.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), 4 * bitmap.width);
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream || (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get()))) return std::nullopt;
  // The 0 keeps SDL from closing the stream, which `stream` does itself.
  Bitmap bitmap = ToBitmap(Surface(IMG_Load_RW(stream.get(), 0)));
  if (bitmap.rgba.empty()) return std::nullopt;
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // The surface borrows these pixels through a writable pointer, so the copy must outlive it.
  std::vector<uint8_t> pixels = rgba;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width,
                                                           SDL_PIXELFORMAT_RGBA32));
  // Even pixels that do not compress at all grow by less than this.
  std::string png(rgba.size() + rgba.size() / 8 + 2 * static_cast<size_t>(height) + 1024, '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  if (rgba.empty() || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
  // The write position is the PNG's length; the spare room after it goes.
  png.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
  return png;
}

Color Bitmap::At(int x, int y) const {
  const uint8_t* pixel = Pixel(x, y);
  // A byte of 51 gives 0.2, and 255 gives 1.
  const auto channel = [pixel](int i) { return static_cast<float>(pixel[i]) / 255; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace qm
