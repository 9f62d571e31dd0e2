#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace qm {

enum class Font { Bold, Medium };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lengths are in the units of the text's object, so a world label has a size like 0.4.
struct TextStyle {
  float size = 48;
  Color color;
  Font font = Font::Bold;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Breaks lines at the rectangle's width; "\n" always breaks.
  bool wrap = false;
  // Shrinks until it fits the rectangle, if the object has one.
  bool fit = true;
  // From baseline to baseline, as a multiple of the size.
  float lineSpacing = 1.25f;
  // A copy drawn beneath, `shadowOffset` times the size away; none while transparent.
  Color shadow = Color::Black(0);
  Vec2 shadowOffset{0, -0.06f};
  // An edge `outlineWidth` times the size wide; none while transparent.
  Color outline = Color::Black(0);
  float outlineWidth = 0.05f;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

// UTF-8 text in its object's rectangle. It reads the tags <color=#rrggbb>…</color> and
// <sprite="name" index=0>, unless it was set as plain text.
class Text : public Graphic {
 public:
  static constexpr bool kDrawsWatchedState = true;

  explicit Text(std::string text = {}, const TextStyle& style = {})
      : Graphic(style.color), _text(std::move(text)), _style(style) {}

  // The picture that a sprite tag of that name shows.
  static void DefineSprite(std::string name, Picture picture);

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { Set(std::move(text), false); }
  // For what a player or a server supplied: tags are shown as they are.
  void SetPlainText(std::string text) { Set(std::move(text), true); }

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);

  // The space it takes at its full size, wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  // The size it is drawn at, after shrinking to fit.
  float FittedFontSize() const;
  // For plain text, in the object's space: the middle of the caret before a byte, and the byte nearest a
  // point.
  Vec2 CaretPosition(size_t byte) const;
  size_t ByteAt(Vec2 point) const;

 protected:
  void Draw(Painter& painter) override;

 private:
  void Set(std::string text, bool plain);
  const TextLayout& LayoutIn(Vec2 box) const;

  std::string _text;
  TextStyle _style;
  bool _plain = false;
  mutable std::shared_ptr<const TextLayout> _layout;
  float _lastPixelSize = 0;
};

}  // namespace qm
