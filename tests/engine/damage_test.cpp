#include "engine/render/damage.h"

#include <SDL2/SDL_hints.h>

#include <random>

#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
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

// Renders both frames and holds that every pixel that differs between them, and there is one, lies in the
// damage.
void ExpectChangesWithin(const PixelRegion& damage, const DrawList& shown, const DrawList& next,
                         const char* what) {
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
          << what << ": pixel " << x << ", " << y << " changed outside the damage";
    }
  }
  EXPECT_GT(changed, 0) << what;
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
      {"the last square of the frame moves",
       {a, far, {{400, 250}, 10, amber, far.clip}},
       {a, far, {{401, 250}, 10, amber, far.clip}}},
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

    ExpectChangesWithin(damage, shown, next, test.what);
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

// A picture drawn as a grid of cells, as a sliced one is: the lines between the cells lie at `columns` and
// `rows` of its rectangle, from 0 to 1, and show the picture at `us` and `vs`. The rectangle is turned about
// its corner.
struct Sprite {
  Vec2 corner;
  Vec2 size;
  float angle = 0;
  std::vector<float> columns{0, 1};
  std::vector<float> rows{0, 1};
  std::vector<float> us{0, 1};
  std::vector<float> vs{0, 1};
  float alpha = 1;
};

DrawList Frame(const RasterKey& picture, const std::vector<Sprite>& sprites) {
  DrawList list;
  list.Reset(kSize, Color::Rgb(0x181641));
  for (const Sprite& sprite : sprites) {
    const Vec2 along = DirectionOf(sprite.angle) * sprite.size.x;
    const Vec2 across = DirectionOf(sprite.angle + 90) * sprite.size.y;
    for (size_t row = 0; row + 1 < sprite.rows.size(); ++row) {
      for (size_t column = 0; column + 1 < sprite.columns.size(); ++column) {
        const int first = list.Use(picture, Blend::Normal, kScreen);
        for (const Vec2i step : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(1, 1), Vec2i(0, 1)}) {
          const size_t x = column + step.x;
          const size_t y = row + step.y;
          const Vec2 at(sprite.columns[x], sprite.rows[y]);
          list.AddVertex(sprite.corner + at.x * along + at.y * across, Color::White().WithAlpha(sprite.alpha),
                         {sprite.us[x], sprite.vs[y]});
        }
        list.AddTriangle(first, first + 1, first + 2);
        list.AddTriangle(first, first + 2, first + 3);
      }
    }
  }
  return list;
}

float Area(const PixelRegion& region) {
  float area = 0;
  for (const Rect& rect : region.Rects()) area += rect.Width() * rect.Height();
  return area;
}

// On each renderer, since they sample pictures in their own ways.
class SeenDamage : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
  }
  void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  TestApp app;
};

