/*
 * Draws small scenes through the test app and judges them by the pixels of a screenshot, or by
 * whether the app calls a frame unchanged. A test sets its options or hints first, then opens a
 * scene, and only then reads from it, because the lookups from world points to pixels use the
 * scene that is open. Expected colours follow from geometry in world units, so they don't depend
 * on the size of the shot. The last tests measure text and take bitmaps through PNG.
 */
#include <SDL2/SDL_hints.h>

#include "gallery_scene.h"
#include "platform/log.h"
#include "support/app_test.h"

namespace qm {
namespace {

using DrawingTest = AppTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The conversion to Vec2i drops the fraction, which picks the pixel that holds the point. ToPixel
// is given no camera, so the result fits a shot only while its scene is open and the camera has
// not moved since.
Color ColorAt(const Bitmap& shot, Vec2 worldPoint) {
  const Vec2i pixel(Driver::ToPixel(worldPoint));
  return shot.At(pixel.x, pixel.y);
}

// One unit square around `position`: {0, 4} covers x from -0.5 to 0.5 and y from 3.5 to 4.5.
// Without a picture it is a plain fill of `color`.
Object& Square(const std::string& name, Vec2 position, Color color, Picture picture = {}) {
  return Stage::Root(name, Place::Center(position, {1, 1})).Add<Image>(std::move(picture), color).Obj();
}

TEST_F(DrawingTest, TheGalleryDrawsTheSameInEveryRunAtBothSizes) {
  const LogCapture log;
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(1080, 1920)}) {
    app.options.size = size;
    const auto run = [this] {
      // Opening anew restarts the scene. After 0.7 seconds its particles are under way, so both
      // chance and timing must repeat exactly for two runs to match.
      app.Open(BuildGallery).Wait(0.7f);
      return std::pair(Driver::Tree(), app->Screenshot());
    };
    const auto first = run();
    EXPECT_TRUE(first == run());
    // Shows the second run, which is still open; the width keeps the two names apart, as in
    // engine_gallery_540.
    app.Shot(fmt::format("engine_gallery_{}", size.x));
  }
  // The capture began before the loop, so a message from any of the four runs fails here.
  EXPECT_EQ(log.Text(), "");
}

// A disc magnified 7.3 times would show a wide blur if its raster were simply stretched. The row a
// third of the way down crosses its edge twice, so at most 4 blurred pixels leaves two for each
// crossing, and at least 1 proves that the row met a softened edge.
TEST_F(DrawingTest, EdgesAreAPixelWideAtAnyResolution) {
  for (const int width : {270, 1080}) {
    app.options.size = {width, width};
    const Bitmap shot = app.Open([] {
                             Square("Disc", {0, 0}, Color::White(), Picture::Disc()).SetScale(7.3f);
                           })
                            .Screenshot();
    int blurred = 0;
    for (int x = 0; x < width; ++x)
      blurred += shot.At(x, width / 3).r > 0.1f && shot.At(x, width / 3).r < 0.9f;
    EXPECT_THAT(blurred, testing::AllOf(testing::Ge(1), testing::Le(4))) << width;
  }
}

// Runs that start while it lives draw with SDL's software renderer.
class SoftwareRenderer {
 public:
  // SDL reads this hint when it creates a renderer, so the object must exist before the app opens
  // a scene.
  SoftwareRenderer() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); }
  ~SoftwareRenderer() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
  // A copy would reset the hint when it died, while the first object still counted on it.
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;
};

// How many pixels along the line from `from`, `step` at a time, differ from the first.
int Uneven(const Bitmap& shot, Vec2i from, Vec2i step, int count) {
  const std::string first = shot.At(from.x, from.y).Hex();
  int uneven = 0;
  // Reads `count` pixels with `from` as the first, so the last is from + (count - 1) * step. A
  // count of zero or less compares nothing and gives 0.
  for (Vec2i pixel = from; count-- > 0; pixel += step) uneven += shot.At(pixel.x, pixel.y).Hex() != first;
  return uneven;
}

