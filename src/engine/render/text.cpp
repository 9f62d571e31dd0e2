/*
 * Draws text and answers questions about its size and caret through one lazily made TextLayout.
 * The setters drop that layout, and the next query or draw makes it again for its box. Layout
 * lengths are in ems, so the code here multiplies them by a font size, for drawing the one left
 * after fitting. LineOrigin places lines for drawing and caret alike, and Draw goes over the lines
 * separately for the shadow, the outline copies and the letters.
 */
#include "engine/render/text.h"

#include "engine/core/utf8.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_source.h"
#include "engine/render/text_layout.h"

namespace qm {
namespace {

// A line is one em tall, with its capitals in the middle; the baseline is this far below that middle.
constexpr float kBaselineDrop = 0.365f;
constexpr float kLargestPixelSize = 400;
constexpr float kWidestRaster = 4096;
constexpr int kOutlineCopies = 12;

// The left end of a line, at half its height.
Vec2 LineOrigin(const TextLayout& layout, size_t line, const TextStyle& style, const Rect& rect) {
  // The enumerators count 0, 1, 2, so half of one is the share of the free space that goes before
  // the text: 0, 0.5 or 1. Reordering them would move text.
  const float across = static_cast<float>(style.align) / 2;
  const float down = static_cast<float>(style.verticalAlign) / 2;
  const float top = rect.max.y - (rect.Height() - layout.extent.y * layout.fontSize) * down;
  return {rect.min.x + (rect.Width() - layout.lines[line].width * layout.fontSize) * across,
          top - (0.5f + style.lineSpacing * static_cast<float>(line)) * layout.fontSize};
}

}  // namespace

void Text::DefineSprite(std::string name, Picture picture) {
  TextLayout::DefineSprite(std::move(name), std::move(picture));
}

void Text::Set(std::string text, bool plain) {
  if (text == _text && plain == _plain) return;
  _text = std::move(text);
  _plain = plain;
  _layout.reset();
  Changed();
}

void Text::SetStyle(const TextStyle& style) {
  _style = style;
  SetColor(style.color);
  _layout.reset();
  Changed();
}

void Text::SetFontSize(float size) {
  _style.size = size;
  _layout.reset();
  Changed();
}

// Only the box is compared, so a change to anything else the layout depends on must reset it. The
// reference holds until the layout is reset or asked for with another box.
const TextLayout& Text::LayoutIn(Vec2 box) const {
  if (!_layout || _layout->box != box) _layout = std::make_shared<TextLayout>(_text, _plain, _style, box);
  return *_layout;
}

Vec2 Text::PreferredSize() const {
  TextStyle unshrunk = _style;
  // With fitting off the layout keeps the style's size, so its extent in ems can be multiplied by
  // that size.
  unshrunk.fit = false;
  return TextLayout(_text, _plain, unshrunk, Size()).extent * _style.size;
}

float Text::FittedFontSize() const { return LayoutIn(Size()).fontSize; }

Vec2 Text::CaretPosition(size_t byte) const {
  const TextLayout& layout = LayoutIn(Size());
  size_t index = 0;
  while (index + 1 < layout.lines.size() && layout.lines[index + 1].begin <= byte) ++index;
  // After an opening colour tag the first line begins past byte 0; without the minimum, `byte -
  // begin` would wrap around for a byte inside the tag.
  const size_t begin = std::min(layout.lines[index].begin, byte);
  const float width = TextLayout::Width(std::string_view(_text).substr(begin, byte - begin), _style.font);
  return LineOrigin(layout, index, _style, LocalRect()) + Vec2(width * layout.fontSize, 0);
}

size_t Text::ByteAt(Vec2 point) const {
  const TextLayout& layout = LayoutIn(Size());
  // At size 40 and spacing 1.25, a point 70 below the first line's middle gives 70 / 50 = 1.4,
  // which rounds to the second line. Clamping gives points above or below the text the nearest
  // line.
  const float linesDown =
      (LineOrigin(layout, 0, _style, LocalRect()).y - point.y) / (_style.lineSpacing * layout.fontSize);
  const auto& line = layout.lines[std::clamp(std::lround(linesDown), 0L, std::ssize(layout.lines) - 1)];
  size_t byte = line.begin;
  while (byte < line.end) {
    const size_t next = utf8::Next(_text, byte);
    if (point.x < (CaretPosition(byte).x + CaretPosition(next).x) / 2) break;
    byte = next;
  }
  return byte;
}

void Text::Draw(Painter& painter) {
  if (_text.empty() || Alpha() <= 0) return;
  const TextLayout& layout = LayoutIn(painter.Area().Size());
  const float em = layout.fontSize;
  const float pixelSize = std::round(em * painter.PixelsPerUnit() * 4) / 4;
  // Text at rest is made for its exact size and laid on whole pixels; while it grows or shrinks, steps will
  // do.
  const float lastSize = std::exchange(_lastPixelSize, pixelSize);
  if (!(pixelSize >= 1)) return;
  const float largest = std::min(kLargestPixelSize, kWidestRaster / (layout.extent.x + 1));
  const bool exact = (lastSize == pixelSize || lastSize == 0) && pixelSize <= largest;
  // The next frame at this size draws it exact.
  if (!exact && pixelSize <= largest) DrawnChanged();
  const float scale = exact ? pixelSize : std::min(CoarseScale(pixelSize), largest);

  // With a `flat` colour it is a shadow or an outline, which inline pictures do not have.
  const auto pass = [&](Vec2 offset, std::optional<Color> flat, bool snap) {
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const Vec2 origin = LineOrigin(layout, i, _style, painter.Area()) + offset * em;
      for (const TextLayout::Run& run : layout.lines[i].runs) {
        if (!run.isSprite) {
          const std::optional<Color> color = flat ? flat : run.color;
          painter.DrawRaster(run.picture,
                             origin + Vec2(run.x - Fonts::kSide, Fonts::kAbove - kBaselineDrop) * em, em,
                             scale, color ? *color * Color::White(Alpha()) : GetColor(), snap);
        } else if (!flat) {
          const Vec2 size = run.picture.Size() * (run.width * em / run.picture.Size().x);
          painter.DrawPicture(run.picture, Rect::Around(origin + Vec2(run.x * em + size.x / 2, 0), size),
                              {.color = Color::White(Alpha())});
        }
      }
    }
  };

  const bool outlined = _style.outline.a > 0;
  if (_style.shadow.a > 0) pass(_style.shadowOffset, _style.shadow, exact);
  // The copies lie 30 degrees apart on a circle of radius `outlineWidth`, in ems, and together
  // form the edge.
  for (int i = 0; outlined && i < kOutlineCopies; ++i) {
    pass(DirectionOf(360.0f * static_cast<float>(i) / kOutlineCopies) * _style.outlineWidth, _style.outline,
         false);
  }
  // Snapping would push the letters off the middle of their outline.
  pass(Vec2(0), std::nullopt, exact && !outlined);
}

}  // namespace qm
