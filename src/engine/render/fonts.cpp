/*
 * Measures and draws runs of text with SDL_ttf, in ems, so that one layout serves every scale. A
 * run gets its picture size from the measured width at once, but its glyphs are drawn only when
 * the picture is rasterized, which goes back to the same typeface. The typefaces live in a static
 * table shared by all calls, and each keeps its own widths and runs.
 */
#include "engine/render/fonts.h"

#include <SDL2/SDL_ttf.h>

#include "engine/assets/assets.h"
#include "engine/render/picture_source.h"
#include "engine/render/surface.h"
#include "platform/system_fonts.h"

namespace qm {
namespace {

// Text is measured once at this size and scaled, so its layout is the same at every resolution.
constexpr int kMeasuringSize = 200;
constexpr size_t kMostRememberedWidths = 4096;

class Typeface {
 public:
  explicit Typeface(const char* file) : _path(SystemFontPath(file)), _measuring(Open()) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

  // Widths are in ems: 130 pixels at the measuring size give 130 / 200 = 0.65. A full cache is
  // emptied before the lookup, so the new entry survives.
  float Width(const std::string& text) {
    if (_widths.size() >= kMostRememberedWidths) _widths.clear();
    const auto [entry, fresh] = _widths.try_emplace(text);
    if (fresh) {
      int width = 0;
      TTF_SizeUTF8(_measuring.get(), text.c_str(), &width, nullptr);
      entry->second = static_cast<float>(width) / kMeasuringSize;
    }
    return entry->second;
  }

  // Into the alpha of `bitmap`, starting at `pen` on the baseline.
  void Render(const std::string& text, float pixelSize, Bitmap& bitmap, Vec2i pen) {
    // Sizes are whole points, so a quarter of the usual 72 dots an inch gives quarter pixels.
    constexpr int kDpi = 18;
    if (!_drawing) {
      _drawing = Open();
      TTF_SetFontHinting(_drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // A pixelSize of 20.3 becomes 81 points, which at 18 dots an inch is 20.25 pixels. This
    // resizes the font, so measuring needs a handle of its own.
    TTF_SetFontSizeDPI(_drawing.get(), std::max(1, static_cast<int>(std::lround(pixelSize * 4))), kDpi, kDpi);
    const Bitmap glyphs =
        ToBitmap(Surface(TTF_RenderUTF8_Blended(_drawing.get(), text.c_str(), {255, 255, 255, 255})));
    // The glyphs' baseline lies one ascent below their top row. With the pen at 24 and an ascent
    // of 27, top is -3 and the first three rows are skipped. Columns are clipped only on the
    // right, so pen.x must not be negative.
    const int top = pen.y - TTF_FontAscent(_drawing.get());
    for (int y = std::max(0, -top); y < std::min(glyphs.height, bitmap.height - top); ++y) {
      for (int x = 0; x < std::min(glyphs.width, bitmap.width - pen.x); ++x) {
        bitmap.Pixel(pen.x + x, top + y)[3] = glyphs.Pixel(x, y)[3];
      }
    }
  }

  SourceTable runs;

 private:
  using Handle = Owned<TTF_Font, TTF_CloseFont>;

  Handle Open() const {
    if (!TTF_WasInit()) TTF_Init();
    Handle font(TTF_OpenFont(_path.c_str(), kMeasuringSize));
    if (!font) throw AssetError(_path, "the font cannot be opened");
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  // Declared before _measuring, because Open() reads it during construction.
  std::string _path;
  Handle _measuring;
  Handle _drawing;
  std::unordered_map<std::string, float> _widths;
};

// Each is opened on first use; most runs never need the large fallback.
Typeface& Get(Fonts::Face face) {
  // In the order of Fonts::Face, whose value is the index.
  constexpr std::array kFiles{"Mplus2-ExtraBold.otf", "Mplus2-Medium.otf", "wqy-microhei.ttc"};
  static std::array<std::optional<Typeface>, kFiles.size()> faces;
  auto& slot = faces[static_cast<size_t>(face)];
  return slot ? *slot : slot.emplace(kFiles[static_cast<size_t>(face)]);
}

class RunSource : public PictureSource {
 public:
  RunSource(Fonts::Face face, const std::string& text)
      : PictureSource({Fonts::Width(face, text) + 2 * Fonts::kSide, Fonts::kAbove + Fonts::kBelow}),
        _face(face),
        _text(text) {}

  Bitmap Rasterize(float scale) const override {
    const Vec2i pixels = PixelsAt(scale);
    Bitmap bitmap(pixels.x, pixels.y);
    // White everywhere but transparent, since Render writes only alpha.
    for (size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = i % 4 == 3 ? 0 : 255;
    Get(_face).Render(_text, scale, bitmap, glm::round(Vec2(Fonts::kSide, Fonts::kAbove) * scale));
    return bitmap;
  }

 private:
  Fonts::Face _face;
  std::string _text;
};

}  // namespace

Fonts::Face Fonts::FaceFor(Font font, char32_t character) {
  const Face own = font == Font::Bold ? Face::Bold : Face::Medium;
  // The order matters: ASCII opens no typeface, and the fallback is opened only when the own face
  // lacks the character. If both lack it, the own face is kept.
  return character < 0x80 || Get(own).Has(character) || !Get(Face::Fallback).Has(character) ? own
                                                                                            : Face::Fallback;
}

float Fonts::Width(Face face, const std::string& text) { return Get(face).Width(text); }

Picture Fonts::Run(Face face, const std::string& text) {
  // The text alone is enough as a key, as each typeface has its own table.
  return Picture(Get(face).runs.Get(text, [&] { return std::make_shared<RunSource>(face, text); }));
}

}  // namespace qm