TEST_F(DrawingTest, SlicedPicturesShowNoSeamsOnTheSoftwareRenderer) {
  const SoftwareRenderer software;
  constexpr float kRadius = 40;
  // Edges on fractions of a pixel (a canvas unit is half of one), where the slices meet inside pixels; one
  // the other way round.
  const std::pair<Vec2, float> cases[] = {
      {{0, 0}, 1}, {{0.7f, 1.3f}, 1}, {{-1.5f, 0.9f}, 1}, {{1.1f, -0.5f}, -1}};
  for (const auto& [place, facing] : cases) {
    // White at 0.6 over blue gives a red of 0.6. Where two slices overlapped it would rise to
    // about 0.84, and a gap would let more blue through, so either kind of seam changes the
    // colour. Adding `place` to the size varies the fractions of both edges: the second case is
    // 702 by 405 units.
    app.Open([place, facing] {
      Camera::SetBackground(kBlue);
      Canvas::Create("Canvas")
          .Child("Panel", Place::Center(place, Vec2(701.3f, 403.7f) + place))
          .Add<Image>(Picture::RoundedRect(kRadius), Color::White(0.6f))
          .SetScale({facing, 1});
    });
    const Bitmap shot = app->Screenshot();
    const Rect rect = Driver::Get("Panel").WorldRect();
    const Vec2 a = Driver::ToPixel(rect.min);
    const Vec2 b = Driver::ToPixel(rect.max);
    // The two corners may come out in either order on each axis, so the smaller and larger
    // coordinates are sorted out here.
    const Vec2i corner(glm::min(a, b));
    const Vec2i size = Vec2i(glm::max(a, b)) - corner;
    // Uneven finds nothing on an empty line, so a panel that came out tiny would pass unnoticed.
    // At half a pixel to the unit, about 350 pixels are expected.
    ASSERT_GT(size.x, 300);
    const Vec2i middle = corner + size / 2;
    // Past the soft edge, and across the straight sides' slices.
    constexpr int inset = 3;
    // Both lines run through the middle, clear of the rounded corners. With a width of 350 this
    // reads 344 pixels, from 3 to 346 past the corner.
    EXPECT_EQ(Uneven(shot, {corner.x + inset, middle.y}, {1, 0}, size.x - 2 * inset), 0) << place.x;
    EXPECT_EQ(Uneven(shot, {middle.x, corner.y + inset}, {0, 1}, size.y - 2 * inset), 0) << place.y;
  }
}

TEST_F(DrawingTest, SortingClippingMasksAndFillsDecideWhatShows) {
  const Bitmap shot = app.Open([] {
                           Camera::SetBackground(kBlue);
                           // Made first, yet it must cover the red square made after it in the
                           // same place: the sorting order counts before the order of creation.
                           Square("Raised", {0, 4}, kGreen).SetSortingOrder(1);
                           Square("Later", {0, 4}, kRed);

                           Object& window = Stage::Root("Window", Place::Center({0, 2}, {1, 1}));
                           // The child is 4 wide but the window only 1, so red must end at x =
                           // 0.5: it shows at 0.4 and not at 0.6.
                           window.SetClipping(true);
                           window.Child("Wide", Place::Center({0, 0}, {4, 1})).Add<Image>(kRed);

                           Object& board = Square("Board", {0, 0}, kRed, Picture::Disc());
                           board.Child("Hole", Place::Center({0.25f, 0}, {0.3f, 0.3f})).Add<SpriteMask>();
                           // Turns the hole with its board, from {0.25, 0} to {0, 0.25}. The disc
                           // must show red at {0, -0.25}, which rules out a turn the other way.
                           board.SetRotation(90);

                           // Half a fill leaves the bar from x = -0.5 to 0, so the samples at -0.1
                           // and 0.1 lie on either side of its end.
                           Square("Bar", {0, -2}, kGreen).Get<Image>()->fillAmount = 0.5f;
                         })
                          .Screenshot();

  const std::pair<Vec2, Color> expected[] = {{{0, 4}, kGreen},    {{0.4f, 2}, kRed},   {{0.6f, 2}, kBlue},
                                             {{0, 0.25f}, kBlue}, {{0, -0.25f}, kRed}, {{-0.1f, -2}, kGreen},
                                             {{0.1f, -2}, kBlue}};
  for (const auto& [point, color] : expected)
    EXPECT_EQ(ColorAt(shot, point).Hex(), color.Hex()) << point.x << " " << point.y;
}

