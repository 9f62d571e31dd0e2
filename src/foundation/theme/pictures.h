#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "foundation/theme/palette.h"

// The shared pictures. Those with a `unit` are nine-sliced and fit any rectangle: their radius is in canvas
// units, and `unit` is the size of one of those where they are drawn (about 0.01 in the world).
namespace qm::theme {

inline constexpr const char* kCoin = "Art/Common/coin.svg";
inline constexpr const char* kCoinPile = "Art/Common/coin_pile.svg";
inline constexpr const char* kAd = "Art/Common/ad.svg";
inline constexpr const char* kGoldStar = "Art/Common/star.svg";
inline constexpr const char* kHand = "Art/Common/hand.svg";
// White, to be tinted.
inline constexpr const char* kRays = "Art/Common/rays.svg";
inline constexpr const char* kRing = "Art/Common/ring.svg";
inline constexpr const char* kSparkle = "Art/Common/sparkle.svg";

inline constexpr float kSlabRadius = 40;

// A white glyph of Art/Icons by its name, such as "home".
Picture Icon(std::string_view name);

// Lighter at the top, with a highlight and a darker lip below.
Picture SlabPicture(Color color, float radius = kSlabRadius, float unit = 1);
// The height of that lip; what stands on a slab is centred above it.
float LipOf(float radius);
// A square slab for a board's cell, which leaves a hair of room to its neighbours. It scales as a whole.
Picture TilePicture(Color color);
// The flat shape of a tile, white, for empty cells, shadows and previews.
Picture CellPicture();

// A flat shape with an edge inside its outline. Either colour may be translucent.
Picture FramePicture(Color fill, Color edge, float radius, float edgeWidth, float unit = 1);
// The dark ground of a board, with a chrome edge.
Picture WellPicture(float unit = 1);
// The cream sheet of a popup.
Picture PanelPicture();

}  // namespace qm::theme
