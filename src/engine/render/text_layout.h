#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text.h"

namespace qm {

// A text broken into lines and runs for one box. Lengths are in ems, except `box` and `fontSize`.
struct TextLayout {
  // A stretch of one face and colour, or one inline picture.
  struct Run {
    Picture picture;
    bool isSprite = false;
    std::optional<Color> color;
    float x = 0;
    float width = 0;
  };

  struct Line {
    std::vector<Run> runs;
    // Without the blanks at which it was wrapped.
    float width = 0;
    // Its bytes in the text, without the line break.
    size_t begin = 0;
    size_t end = 0;
  };

  // A box with no width or height sets no limit that way.
  TextLayout(std::string_view text, bool plain, const TextStyle& style, Vec2 box);

  static void DefineSprite(std::string name, Picture picture);
  // Of plain text on one line.
  static float Width(std::string_view text, Font font);

  Vec2 box;
  float fontSize;
  Vec2 extent{0};
  std::vector<Line> lines;
};

}  // namespace qm