// White at 0.5 gives 0.5 where it is drawn once and 0.75 where two segments are blended over each
// other.
TEST_F(DrawingTest, ATranslucentLineHasOneColourThroughItsJoints) {
  const Bitmap shot = app.Open([] {
                           Stage::Root("Line").Add<Polyline>(
                               0.6f, Color::White(0.5f), std::vector<Vec2>{{-2, 0}, {0, 0}, {0, 2}, {2, 3}});
                         })
                          .Screenshot();
  // In order: the round cap before the start, a plain stretch, the inside of the first joint where
  // two segments overlap, its outside where only the rounding reaches, and the overlap at the
  // second joint.
  for (const Vec2 point :
       {Vec2(-2.2f, 0), Vec2(-1, 0), Vec2(-0.1f, 0.1f), Vec2(0.15f, -0.15f), Vec2(0.1f, 1.9f)}) {
    EXPECT_NEAR(ColorAt(shot, point).r, 0.5f, 0.01f);
  }
  // This point is 0.38 from the joint, beyond the half width of 0.3, though a square corner would
  // cover it.
  EXPECT_EQ(ColorAt(shot, {0.27f, -0.27f}).r, 0) << "the joint is round";
}

// Draws from a field of its own that nothing tells the tree of.
class Restless : public Component {
 public:
  Color color;

 protected:
  void Draw(Painter& painter) override { painter.DrawPicture({}, painter.Area(), {.color = color}); }
};

// A window passes over drawing a frame in which nothing drawn has changed, so every change that shows must
// say so, and an animation that has come to rest must not.
TEST_F(DrawingTest, AFrameIsDrawnAgainOnlyWhenSomethingDrawnHasChanged) {
  app.Open([] {});
  Image& image = *Square("Square", {0, 0}, kRed).Get<Image>();
  Object& object = image.Obj();
  Text& text = Stage::Root("Text", Place::Center({0, 2}, {4, 1})).Add<Text>("ab");
  Polyline& line = Stage::Root("Line").Add<Polyline>(0.1f, kBlue, std::vector<Vec2>{{0, 0}, {1, 1}});
  // The changes run in this order on the same objects, and each starts from what the earlier ones
  // left. "A shine as it was" needs the shine set just before it, and the colour of the disabled
  // image must come between disabling and enabling. A new entry has to fit the state at its place.
  const struct {
    const char* what;
    std::function<void()> change;
    bool shows;
  } kChanges[] = {
      {"nothing", [] {}, false},
      {"a fill as it was", [&] { image.fillAmount = 1.0f; }, false},
      {"a fill", [&] { image.fillAmount = 0.5f; }, true},
      {"a colour as it was", [&] { image.SetColor(kRed); }, false},
      {"a colour", [&] { image.SetColor(kGreen); }, true},
      {"a shine", [&] { image.SetShine({.brightness = 1}); }, true},
      {"a shine as it was", [&] { image.SetShine({.brightness = 1}); }, false},
      {"a line's end as it was", [&] { line.endWidth.Update([](auto& width) { width = std::nullopt; }); },
       false},
      {"a gradient", [&] { image.bottomColor = kBlue; }, true},
      {"a place as it was",
       [&] {
         object.SetPosition({0, 0});
       },
       false},
      {"a place",
       [&] {
         object.SetPosition({1, 0});
       },
       true},
      {"a group's alpha", [&] { object.SetGroupAlpha(0.5f); }, true},
      {"a sorting", [&] { object.SetSorting({.order = 3}); }, true},
      {"a clip", [&] { object.SetClipping(true); }, true},
      {"a pose drawn behind",
       [&] {
         object.SetDrawnPose({.offset = {0.1f, 0}});
       },
       true},
      {"an object hidden", [&] { object.SetActive(false); }, true},
      {"an object shown", [&] { object.SetActive(true); }, true},
      {"a component disabled", [&] { image.SetEnabled(false); }, true},
      {"the colour of one that is not drawn", [&] { image.SetColor(kBlue); }, false},
      {"a component enabled", [&] { image.SetEnabled(true); }, true},
      {"a text as it was", [&] { text.SetText("ab"); }, false},
      {"a text", [&] { text.SetText("abc"); }, true},
      {"a font size", [&] { text.SetFontSize(30); }, true},
      {"a line's points",
       [&] {
         line.points.Edit().push_back({2, 0});
       },
       true},
      {"a line's width", [&] { line.width = 0.2f; }, true},
      {"a new object",
       [] {
         Square("New", {-2, 0}, kBlue);
       },
       true},
      {"the camera",
       [] {
         Camera::SetPosition({0.5f, 0});
       },
       true},
      {"the background", [] { Camera::SetBackground(kGreen); }, true},
  };
  for (const auto& [what, change, shows] : kChanges) {
    // Draws what the previous entry changed, so that the next answer is about this change alone.
    // Unchanged is then asked without another step, since a change must tell at once.
    app->Step();
    ASSERT_TRUE(app->Unchanged()) << "before " << what;
    change();
    EXPECT_EQ(app->Unchanged(), !shows) << what;
  }

  // Text that has grown is drawn from a coarser raster for a frame, and then from its own.
  app->Step();
  text.Obj().SetScale(Vec2(1.5f));
  app->Step();
  // Still false although nothing has moved since the scaling: the finer raster has yet to be
  // drawn.
  EXPECT_FALSE(app->Unchanged());
  app->Step();
  EXPECT_TRUE(app->Unchanged());

  // What a component draws from fields of its own is drawn every frame while it runs.
  Restless& restless = Square("Restless", {2, 0}, kRed).Add<Restless>();
  app->Step();
  EXPECT_FALSE(app->Unchanged());
  // A plain assignment that announces nothing; the new colour shows only because the frame is
  // drawn regardless.
  restless.color = kBlue;
  app->Step();
  EXPECT_EQ(ColorAt(app->Screenshot(), {2, 0}), kBlue);
  restless.SetEnabled(false);
  app->Step();
  EXPECT_TRUE(app->Unchanged());
}

