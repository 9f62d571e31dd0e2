#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/render/picture.h"

namespace qm {

// Owns an SDL object: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Empty for a missing surface.
Bitmap ToBitmap(const Surface& surface);

}  // namespace qm
