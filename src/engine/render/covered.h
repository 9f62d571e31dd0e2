#pragma once

#include <functional>
#include <optional>

#include "engine/render/damage.h"
#include "engine/render/picture.h"

namespace qm {

// Where a picture is opaque enough that drawing any part of it there hides what lies below, in the picture's
// texture coordinates from 0 to 1, with room for filtering; none where that is not known.
using OpaqueCore = std::function<std::optional<Rect>(const RasterKey&)>;

// The damage without the pixels that lie under something opaque which both frames draw alike, with alike
// batches above it: such pixels are the same in both frames, whatever changed below them, as when a popup
// hides a screen that goes on moving.
PixelRegion WithoutHidden(const PixelRegion& damage, const DrawList& shown, const DrawList& next,
                          const OpaqueCore& core);

// The largest rectangle of fully opaque pixels found around the bitmap's middle, in pixels; empty when its
// middle is not opaque.
Rect OpaqueMiddle(const Bitmap& bitmap);

}  // namespace qm