TEST_F(DrawingTest, TextWrapsShrinksAndReadsTagsOnlyWhenAsked) {
  app.Open([] {});
  auto& text = Stage::Root("Text", Place::Center({0, 0}, {300, 50})).Add<Text>("ab");
  const float plainWidth = text.PreferredSize().x;
  text.SetText("<color=#ff0000>ab</color>");
  // Equal widths show that SetText takes the tags as markup and leaves only "ab" to measure.
  EXPECT_FLOAT_EQ(text.PreferredSize().x, plainWidth);
  EXPECT_EQ(text.FittedFontSize(), 48);

  text.SetPlainText("<color=#ff0000>ab</color>");
  // As plain text the tags are characters and too wide for the box. PreferredSize is measured at
  // the full size of 48, so scaling it by the fitted size must give the box's width of 300.
  EXPECT_NEAR(text.FittedFontSize() / 48 * text.PreferredSize().x, 300, 0.1f);

  // Wrapping has to cope with spaces, one word wider than the box, Chinese without spaces, and
  // bytes that are not valid UTF-8. A height above 96, twice the font size, shows that lines were
  // broken.
  text.SetStyle({.wrap = true, .fit = false});
  for (const char* words : {"several short words in a row", "Antidisestablishmentarianism",
                            "请选择一个关卡然后开始游戏", "bad \xff\xfe bytes \xe2 go on"}) {
    text.SetText(words);
    EXPECT_LE(text.PreferredSize().x, 302) << words;
    EXPECT_GT(text.PreferredSize().y, 96) << words;
  }
}

TEST_F(DrawingTest, PicturesSurvivePngAndBadOnesAreReportedOnce) {
  // Unequal odd sides would expose swapped dimensions or padded rows, and random bytes in the
  // alpha channel any loss there.
  Bitmap noise(33, 17);
  for (auto& byte : noise.rgba) byte = static_cast<uint8_t>(Random::Shared().Next());
  EXPECT_TRUE(Bitmap::Decode(noise.EncodePng()) == noise);
  EXPECT_FALSE(Bitmap::Decode("not a picture"));

  const LogCapture log;
  app.Open([] {
    Square("First", {0, 0}, kRed, "Art/nothing.svg");
    Square("Second", {0, 0}, kRed, "Art/nothing.svg");
  });
  // A picture that fails to load draws nothing, not a red square. Two objects ask for the same
  // path, but it is logged once.
  EXPECT_EQ(ColorAt(app->Screenshot(), {0, 0}), Color::Black());
  EXPECT_EQ(log.Count(LogLevel::Error, "Art/nothing.svg"), 1);
}

}  // namespace
}  // namespace qm
