#pragma once

#include <array>

#include "engine/render/text.h"

// The app's colours, measures and text styles. Lengths are canvas units.
namespace qm::theme {

// The night ground, and what stands on it.
inline constexpr Color kNightTop = Color::Rgb(0x33287d);
inline constexpr Color kNightBottom = Color::Rgb(0x181641);
inline constexpr Color kWell = Color::Rgb(0x120d1a);
inline constexpr Color kCell = Color::Rgb(0x221d5a);  // an empty place in a well
inline constexpr Color kChrome = Color::Rgb(0x5a4bc4);
inline constexpr Color kMist = Color::Rgb(0xb9b0f0);  // quiet text on the night

// Panels, and what stands on them.
inline constexpr Color kPanel = Color::Rgb(0xfff4dc);
inline constexpr Color kCard = Color::Rgb(0xf5e3bb);
inline constexpr Color kInk = Color::Rgb(0x33287d);
inline constexpr Color kSoftInk = Color::Rgb(0x6f6499);

inline constexpr Color kCoral = Color::Rgb(0xff6b6b);
inline constexpr Color kAmber = Color::Rgb(0xffb938);
inline constexpr Color kLime = Color::Rgb(0x7ed957);
inline constexpr Color kTeal = Color::Rgb(0x2fd6c3);
inline constexpr Color kSky = Color::Rgb(0x45aaff);
inline constexpr Color kViolet = Color::Rgb(0x9b6bff);
inline constexpr Color kPink = Color::Rgb(0xff74c3);
inline constexpr std::array kAccents{kCoral, kAmber, kLime, kTeal, kSky, kViolet, kPink};
// The main button of a screen; deeper than lime, to carry white text.
inline constexpr Color kGreen = Color::Rgb(0x4cbf4a);
// Something switched off or locked.
inline constexpr Color kSlate = Color::Rgb(0x8f8aa8);

inline constexpr float kMargin = 48;
inline constexpr float kTouchSize = 110;
inline constexpr float kTopBarHeight = 220;

// Bold with a soft shadow: for the night ground and for slabs.
inline TextStyle Heading(float size = 54, Color color = Color::White()) {
  return {.size = size, .color = color, .shadow = kWell.WithAlpha(0.28f)};
}
// A line that tells the player what to do, beside a board. `unit` is the size of a canvas unit.
inline TextStyle Advice(float unit = 1) { return Heading(44 * unit, kMist.Lighter(0.3f)); }
// Bold and dark: for panels.
inline TextStyle Ink(float size = 54, Color color = kInk) { return {.size = size, .color = color}; }
// Running text, which wraps. Dark by default; pass kMist or white on the night ground.
inline TextStyle Body(float size = 42, Color color = kInk) {
  return {.size = size, .color = color, .font = Font::Medium, .wrap = true, .lineSpacing = 1.35f};
}

inline TextStyle Aligned(TextStyle style, Align align) {
  style.align = align;
  return style;
}
inline TextStyle Wrapped(TextStyle style) {
  style.wrap = true;
  return style;
}

}  // namespace qm::theme
