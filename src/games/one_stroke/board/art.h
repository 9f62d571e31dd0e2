/*
 * Gathers the asset paths, colours and line width as inline constants, so that each has a single
 * definition to change however many files include it.
 */
#pragma once

#include "engine/core/color.h"

// The pictures and colours of the figure, in play and in the editor.
namespace qm::one_stroke::art {

// Node artwork is taken to be 100 wide at scale 1, as CELL_ORI_WIDTH_PIXEL says, so a replacement
// should keep that width.
inline constexpr const char* kNormal = "Art/OneStroke/node.svg";
inline constexpr const char* kNormalStart = "Art/OneStroke/node_start.svg";
inline constexpr const char* kTrigger = "Art/OneStroke/trigger.svg";
inline constexpr const char* kTriggerStart = "Art/OneStroke/trigger_start.svg";
inline constexpr const char* kWormHole = "Art/OneStroke/wormhole.svg";
inline constexpr const char* kUnselected = "Art/OneStroke/point.svg";
inline constexpr const char* kRing = "Art/OneStroke/ring.svg";
inline constexpr const char* kArrow = "Art/OneStroke/arrow.svg";
inline constexpr const char* kDoubleLine = "Art/OneStroke/double_line.svg";

inline constexpr Color whiteColor{1, 1, 1};
// Close to cyan, with blue at 0.97. The finger line, its glow and its core use it.
inline constexpr Color greenColor{0.0990566f, 1, 0.9704729f};
inline constexpr Color purpleColor{0.6902f, 0.29804f, 0.89804f};

// Narrower than the finger point's core disc of 40, which therefore covers the line's end.
inline constexpr float kLineWidth = 18;

}  // namespace qm::one_stroke::art
