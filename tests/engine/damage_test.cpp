#include "engine/render/damage.h"

#include <SDL2/SDL_hints.h>

#include <random>

#include "engine/render/display.h"
#include "engine/render/image.h"
#include "support/app_test.h"

namespace qm {
namespace {

using DamageTest = AppTest;

constexpr Vec2i kSize{480, 320};
const Rect kScreen{Vec2(0), Vec2(kSize)};

struct Square {
  Vec2 corner;
  float side;
  Color color;
  Rect clip = kScreen;
  // Drawn as a bar `stretch` times as long as it is wide, turned about its corner.
  float stretch = 1;
  float angle = 0;
};

// One batch for each run of squares with the same clip, in order.
DrawList Frame(const std::vector<Square>& squares, Color background = Color::Rgb(0x181641)) {
  DrawList list;
  list.Reset(kSize, background);
  for (const Square& square : squares) {
    const int first = list.Use({}, Blend::Normal, square.clip);
    const Vec2 along = DirectionOf(square.angle) * square.side * square.stretch;
    const Vec2 across = DirectionOf(square.angle + 90) * square.side;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
      list.AddVertex(square.corner + corner.x * along + corner.y * across, square.color);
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

  // Thin bars across the screen, whose bounds hold some 60,000 and 45,000 pixels.
  const Square bar{{120, 20}, 10, teal, kScreen, 36, 33};
  const Square crossing{{60, 280}, 8, red, kScreen, 40, -28};
  const Square unseen{{40, 20}, 20, red.WithAlpha(0)};

  struct Case {
    const char* what;
    std::vector<Square> shown;
    std::vector<Square> next;
    bool all = false;
    // Pixels of damage at most, where the bounds of what changes would hold more.
    float most = kSize.x * kSize.y;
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
      {"a turned bar moves",
       {a, bar, far},
       {a, {{120.4f, 20}, 10, teal, kScreen, 36, 33}, far},
       false,
       25000},
      {"two turned bars that cross fade",
       {bar, crossing, far},
       {{bar.corner, 10, teal.WithAlpha(0.3f), kScreen, 36, 33},
        {crossing.corner, 8, red.WithAlpha(0.3f), kScreen, 40, -28},
        far},
       false,
       50000},
      {"a square that cannot be seen moves and shows",
       {a, unseen, far},
       {a, {{60, 20}, 20, red}, far},
       false,
       600},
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
    float area = 0;
    for (size_t i = 0; i < damage.Rects().size(); ++i) {
      const Rect& rect = damage.Rects()[i];
      area += rect.Width() * rect.Height();
      for (size_t j = i + 1; j < damage.Rects().size(); ++j)
        EXPECT_FALSE(rect.Overlaps(damage.Rects()[j])) << test.what << ": rectangles " << i << " and " << j;
    }
    EXPECT_LE(area, test.most) << test.what;
    // The far square never changes, and a region that held it would be no better than all of the frame.
    if (!test.all) {
      EXPECT_FALSE(std::ranges::any_of(damage.Rects(), [&](const Rect& rect) {
        return rect.Overlaps(Rect{far.corner, far.corner + far.side});
      })) << test.what;
    }
  }
}

TEST_F(DamageTest, ARegionHoldsAllThatIsAddedInRectanglesThatNeverOverlap) {
  constexpr Vec2i kLarge{1000, 1000};
  std::mt19937 random(7);
  const auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
  std::vector<Rect> added;
  // Scattered small changes, and long thin ones that cross them.
  for (int i = 0; i < 40; ++i) {
    const Vec2 corner(pick(0, 980), pick(0, 980));
    const Vec2 size = i % 10 == 0 ? Vec2(pick(300, 600), pick(4, 12)) : Vec2(pick(2, 40), pick(2, 40));
    added.push_back({corner, corner + (i % 20 == 0 ? Vec2(size.y, size.x) : size)});
  }
  PixelRegion region(kLarge);
  for (const Rect& rect : added) region.Add(rect);
  ASSERT_FALSE(region.IsAll());
  const std::vector<Rect>& rects = region.Rects();
  float area = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    area += rects[i].Width() * rects[i].Height();
    for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].Overlaps(rects[j])) << i << ", " << j;
  }
  for (const Rect& rect : added) {
    for (float y = rect.min.y + 0.5f; y < std::min(rect.max.y, 1000.0f); ++y) {
      for (float x = rect.min.x + 0.5f; x < std::min(rect.max.x, 1000.0f); ++x) {
        if (!std::ranges::any_of(rects, [&](const Rect& held) { return held.Contains({x, y}); })) {
          ADD_FAILURE() << "pixel " << x << ", " << y << " is not held";
          return;
        }
      }
    }
  }
  // Merged into a few bounds, they would cover most of the frame.
  EXPECT_LT(area, 0.1f * kLarge.x * kLarge.y);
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

// A picture that fills or empties, drawn step by step: a step damages only a strip at the edge, a piece or
// two long (for a radial fill, the pieces along its hand), and what is drawn there over each of the frames
// before equals the whole frame, on both renderers, with no seam where the pieces meet.
TEST_F(DamageTest, AStepOfAFillDamagesOnlyAStripAtItsEdge) {
  constexpr float kPiece = 16;
  struct Case {
    const char* what;
    FillMode mode;
    Picture picture;
    Vec2 size;
  };
  const Case cases[] = {
      {"left to right", FillMode::LeftToRight, Picture::RoundedRect(20), {4, 0.5f}},
      {"right to left", FillMode::RightToLeft, Picture::RoundedRect(20), {4, 0.5f}},
      {"bottom to top", FillMode::BottomToTop, Picture::RoundedRect(20), {0.5f, 3}},
      {"top to bottom", FillMode::TopToBottom, Picture::RoundedRect(20), {0.5f, 3}},
      {"radial", FillMode::Radial, Picture::Disc(), {3, 3}},
  };
  // Steps of a fraction of a pixel and of several pieces, both ways, and past the middle of a radial fill.
  const float fills[] = {0.3f, 0.3005f, 0.303f, 0.34f, 0.55f, 0.52f, 0.519f, 0.7f, 0.69f};
  for (const char* renderer : {"", "software"}) {
    if (*renderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    for (const Case& test : cases) {
      const std::string what = fmt::format("{}{}", test.what, *renderer ? " on the software renderer" : "");
      Image* bar = nullptr;
      app.Open([&] {
        bar = &Stage::Root("Bar", Place::Center({0, 0}, test.size))
                   .Add<Image>(test.picture, Color::Rgb(0xffb938));
        bar->fillMode = test.mode;
      });
      const Vec2 low = Driver::ToPixel(bar->Obj().WorldRect().min);
      const Vec2 high = Driver::ToPixel(bar->Obj().WorldRect().max);
      const Rect pixels{glm::min(low, high), glm::max(low, high)};
      const bool radial = test.mode == FillMode::Radial;
      // Along which axis of the screen an upright fill runs, and where its edge lies there.
      const int axis = test.mode == FillMode::BottomToTop || test.mode == FillMode::TopToBottom ? 1 : 0;
      const bool fromLeast = test.mode == FillMode::LeftToRight || test.mode == FillMode::TopToBottom;
      const auto edge = [&](float fill) {
        return fromLeast ? Lerp(pixels.min[axis], pixels.max[axis], fill)
                         : Lerp(pixels.max[axis], pixels.min[axis], fill);
      };

      app->Step();
      std::vector<BufferRing> rings;
      for (const int age : {1, 2, 3}) rings.emplace_back(app->LastFrame().size, age);
      std::optional<DrawList> shown;
      for (size_t step = 0; step < std::size(fills); ++step) {
        const std::string at = fmt::format("{} at {}", what, fills[step]);
        bar->fillAmount = fills[step];
        app->Step();
        const DrawList next = app->LastFrame();
        for (BufferRing& ring : rings) {
          DrawList list = next;
          if (const auto drawn = ring.Present(list)) {
            EXPECT_TRUE(*drawn == Display::RenderToBitmap(next)) << at;
          }
        }
        if (shown) {
          const PixelRegion damage = DamageBetween(*shown, next);
          ASSERT_FALSE(damage.IsAll()) << at;
          // The piece behind the edge, where it was or is, and a pixel of slack.
          const float least =
              std::min(edge(fills[step - 1]), edge(fills[step])) - (fromLeast ? kPiece : 0) - 2;
          const float most =
              std::max(edge(fills[step - 1]), edge(fills[step])) + (fromLeast ? 0 : kPiece) + 2;
          float area = 0;
          for (const Rect& rect : damage.Rects()) {
            area += rect.Width() * rect.Height();
            if (radial) continue;
            EXPECT_GE(rect.min[axis], least) << at;
            EXPECT_LE(rect.max[axis], most) << at;
          }
          // A radial step of under a hundredth of a turn, or a longer one.
          const float share = std::abs(fills[step] - fills[step - 1]) < 0.01f ? 0.15f : 0.6f;
          if (radial) {
            EXPECT_LT(area, share * pixels.Width() * pixels.Height()) << at;
          }
        }
        shown = next;
      }

      // A line through the middle of what is filled, from past the round end to short of the edge, crosses
      // many pieces.
      const Bitmap shot = app->Screenshot();
      Vec2 from = pixels.Center();
      Vec2 to = from + Vec2(pixels.Width() * 0.4f, 0);
      if (!radial) {
        from[axis] = edge(0.08f);
        to[axis] = edge(fills[std::size(fills) - 1]) + (fromLeast ? -3.0f : 3.0f);
      }
      const std::string first = shot.At(int(from.x), int(from.y)).Hex();
      int uneven = 0;
      for (float along = 0; along <= 1; along += 1 / glm::length(to - from)) {
        const Vec2i pixel(Lerp(from, to, along));
        uneven += shot.At(pixel.x, pixel.y).Hex() != first;
      }
      EXPECT_EQ(uneven, 0) << what;
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
}

TEST_F(DamageTest, TheBottomOfTheFrameIsCopiedOnlyWhileItStaysAlike) {
  app.Open([] {});
  // Three translucent layers, each of its own batch, under a square that moves every frame.
  const auto frame = [](int step, Color middle) {
    const Rect layers[] = {{{0, 0}, {300, 200}}, {{40, 30}, {400, 300}}, {{100, 0}, {480, 250}}};
    std::vector<Square> squares;
    for (const Rect& clip : layers)
      squares.push_back({Vec2(0), 480, Color::Rgb(0x6b5bd6).WithAlpha(0.4f), clip});
    squares[1].color = middle;
    squares.push_back({{20.25f + 3.5f * static_cast<float>(step % 90), 60}, 24, Color::Rgb(0xffb938)});
    return Frame(squares);
  };
  const Color middle = Color::Rgb(0x3fc7a8).WithAlpha(0.5f);
  constexpr Vec2i kBars{3, 2};
  BufferRing whole(kSize, 1, kBars);
  whole.DrawWhole(true);
  std::vector<BufferRing> rings;
  for (const int age : {1, 2, 3}) rings.emplace_back(kSize, age, kBars);

  struct Step {
    const char* what;
    int frames;
    // What the middle layer is, and whether the frame is drawn whole as after an exposure.
    Color middle;
    bool exposed;
    // How many batches the backdrop holds after them.
    size_t held;
  };
  const Step steps[] = {
      {"the bottom has not stayed alike for long", 30, middle, false, 0},
      {"the bottom has stayed alike", 60, middle, false, 3},
      {"a layer below the top changes", 1, middle.WithAlpha(0.6f), false, 0},
      {"it stays alike again, but may change again", 130, middle.WithAlpha(0.6f), false, 1},
      {"the window is exposed", 1, middle.WithAlpha(0.6f), true, 0},
  };
  int step = 0;
  for (const Step& test : steps) {
    for (int i = 0; i < test.frames; ++i, ++step) {
      DrawList list = frame(step, test.middle);
      const std::optional<Bitmap> expected = whole.Present(list, test.exposed);
      ASSERT_TRUE(expected) << test.what;
      for (size_t ring = 0; ring < rings.size(); ++ring) {
        list = frame(step, test.middle);
        const std::optional<Bitmap> shown = rings[ring].Present(list, test.exposed);
        ASSERT_TRUE(shown) << test.what;
        ASSERT_TRUE(shown->rgba == expected->rgba) << test.what << ", frame " << step << ", age " << ring + 1;
      }
    }
    for (const BufferRing& ring : rings) EXPECT_EQ(ring.BackdropBatches(), test.held) << test.what;
  }
}

}  // namespace
}  // namespace qm
