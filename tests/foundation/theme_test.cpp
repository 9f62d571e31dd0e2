/*
 * Builds sample screens from the theme kit, saves pictures of them for viewing, and measures a few
 * pixels where appearance matters. The fixture assembles a game screen and a result popup, and its
 * colour probe reads the frame as currently shown. The progress bar test draws the same bar in two
 * ways, comparing both the pixels and the area redrawn between frames. Steps and waits come before
 * each measurement, since a change to an object shows in the next frame.
 */
#include "engine/render/damage.h"
#include "themed_test.h"

// The kit's gallery: set QUILLMARSH_SHOTS to a folder to look at it.
namespace qm {
namespace {

using namespace theme;

// A progress bar as it was drawn before: one picture, cut short with its round end.
class WholeFill : public Image {
 public:
  using Image::Image;

 protected:
  void Draw(Painter& painter) override {
    Rect bar = painter.Area();
    // The bar is never shorter than it is high, which leaves room for its round end. A bar of 740
    // by 44 that is half full is 44 + 696 * 0.5 = 392 wide.
    bar.max.x = bar.min.x + Lerp(bar.Height(), bar.Width(), fillAmount);
    painter.DrawPicture(GetPicture(), bar, {.color = GetColor().Lighter(0.3f), .bottomColor = GetColor()});
  }
};

class ThemeTest : public ThemedTest {
 protected:
  void BuildGameScreen() {
    DataGameSave::data.playerInfo.coin = 125;
    TopBar(*page, "NOVICE A - 7");
    CoinBar(*page);
    Image& well = Well(*page, "Well", Place::Center({0, 330}, {984, 780}));
    for (int i = 0; i < 63; ++i) {
      // The 63 cells form 9 columns and 7 rows around the middle: columns run from -4 to 4 and
      // rows from 3 down to -3, each 102 apart.
      const Place cell = Place::Center({(i % 9 - 4) * 102, (3 - i / 9) * 102}, {102, 102});
      const bool filled = i % 9 < 5;
      // The first five columns are filled with one accent per row, so the accent list needs at
      // least seven entries.
      Sprite(well, "Cell", cell, filled ? TilePicture(kAccents[i / 9]) : CellPicture(),
             filled ? Color() : kCell);
    }
    Image& tray = Tray(*page, "Tray", Place::Center({0, -240}, {984, 280}));
    PriceTag(tray, "Price", Place::Center({-320, 60}, {240, 84}), Price(350));
    Badge(tray, "New", Place::Center({-60, 60}, {140, 64}), "NEW");
    PriceTag(tray, "Ad", Place::Center({240, 60}, {260, 84}),
             TextConstants::GetIconText(IconText::Ads) + " Ads");
    ProgressBar(tray, "Progress", Place::Center({0, -60}, {880, 44})).fillAmount = 0.6f;
    TextButton(*page, "Profile", Place::Center({-372, -500}, {240, 150}), "Profile", kChrome);
    TextButton(*page, "Grey", Place::Center({-70, -500}, {320, 150}), Price(500), kAmber)
        .SetCanClickUIEffect(false);
    TextButton(*page, "Revive", Place::Center({302, -500}, {380, 150}), "Revive", kAmber, "ad");
    IconButton(*page, "Undo", Place::Bottom({-330, 160}, {150, 150}), "undo");
    TextButton(*page, "Hint", Place::Bottom({0, 160}, {340, 150}), Price(15), kGreen, "bulb");
    IconButton(*page, "Restart", Place::Bottom({330, 160}, {150, 150}), "restart", kSky);
    Hand(*page, 200).SetPosition({204, 330});
  }

  // Returns while the popup is still opening, so the caller has to wait before it measures.
  static SamplePopup& ShowResult() {
    SamplePopup& popup = SamplePopup::Make("Level Clear", {940, 1180});
    Object& panel = *popup.Panel;
    Rays(panel, "Rays", Place::Center({0, 190}, {660, 660}));
    Sprite(panel, "Coins", Place::Center({0, 210}, {400, 280}), kCoinPile);
    Sprite(panel, "Star", Place::Center({300, 330}, {90, 90}), kGoldStar);
    Label(panel, "Reward", Place::Center({0, -20}, {400, 140}), "+5", Ink(120));
    InputField(panel, "Name", Place::Center({0, -200}, {780, 120}), "Your name");
    IconButton(panel, "Home", Place::Bottom({-290, 180}, {200, 170}), "home", kSky);
    TextButton(panel, "Next", Place::Bottom({120, 180}, {540, 170}), "Next");
    popup.Appear();
    return popup;
  }