TEST_P(SeenDamage, APictureDamagesOnlyWhereItsTexelsThatCanBeSeenReach) {
  app.Open([] {});
  // A feather across a square, with soft edges, inside a wide transparent margin.
  Bitmap feather(48, 48);
  for (int y = 0; y < feather.height; ++y) {
    for (int x = 0; x < feather.width; ++x) {
      const float off = std::abs(static_cast<float>(x + y - 47)) / 6;
      if (off >= 1 || x < 8 || x >= 42 || y < 6 || y >= 40) continue;
      uint8_t* texel = feather.Pixel(x, y);
      texel[0] = 0x2f, texel[1] = 0xd6, texel[2] = 0xc3;
      texel[3] = static_cast<uint8_t>(off < 0.7f ? 255 : 90);
    }
  }
  // A bar whose right half is opaque up to the picture's edge.
  Bitmap bar(32, 32);
  for (int y = 4; y < 28; ++y) {
    for (int x = 16; x < 32; ++x) std::fill_n(bar.Pixel(x, y), 4, uint8_t{255});
  }
  struct Case {
    const char* what;
    const Bitmap* picture;
    Sprite shown;
    Sprite next;
    // Pixels of damage at most, as a share of what the bounds of the triangles that change would give.
    float most;
  };
  // Margins of 12 texels of the texture, which has a texel more on each side than the picture, stretched.
  const std::vector<float> slices{0, 13.0f / 50, 37.0f / 50, 1};
  const Sprite sliced{{60.5f, 40.25f},      {200, 150}, 0,     {0, 0.1f, 0.9f, 1},
                      {0, 0.12f, 0.88f, 1}, slices,     slices};
  Sprite stretched = sliced;
  stretched.size = {214, 150};
  // Only the middle of the feather, which it crosses from corner to corner.
  const Sprite middle{{100.25f, 80.5f}, {80, 80}, 0, {0, 1}, {0, 1}, {0.4f, 0.6f}, {0.4f, 0.6f}};
  Sprite middleMoved = middle;
  middleMoved.corner += Vec2(0.5f, 0.75f);
  const Sprite corner{{100, 80}, {40, 40}, 0, {0, 1}, {0, 1}, {0.02f, 0.2f}, {0.02f, 0.2f}};
  const Case cases[] = {
      {"a feather moves by a fraction of a pixel",
       &feather,
       {{100.3f, 60.7f}, {50, 50}},
       {{100.7f, 61.9f}, {50, 50}},
       0.6f},
      {"a feather scaled up moves",
       &feather,
       {{100.3f, 60.7f}, {150, 100}},
       {{101, 61.5f}, {150, 100}},
       0.6f},
      {"a turned feather turns", &feather, {{200, 60}, {100, 100}, 30}, {{200, 60}, {100, 100}, 33}, 0.4f},
      {"a sliced feather stretches", &feather, sliced, stretched, 0.85f},
      {"a feather fades",
       &feather,
       {{100.3f, 60.7f}, {50, 50}},
       {{100.3f, 60.7f}, {50, 50}, 0, {0, 1}, {0, 1}, {0, 1}, {0, 1}, 0.5f},
       0.6f},
      {"the middle of a feather, which reaches the corners of its quad, moves", &feather, middle, middleMoved,
       1},
      {"a bar that reaches the edge of its picture moves",
       &bar,
       {{150.5f, 100.5f}, {64, 64}},
       {{151.25f, 100.75f}, {64, 64}},
       0.5f},
      {"a turned bar that reaches the edge of its picture moves",
       &bar,
       {{150.5f, 100.5f}, {64, 64}, 20},
       {{151.25f, 100.75f}, {64, 64}, 21},
       0.5f},
  };
  for (const Case& test : cases) {
    const RasterKey key{Picture(*test.picture).Source()};
    const std::vector<Rect> seenParts = SeenParts(TextureOf(key));
    const SeenTexels seen = [&](const RasterKey& asked) { return asked == key ? &seenParts : nullptr; };
    const DrawList shown = Frame(key, {test.shown});
    const DrawList next = Frame(key, {test.next});
    const PixelRegion damage = DamageBetween(shown, next, seen);
    EXPECT_LE(Area(damage), test.most * Area(DamageBetween(shown, next))) << test.what;

    ExpectChangesWithin(damage, shown, next, test.what);
  }

  // A transparent corner of a picture changes nothing, wherever it moves.
  const RasterKey key{Picture(feather).Source()};
  const std::vector<Rect> seenParts = SeenParts(TextureOf(key));
  Sprite moved = corner;
  moved.corner += Vec2(3.5f, 2);
  moved.angle = 10;
  EXPECT_TRUE(DamageBetween(Frame(key, {corner}), Frame(key, {moved}), [&](const RasterKey&) {
                return &seenParts;
              }).Empty());
}

INSTANTIATE_TEST_SUITE_P(Renderers, SeenDamage, testing::Values("", "software"),
                         [](const auto& info) { return *info.param ? "Software" : "OpenGl"; });

