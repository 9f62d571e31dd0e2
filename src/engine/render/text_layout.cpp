/*
 * Turns UTF-8 text into lines of positioned runs, measured in ems. Scanner reads the text into
 * atoms with their widths, BreakLines groups the atoms into a span for each line, and MakeLine
 * joins neighbours of one face and colour into runs. The TextLayout constructor scans once, then
 * repeats the other two steps at smaller sizes while wrapped text does not fit. Sprite tags are
 * looked up in one shared map during the scan, so a picture must be defined before a text that
 * names it is laid out.
 */
#include "engine/render/text_layout.h"

#include <map>

#include "engine/core/utf8.h"
#include "engine/render/fonts.h"
#include "platform/per_run.h"

namespace qm {
namespace {

// In ems, so a 64 by 32 picture is 1.1 * 64 / 32 = 2.2 ems wide.
constexpr float kSpriteHeight = 1.1f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.1f;
constexpr float kNoLimit = 1e9f;

std::map<std::string, Picture, std::less<>> sprites;
const PerRun kReset{sprites};

// The smallest piece that line breaking deals with.
struct Atom {
  enum class Kind { Word, Blank, Sprite, LineBreak };

  Kind kind;
  std::string text;
  Fonts::Face face = Fonts::Face::Bold;
  std::optional<Color> color;
  Picture sprite;
  size_t begin = 0;
  // A line may break before it.
  bool startsWord = false;
  float width = 0;
};

bool IsIdeographic(char32_t c) { return (c >= 0x2e80 && c <= 0xd7ff) || (c >= 0xf900 && c <= 0xffef); }

// These do not start a word, so wrapping at words keeps them on the line of the character before.
bool IsClosingMark(char32_t c) {
  return std::u32string_view(U"、。，．！？：；）」』ー").find(c) != std::u32string_view::npos;
}

// Reads a text into atoms.
class Scanner {
 public:
  // With `byCharacter` no two characters share an atom, so that a word can be broken anywhere.
  Scanner(std::string_view text, bool plain, Font font, bool byCharacter) {
    for (size_t at = 0; at < text.size();) {
      // An unknown tag has length 0, so its '<' is read as an ordinary character and the tag shows
      // as typed.
      if (const size_t length = plain ? 0 : ReadTag(text, at)) {
        at += length;
        continue;
      }
      const size_t next = utf8::Next(text, at);
      ReadCharacter(text.substr(at, next - at), at, font, byCharacter);
      at = next;
    }
    for (Atom& atom : atoms) {
      if (!atom.text.empty()) atom.width = Fonts::Width(atom.face, atom.text);
    }
  }

  std::vector<Atom> atoms;

 private:
  std::optional<Color> CurrentColor() const {
    return _colors.empty() ? std::optional<Color>() : _colors.back();
  }

  // The length of the tag at that place, or 0 when there is none that we know.
  size_t ReadTag(std::string_view text, size_t at) {
    const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(at + 1, close - at - 1);
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSprite = "sprite=\"";
    if (tag == "/color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (const auto color =
                   tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
      _colors.push_back(*color);
    } else if (tag.starts_with(kSprite)) {
      const std::string_view rest = tag.substr(kSprite.size());
      const auto found = sprites.find(rest.substr(0, rest.find('"')));
      if (found == sprites.end() || !found->second) return 0;
      const Vec2 size = found->second.Size();
      // The sprite uses up a pending break, so a letter right after it does not start a word and
      // stays with it.
      atoms.push_back({.kind = Atom::Kind::Sprite,
                       .sprite = found->second,
                       .begin = at,
                       .startsWord = std::exchange(_mayBreak, false),
                       .width = kSpriteHeight * size.x / size.y});
    } else {
      return 0;
    }
    return tag.size() + 2;
  }

  void ReadCharacter(std::string_view bytes, size_t at, Font font, bool byCharacter) {
    const char32_t code = utf8::Decode(bytes);
    if (code == '\n') return atoms.push_back({.kind = Atom::Kind::LineBreak, .begin = at});
    const bool blank = code <= ' ';
    if (blank) bytes = " ";
    if (code == utf8::kInvalid) bytes = "?";
    const Atom atom{.kind = blank ? Atom::Kind::Blank : Atom::Kind::Word,
                    .text = std::string(bytes),
                    .face = Fonts::FaceFor(font, utf8::Decode(bytes)),
                    .color = CurrentColor(),
                    .begin = at,
                    .startsWord = !blank && (_mayBreak || IsIdeographic(code)) && !IsClosingMark(code)};
    _mayBreak = blank || IsIdeographic(code);
    const bool continues = !atoms.empty() && atoms.back().kind == atom.kind &&
                           atoms.back().face == atom.face && atoms.back().color == atom.color;
    // A word that changes colour halfway becomes two atoms, but the second does not start a word,
    // so wrapping at words keeps them together.
    if (continues && !atom.startsWord && !byCharacter) {
      atoms.back().text += atom.text;
    } else {
      atoms.push_back(atom);
    }
  }

