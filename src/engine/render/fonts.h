#pragma once

#include <string>

#include "engine/render/text.h"

namespace qm {

// The typefaces. Lengths are in ems: multiples of the font size.
class Fonts {
 public:
  enum class Face { Bold, Medium, Fallback };

  // A run's picture reaches this far above its baseline, below it, and beyond both its ends.
  static constexpr float kAbove = 1.2f;
  static constexpr float kBelow = 0.4f;
  static constexpr float kSide = 0.15f;

  // The font's own face, unless only the fallback has the character.
  static Face FaceFor(Font font, char32_t character);
  static float Width(Face face, const std::string& text);
  // White, one unit to the em.
  static Picture Run(Face face, const std::string& text);
};

}  // namespace qm
