#include "engine/render/damage.h"

#include "engine/render/display.h"
#include "support/app_test.h"

namespace qm {
namespace {

using DamageTest = AppTest;

constexpr Vec2i kSize{120, 80};
const Rect kScreen{Vec2(0), Vec2(kSize)};

struct Square {
  Vec2 corner;
  float side;
  Color color;
  Rect clip = kScreen;
};

// One batch for each run of squares with the same clip, in order.
DrawList Frame(const std::vector<Square>& squares, Color background = Color::Rgb(0x181641)) {
  DrawList list;
  list.Reset(kSize, background);
  for (const Square& square : squares) {
    const int first = list.Use({}, Blend::Normal, square.clip);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      list.AddVertex(square.corner + corner * square.side, square.color);
    list.AddTriangle(first, first + 1, first + 2);
    list.AddTriangle(first, first + 2, first + 3);
  }
  return list;
}

TEST_F(DamageTest, EveryPixelThatChangesLiesInTheDamageAndLittleElseDoes) {
  app.Open([] {});
  const Color red = Color::Rgb(0xff6b6b).WithAlpha(0.6f);
  const Color teal = Color::Rgb(0x2fd6c3).WithAlpha(0.5f);
  const Color amber = Color::Rgb(0xffb938);
  const Rect left{Vec2(0), Vec2(60, 80)};
  const Square a{{10, 10}, 20, red};
  const Square b{{20.5f, 15.25f}, 20, teal};
  // In a batch of its own, for a clip of its own.
  const Square far{{90, 50}, 10, amber, {Vec2(80, 40), Vec2(kSize)}};
  const Square clipped{{50, 30}, 20, amber, left};

  struct Case {
    const char* what;
    std::vector<Square> shown;
    std::vector<Square> next;
    bool all = false;
  };
  const Case cases[] = {
      {"a square moves by a fraction of a pixel", {a, b, far}, {a, {{20.6f, 15.25f}, 20, teal}, far}},
      {"a square fades", {a, b, far}, {a, {b.corner, 20, teal.WithAlpha(0.4f)}, far}},
      {"a batch comes between two", {a, far}, {a, clipped, far}},
      {"a batch goes", {a, clipped, far}, {a, far}},
      {"a square joins a batch", {a, far}, {a, b, far}},
      {"two translucent squares change places", {a, b, far}, {b, a, far}},
      {"a clip narrows", {a, clipped}, {a, {clipped.corner, 20, amber, {Vec2(0), Vec2(55, 80)}}}},
      {"the background changes", {a}, {a}, true},
  };
  for (const Case& test : cases) {
    const DrawList shown = Frame(test.shown);
    const DrawList next = test.all ? Frame(test.next, Color::Rgb(0x33287d)) : Frame(test.next);
    const PixelRegion damage = DamageBetween(shown, next);
    EXPECT_EQ(damage.IsAll(), test.all) << test.what;

    const Bitmap before = Display::RenderToBitmap(shown);
    const Bitmap after = Display::RenderToBitmap(next);
    int changed = 0;
    for (int y = 0; y < kSize.y; ++y) {
      for (int x = 0; x < kSize.x; ++x) {
        if (std::equal(before.Pixel(x, y), before.Pixel(x, y) + 4, after.Pixel(x, y))) continue;
        ++changed;
        const Vec2 centre(x + 0.5f, y + 0.5f);
        EXPECT_TRUE(
            std::ranges::any_of(damage.Rects(), [&](const Rect& rect) { return rect.Contains(centre); }))
            << test.what << ": pixel " << x << ", " << y << " changed outside the damage";
      }
    }
    EXPECT_GT(changed, 0) << test.what;
    // The far square never changes, and a region that held it would be no better than all of the frame.
    if (!test.all) {
      EXPECT_FALSE(std::ranges::any_of(damage.Rects(), [&](const Rect& rect) {
        return rect.Overlaps(Rect{far.corner, far.corner + far.side});
      })) << test.what;
    }
  }
}

TEST_F(DamageTest, AnOlderBufferIsMendedWithTheDamageOfTheFramesItMissed) {
  constexpr Vec2i kLarge{1000, 1000};
  const auto region = [](const Rect& rect) {
    PixelRegion one(kLarge);
    one.Add(rect);
    return one;
  };
  // Far enough apart to be drawn apart.
  const Rect first{{0, 0}, {10, 10}};
  const Rect second{{900, 900}, {910, 910}};
  const Rect now{{0, 900}, {10, 910}};
  DamageHistory history;
  history.Presented(region(first));
  history.Presented(region(second));
  EXPECT_EQ(history.ToDraw(region(now), 1).Rects(), std::vector{now});
  EXPECT_EQ(history.ToDraw(region(now), 2).Rects(), (std::vector{now, second}));
  EXPECT_EQ(history.ToDraw(region(now), 3).Rects(), (std::vector{now, second, first}));
  for (const int unknown : {0, 4, DamageHistory::kLongest + 1})
    EXPECT_TRUE(history.ToDraw(region(now), unknown).IsAll()) << unknown;
  history.Presented(PixelRegion::All(kLarge));
  EXPECT_FALSE(history.ToDraw(region(now), 1).IsAll());
  EXPECT_TRUE(history.ToDraw(region(now), 2).IsAll());
}

}  // namespace
}  // namespace qm