TEST(SeenParts, HoldEveryTexelThatCanBeSeenWithATexelAround) {
  std::mt19937 random(3);
  const auto pick = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
  for (int round = 0; round < 20; ++round) {
    Bitmap texture(pick(1, 70), pick(1, 70));
    std::vector<Vec2i> shown;
    for (int i = pick(0, 12); i-- > 0;) {
      const Vec2i at(pick(0, texture.width - 1), pick(0, texture.height - 1));
      texture.Pixel(at.x, at.y)[3] = static_cast<uint8_t>(pick(1, 255));
      shown.push_back(at);
    }
    const std::vector<Rect> parts = SeenParts(texture);
    EXPECT_EQ(parts.empty(), shown.empty()) << round;
    const Vec2 texels(texture.width, texture.height);
    for (const Vec2i at : shown) {
      const Rect reach{(Vec2(at) - 1.0f) / texels, (Vec2(at) + 2.0f) / texels};
      EXPECT_TRUE(
          std::ranges::any_of(parts, [&](const Rect& part) { return part.Intersection(reach) == reach; }))
          << round << ": texel " << at.x << ", " << at.y;
    }
    if (shown.size() == 1) {
      const Rect reach{(Vec2(shown[0]) - 1.0f) / texels, (Vec2(shown[0]) + 2.0f) / texels};
      EXPECT_EQ(parts, std::vector{reach}) << round;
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
  // Three translucent layers, each of its own batch, under a square that moves every frame. On another screen
  // the two upper layers cover nearly all of it.
  const auto frame = [](int step, Color middle, Color top, bool otherScreen) {
    const Rect layers[] = {{{0, 0}, {300, 200}}, {{40, 30}, {340, 300}}, {{100, 0}, {480, 200}}};
    const Rect otherLayers[] = {layers[0], {{0, 0}, {480, 310}}, {{0, 10}, {480, 320}}};
    std::vector<Square> squares;
    for (const Rect& clip : otherScreen ? otherLayers : layers)
      squares.push_back({Vec2(0), 480, Color::Rgb(0x6b5bd6).WithAlpha(0.4f), clip});
    squares[1].color = middle;
    squares[2].color = top;
    squares.push_back({{20.25f + 3.5f * static_cast<float>(step % 90), 60}, 24, Color::Rgb(0xffb938)});
    return Frame(squares);
  };
  const Color middle = Color::Rgb(0x3fc7a8).WithAlpha(0.5f);
  const Color top = Color::Rgb(0x6b5bd6).WithAlpha(0.4f);
  using Look = std::function<Color(int)>;
  const auto as = [](Color color) { return [color](int) { return color; }; };
  // A layer that fades, a step a frame.
  const auto fading = [](Color color) {
    return [color](int step) { return color.WithAlpha(0.2f + 0.002f * static_cast<float>(step)); };
  };
  constexpr Vec2i kBars{3, 2};

  struct Step {
    const char* what;
    int frames;
    // What the middle and top layers are, and whether the frame is drawn whole as after an exposure.
    Look middle;
    Look top;
    bool exposed;
    // How many batches the backdrop holds after them.
    size_t held;
    // Whether the software renderer, which reads the backdrop a band of rows a frame, so that no frame takes
    // it much longer than drawing what changed, still holds the backdrop it held before.
    bool stillReading = false;
    // Whether the frame shows another screen over the same bottom layer.
    bool otherScreen = false;
  };
  const Color changed = middle.WithAlpha(0.6f);
  const Step steps[] = {
      {"the two upper layers change", 50, fading(middle), fading(top), false, 0},
      {"the middle layer has stayed alike for a while, the top not", 60, as(middle), fading(top), false, 1},
      {"the top layer has changed for a while longer", 45, as(middle), fading(top), false, 2},
      {"the top layer has stayed alike too", 80, as(middle), as(top), false, 3},
      // The backdrop of the bottom layer alone was kept beneath the others.
      {"the middle layer changes", 1, as(changed), as(top), false, 1},
      {"it stays alike again, but may change again", 130, as(changed), as(top), false, 1},
      {"another screen opens over the same bottom", 1, as(middle), as(top), false, 1, false, true},
      {"the other screen stays alike", 75, as(middle), as(top), false, 3, false, true},
      {"the window is exposed", 1, as(middle), as(top), true, 0, false, true},
  };
  for (const char* renderer : {"", "software"}) {
    if (*renderer) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    const bool software = *renderer != 0;
    app.Open([] {});
    BufferRing whole(kSize, 1, kBars);
    whole.DrawWhole(true);
    std::vector<BufferRing> rings;
    for (const int age : {1, 2, 3}) rings.emplace_back(kSize, age, kBars);
    int step = 0;
    size_t previous = 0;
    for (const Step& test : steps) {
      const std::string what = fmt::format("{}{}", test.what, software ? " on the software renderer" : "");
      for (int i = 0; i < test.frames; ++i, ++step) {
        DrawList list = frame(step, test.middle(step), test.top(step), test.otherScreen);
        const std::optional<Bitmap> expected = whole.Present(list, test.exposed);
        ASSERT_TRUE(expected) << what;
        for (size_t ring = 0; ring < rings.size(); ++ring) {
          list = frame(step, test.middle(step), test.top(step), test.otherScreen);
          const std::optional<Bitmap> shown = rings[ring].Present(list, test.exposed);
          ASSERT_TRUE(shown) << what;
          ASSERT_TRUE(shown->rgba == expected->rgba) << what << ", frame " << step << ", age " << ring + 1;
        }
      }
      const size_t held = test.stillReading && software ? previous : test.held;
      previous = held;
      for (const BufferRing& ring : rings) EXPECT_EQ(ring.BackdropBatches(), held) << what;
    }
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace qm
