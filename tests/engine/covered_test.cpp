/*
 * Checks that damage hidden under an opaque cover is left out, and nothing that shows. Each case
 * builds two frames of flat layers, takes the damage between them and passes it through
 * WithoutHidden. The result is held against the share the case expects, and then against the
 * rendered pixels of both frames. A separate test covers the search for the opaque rectangle in
 * the middle of a bitmap.
 */
#include "engine/render/covered.h"

#include "engine/render/display.h"
#include "support/app_test.h"

namespace qm {
namespace {

using CoveredTest = AppTest;

constexpr Vec2i kSize{120, 80};

struct Layer {
  Rect rect;
  Color color;
  Blend blend = Blend::Normal;
};

// Each layer a batch of its own, drawn in order.
DrawList Frame(const std::vector<Layer>& layers) {
  DrawList list;
  list.Reset(kSize, Color::Rgb(0x181641));
  for (const Layer& layer : layers) {
    // The batch notes where its vertices and indices start, so it must be added before them.
    list.batches.push_back({{},
                            layer.blend,
                            Rect{Vec2(0), Vec2(kSize)},
                            static_cast<int>(list.vertices.size()),
                            static_cast<int>(list.indices.size())});
    const Rect& r = layer.rect;
    for (const Vec2 corner : {r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)})
      list.AddVertex(corner, layer.color);
    // Corners count from the batch's own first vertex, which is why each layer starts at 0 again.
    list.AddTriangle(0, 1, 2);
    list.AddTriangle(0, 2, 3);
  }
  return list;
}

float Area(const PixelRegion& region) {
  float area = 0;
  // A plain sum is right only because the rectangles of a region do not overlap.
  for (const Rect& rect : region.Rects()) area += rect.Width() * rect.Height();
  return area;
}

TEST_F(CoveredTest, OnlyWhatAnOpaqueCoverHidesInBothFramesIsLeftOut) {
  app.Open([] {});
  const Color glow = Color::Rgb(0xffb938).WithAlpha(0.7f);
  const Layer panel{{{30.5f, 10.25f}, {100.5f, 70.75f}}, Color::Rgb(0xfff4dc)};
  const Layer moving{{{50, 30}, {60, 40}}, glow};
  const Layer moved{{{52.5f, 31}, {62.5f, 41}}, glow};
  // Straddles the panel's right edge at 100.5: 5.5 of its 10 pixels of width lie under the panel
  // and 4.5 beyond it.
  const Layer outside{{{95, 30}, {105, 40}}, glow};
  const Layer outsideMoved{{{96, 31}, {106, 41}}, glow};
  // Covers only part of the glow, x 50 to 58 and y 30 to 36. When it fades, its own area has to
  // stay in the damage while the rest of the glow's may go.
  const Layer badge{{{45, 25}, {58, 36}}, Color::Rgb(0x6b5bd6).WithAlpha(0.5f)};

  struct Case {
    const char* what;
    std::vector<Layer> shown;
    std::vector<Layer> next;
    // How much of the damage found without covers may be left: none, some, or all of it.
    enum { None, Some, All } left;
  };
  // A cover counts only if it is opaque, blends normally, lies above the change and is the same in
  // both frames. The cases that expect all of the damage each break one of these.
  const Case cases[] = {
      {"a glow moves under a panel", {moving, panel}, {moved, panel}, Case::None},
      {"a glow moves out from under a panel's edge", {outside, panel}, {outsideMoved, panel}, Case::Some},
      {"a glow moves under a translucent panel",
       {moving, {panel.rect, panel.color.WithAlpha(0.9f)}},
       {moved, {panel.rect, panel.color.WithAlpha(0.9f)}},
       Case::All},
      {"a glow moves under a panel that adds its light",
       {moving, {panel.rect, panel.color, Blend::Additive}},
       {moved, {panel.rect, panel.color, Blend::Additive}},
       Case::All},
      {"a glow moves over a panel", {panel, moving}, {panel, moved}, Case::All},
      {"the panel moves too", {moving, panel}, {moved, {panel.rect.Grown(-1), panel.color}}, Case::All},
      {"a badge on the panel fades over the glow",
       {moving, panel, badge},
       {moved, panel, {badge.rect, badge.color.WithAlpha(0.4f)}},
       Case::Some},
  };
  // The layers are plain colour, so there is no picture whose opaque part could be asked for.
  const OpaqueCore noPictures = [](const RasterKey&) { return std::nullopt; };
  for (const Case& test : cases) {
    const DrawList shown = Frame(test.shown);
    const DrawList next = Frame(test.next);
    const PixelRegion damage = DamageBetween(shown, next);
    const PixelRegion seen = WithoutHidden(damage, shown, next, noPictures);
    switch (test.left) {
      case Case::None: EXPECT_TRUE(seen.Empty()) << test.what; break;
      case Case::Some:
        EXPECT_GT(Area(seen), 0) << test.what;
        EXPECT_LT(Area(seen), Area(damage)) << test.what;
        break;
      // Compares the rectangles themselves, so damage that nothing hides must come back unsplit.
      case Case::All: EXPECT_EQ(seen.Rects(), damage.Rects()) << test.what; break;
    }

    // The shares above could be met by leaving out the wrong part, so the pixels are checked as
    // well. Where nothing is left, this demands that both frames render exactly alike.
    const Bitmap before = Display::RenderToBitmap(shown);
    const Bitmap after = Display::RenderToBitmap(next);
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        if (std::equal(before.Pixel(x, y), before.Pixel(x, y) + 4, after.Pixel(x, y))) continue;
        // Pixels are tested at their centres, since a rectangle's edges may lie between whole
        // pixels.
        const Vec2 centre(x + 0.5f, y + 0.5f);
        EXPECT_TRUE(
            std::ranges::any_of(seen.Rects(), [&](const Rect& rect) { return rect.Contains(centre); }))
            << test.what << ": pixel " << x << ", " << y << " changed outside what is left";
      }
    }
  }
}

TEST(OpaqueMiddle, IsTheLargestOpaqueRectangleAroundTheMiddle) {
  // A rounded panel: opaque but for its corners, inside a transparent margin.
  Bitmap panel(40, 30);
  for (int y = 2; y < 28; ++y) {
    for (int x = 2; x < 38; ++x) {
      // Four squares of 4 by 4 pixels, half transparent as rounded corners would be.
      const bool corner = (x < 6 || x >= 34) && (y < 6 || y >= 24);
      panel.Pixel(x, y)[3] = corner ? 128 : 255;
    }
  }
  const Rect middle = OpaqueMiddle(panel);
  // The full width between the corners holds 36 by 18 = 648 pixels, the full height 28 by 26 =
  // 728. Either is enough, but a rectangle that shrinks from both sides, 28 by 18 = 504, is not.
  EXPECT_GE(middle.Width() * middle.Height(), 36.0f * 18);
  for (int y = static_cast<int>(middle.min.y); y < static_cast<int>(middle.max.y); ++y) {
    for (int x = static_cast<int>(middle.min.x); x < static_cast<int>(middle.max.x); ++x)
      ASSERT_EQ(panel.Pixel(x, y)[3], 255) << x << ", " << y;
  }

  // A ring has nothing opaque in its middle.
  Bitmap ring = panel;
  // The middle pixel of 40 by 30, one step short of opaque: alpha 254 already counts as
  // see-through.
  ring.Pixel(20, 15)[3] = 254;
  EXPECT_TRUE(OpaqueMiddle(ring).Empty());
  EXPECT_TRUE(OpaqueMiddle(Bitmap()).Empty());
}

}  // namespace
}  // namespace qm