  std::vector<Color> _colors;
  bool _mayBreak = false;
};

// The atoms of one line.
struct Span {
  size_t first;
  size_t last;
  bool wrapped;
};

// Fills each line greedily and, on overflow, goes back to the last atom that starts a word. With
// limit 10 and a word, a blank and a word of widths 4, 0.3 and 6, the third brings 10.3, so the
// first line takes atoms 0 and 1 and the next starts at 2.
std::vector<Span> BreakLines(const std::vector<Atom>& atoms, float limit, bool breakWords) {
  std::vector<Span> spans;
  size_t first = 0;
  size_t word = 0;
  float width = 0;
  for (size_t i = 0; i < atoms.size();) {
    if (atoms[i].startsWord) word = i;
    width += atoms[i].width;
    // Blanks may hang past the limit, since MakeLine drops them from the end of a wrapped line.
    const bool overflows = width > limit && atoms[i].kind != Atom::Kind::Blank;
    if (atoms[i].kind == Atom::Kind::LineBreak) {
      spans.push_back({first, i++, false});
    } else if (overflows && (word > first || (breakWords && i > first))) {
      // With no word start to go back to, the break comes just before this atom. The test `i >
      // first` gives such a line at least one atom, without which the loop would not end.
      if (word > first) i = word;
      spans.push_back({first, i, true});
    } else {
      ++i;
      continue;
    }
    first = i;
    width = 0;
  }
  // Added even when it holds no atoms, so empty text has one line and text ending in a line break
  // gets an empty last one. The height below and the caret code count on at least one line.
  spans.push_back({first, atoms.size(), false});
  return spans;
}

TextLayout::Line MakeLine(const std::vector<Atom>& atoms, Span span, size_t textSize) {
  const auto byteOf = [&](size_t i) { return i < atoms.size() ? atoms[i].begin : textSize; };
  TextLayout::Line line{.begin = byteOf(span.first), .end = byteOf(span.last)};
  while (span.wrapped && span.last > span.first && atoms[span.last - 1].kind == Atom::Kind::Blank)
    --span.last;

  for (size_t i = span.first; i < span.last;) {
    const Atom& atom = atoms[i];
    TextLayout::Run run{atom.sprite, atom.kind == Atom::Kind::Sprite, atom.color, line.width, atom.width};
    if (run.isSprite) {
      ++i;
    } else {
      std::string text;
      for (; i < span.last && !atoms[i].sprite && atoms[i].face == atom.face && atoms[i].color == atom.color;
           ++i) {
        text += atoms[i].text;
      }
      run.picture = Fonts::Run(atom.face, text);
      run.width = Fonts::Width(atom.face, text);
    }
    line.width += run.width;
    line.runs.push_back(std::move(run));
  }
  return line;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool plain, const TextStyle& style, Vec2 box)
    : box(box), fontSize(style.size) {
  const Vec2 limit(box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit);
  // Fitting text shrinks for a word that is too wide; only wrapped text of fixed size breaks it.
  const bool breakWords = style.wrap && !style.fit;
  const Scanner scanner(text, plain, style.font, breakWords);
  for (;;) {
    lines.clear();
    extent = Vec2(0);
    for (const Span& span :
         BreakLines(scanner.atoms, style.wrap ? limit.x / fontSize : kNoLimit, breakWords)) {
      lines.push_back(MakeLine(scanner.atoms, span, text.size()));
      extent.x = std::max(extent.x, lines.back().width);
    }
    extent.y = 1 + style.lineSpacing * static_cast<float>(lines.size() - 1);

    const float fitting = std::min(limit.x / std::max(extent.x, 1e-3f), limit.y / extent.y);
    if (!style.fit || fontSize <= fitting) return;
    // Smaller wrapped text breaks differently, so it has to be tried.
    if (!style.wrap || fontSize < style.size * kSmallestShrink) {
      fontSize = fitting;
      return;
    }
    fontSize *= kShrinkStep;
  }
}

void TextLayout::DefineSprite(std::string name, Picture picture) {
  sprites[std::move(name)] = std::move(picture);
}

// A zero box sets no limit, so nothing wraps or shrinks, and blanks at the end count.
float TextLayout::Width(std::string_view text, Font font) {
  return TextLayout(text, true, {.font = font}, Vec2(0)).extent.x;
}

}  // namespace qm