  // Takes a new screenshot on each call. The fraction runs upwards, so 0.7 lies above 0.3.
  Color ColorAt(const SceneItem& item, Vec2 fraction) {
    const Vec2i pixel = Driver::ToPixel(item.WorldRect().At(fraction));
    return app->Screenshot().At(pixel.x, pixel.y);
  }
};

TEST_F(ThemeTest, SlabsAreShadedAndPopupsDimAllButTheCoins) {
  // The window size has to be set before the app opens.
  app.options.size = {720, 1280};
  Open();
  BuildGameScreen();
  app->Step();
  app.Shot("theme_game");
  const Object& slab = Driver::Get("Restart");
  // The three samples run from the upper part to the bottom edge, and each must be darker than the
  // last by more than 0.03.
  const float upper = ColorAt(slab, {0.1f, 0.7f}).r;
  const float lower = ColorAt(slab, {0.1f, 0.3f}).r;
  EXPECT_GT(upper, lower + 0.03f);
  EXPECT_GT(lower, ColorAt(slab, {0.5f, 0.04f}).r + 0.03f);

  // Remembered before the popup opens, to be compared exactly with the same spot afterwards.
  const Color coin = ColorAt(Driver::Get("Coin Bar/Coin"), Vec2(0.5f));
  ShowResult();
  Q4RToast::Show("No internet available. Please verify your internet connection.");
  // A full second takes the frame past the opening animation, so the dimming has reached its final
  // strength.
  app->Wait(1);
  app.Shot("theme_popup");
  EXPECT_LT(ColorAt(slab, {0.1f, 0.7f}).b, 0.4f);
  EXPECT_EQ(ColorAt(Driver::Get("Coin Bar/Coin"), Vec2(0.5f)), coin);

  Q4RIndicator::Show("Loading Ads");
  app->Wait(0.9f);
  app.Shot("theme_indicator");
}

TEST_F(ThemeTest, EveryIconDrawsInsideItsSquare) {
  // Directory order is unspecified, so the sorted set gives the gallery a stable order.
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(Assets::ShippedFolder() / "Art/Icons")) {
    names.insert(file.path().stem());
  }
  page->Add<GridLayout>(Vec2(150), 6, LayoutStyle{.spacing = 22});
  for (const std::string& name : names) {
    // The number of children so far picks the accent, and the remainder starts the list again when
    // it runs out.
    IconButton(*page, name, Place::Center({0, 0}, Vec2(150)), name,
               kAccents[page->ChildCount() % kAccents.size()]);
    const Bitmap icon = Icon(name).Rasterize();
    float rim = 0;
    float diagonal = 0;
    for (int i = 0, last = icon.width - 1; i <= last; ++i) {
      // Adds up the opacity along all four edges, where anything above zero means that the icon
      // touches its border. Corners count twice, which does not matter for a sum that must be
      // zero.
      rim += icon.At(i, 0).a + icon.At(i, last).a + icon.At(0, i).a + icon.At(last, i).a;
      // Some opacity on the diagonal shows that the icon is not blank.
      diagonal += icon.At(i, i).a;
    }
    EXPECT_EQ(rim, 0) << name;
    EXPECT_GT(diagonal, 0) << name;
  }
  app->Step();
  app.Shot("theme_icons");
}

TEST_F(ThemeTest, AProgressBarThatMovesRedrawsOnlyItsEnd) {
  Image& fill = ProgressBar(*page, "Progress", Place::Center({0, 0}, {740, 44}), kAmber);
  Object& track = *fill.Obj().Parent();
  // Given the same place, picture and colour as the real fill, so a difference in pixels can come
  // only from the way each is drawn. It stays hidden except while it is being captured.
  WholeFill& whole =
      track.Child("Whole", fill.Obj().GetPlace()).Add<WholeFill>(fill.GetPicture(), fill.GetColor());
  whole.Obj().SetActive(false);
  const Vec2 low = Driver::ToPixel(fill.Obj().WorldRect().min);
  const Vec2 high = Driver::ToPixel(fill.Obj().WorldRect().max);
  const float height = std::abs(high.y - low.y);
  // Gives the pixel column where the fill ends, by the same formula that WholeFill uses for its
  // width.
  const auto end = [&](float amount) { return Lerp(low.x + height, high.x, amount); };

  // Steps of under a pixel, of a few and of many, both ways, and near either end.
  const float amounts[] = {0.5f, 0.5005f, 0.503f, 0.55f, 0.02f, 0.019f, 0.995f, 0.985f};
  std::optional<DrawList> shown;
  for (size_t step = 0; step < std::size(amounts); ++step) {
    fill.fillAmount = whole.fillAmount = amounts[step];
    app->Step();
    // The frame is copied, because the comparison needs it after later steps have drawn others.
    const DrawList next = app->LastFrame();
    // The first step has no earlier frame to compare with, so amounts[step - 1] is not read there.
    if (shown) {
      // The round end where it was and is, and the piece of the straight part before it.
      const float least = std::min(end(amounts[step - 1]), end(amounts[step])) - height - 16 - 3;
      // The picture's margin, a pixel of slack and the rounding to whole pixels.
      const float most = std::max(end(amounts[step - 1]), end(amounts[step])) + 3;
      const PixelRegion damage = DamageBetween(*shown, next);
      for (const Rect& rect : damage.Rects()) {
        EXPECT_GE(rect.min.x, least) << amounts[step];
        EXPECT_LE(rect.max.x, most) << amounts[step];
      }
    }
    // Remembered before the bars are swapped, so the next comparison is between two frames of the
    // real fill.
    shown = next;

    // It looks as one picture cut short does, but for a few levels on the soft edge where the straight part
    // meets the round end, which the two sample from other texels.
    const Bitmap drawn = app->Screenshot();
    // The bars take turns on screen, with a step after each swap so that the screenshot shows the
    // right one.
    fill.Obj().SetActive(false);
    whole.Obj().SetActive(true);
    app->Step();
    const Bitmap before = app->Screenshot();
    whole.Obj().SetActive(false);
    fill.Obj().SetActive(true);
    app->Step();
    int differ = 0;
    // Pixel rows may run against world height, so the two corners are put in order first. A border
    // of 2 pixels catches drawing that strays outside the bar.
    for (int y = int(std::min(low.y, high.y)) - 2; y < int(std::max(low.y, high.y)) + 2; ++y) {
      for (int x = int(low.x) - 2; x < int(high.x) + 2; ++x) {
        for (int channel = 0; channel < 4; ++channel)
          differ += std::abs(drawn.Pixel(x, y)[channel] - before.Pixel(x, y)[channel]) > 8;
      }
    }
    EXPECT_EQ(differ, 0) << amounts[step];
  }
}

}  // namespace
}  // namespace qm
