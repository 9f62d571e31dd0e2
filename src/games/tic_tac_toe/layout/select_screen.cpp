// The choice of a match: a carousel of the four boards above the ways to play.
#include <fmt/format.h>

#include "games/tic_tac_toe/layout/layout.h"

namespace qm::Noughtix::layout {
namespace {

constexpr Vec2 kCardSize{560, 700};
constexpr float kPreviewSize = 460;
constexpr Vec2 kButtonSize{720, 156};

// A match just won by crosses, along the diagonal that rises from `from`. Cells count from the lower left.
struct Sample {
  BasicGameMode board;
  Color color;
  // The column and the row of the first cross, since the run starts on the main diagonal.
  int from;
  // These must stay off the cells of the winning run, or two marks would lie on one cell.
  std::vector<Vec2i> noughts;
};

Picture GridPicture(int width) {
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", width * 20);
  // A cell takes 20 units, of which its square fills 18, so neighbours stand 2 apart. On a board
  // of 3, cell 5 is column 2 in row 1 and starts at 41, 21. The squares are white so that the
  // sprite's colour can tint them.
  for (int cell = 0; cell < width * width; ++cell) {
    svg += fmt::format(R"(<rect x="{}" y="{}" width="18" height="18" rx="3" fill="#fff"/>)",
                       cell % width * 20 + 1, cell / width * 20 + 1);
  }
  return Picture::FromSvg(svg + "</svg>");
}

void BuildBoardCard(Object& content, const Sample& sample) {
  // Width and length come from the game's own settings, so a card can't promise other rules than
  // the match has.
  const auto [width, winningLength] = GameModeManager::Settings(sample.board);
  Image& card =
      theme::Slab(content, fmt::format("{0}x{0}", width), Place::Center({0, 0}, kCardSize), sample.color);
  Image& well =
      theme::Card(card, "Well", Place::Top({0, -290}, Vec2(kPreviewSize + 36)), theme::kNightBottom);
  // The well is 496 wide, so an inset of 18 leaves the 460 that the cell size below is reckoned
  // from. Change one and the marks leave their squares.
  Image& grid = theme::Sprite(well, "Grid", Place::Fill(18), GridPicture(width), theme::kCell.Lighter(0.04f));

  const float side = kPreviewSize / static_cast<float>(width);
  const auto mark = [&](Vec2i cell, bool cross) {
    // Half a cell is added to reach the middle. On a board of 3 a cell is about 153 wide, so cell
    // 0, 2 has its centre near 77, 383.
    theme::Sprite(grid, "Mark", Place::BottomLeft((Vec2(cell) + 0.5f) * side, Vec2(side * 0.94f)),
                  MarkPicture(cross));
  };
  for (int k = 0; k < winningLength; ++k) mark(Vec2i(sample.from + k), true);
  for (Vec2i cell : sample.noughts) mark(cell, false);

  auto& line = grid.Child("Line", Place::Fill()).Add<ScaleConnectors>(2);
  line.BoardSize = width;
  line.StartPos = Vec2i(sample.from);
  // The end is the last cross itself, hence the minus one: a run of 3 from 0 ends at 2, 2.
  line.EndPos = Vec2i(sample.from + winningLength - 1);
  line.isMenuLine = true;
  // The line thins out with the cells, from about 13 on a board of 3 to 6.5 on one of 11, and the
  // fixed part keeps it from vanishing.
  line.BGLine->width = 4 + side * 0.06f;
  line.EdgeLineWidth = line.InnerLineWidth = 2;

  theme::Label(card, "Size", Place::Bottom({-128, 92}, {230, 110}), fmt::format("{0}×{0}", width),
               theme::Heading(76));
  theme::PriceTag(card, "Goal", Place::Bottom({126, 92}, {244, 72}),
                  fmt::format("{} in a row", winningLength));
}

ScrollRectGravity& BuildCarousel(Object& column) {
  const Sample samples[] = {
      {BasicGameMode::_3x3, theme::kSky, 0, {{0, 2}, {2, 1}}},
      {BasicGameMode::_6x6, theme::kTeal, 1, {{1, 3}, {3, 2}, {2, 4}}},
      {BasicGameMode::_9x9, theme::kViolet, 2, {{3, 5}, {5, 4}, {4, 2}, {1, 1}}},
      {BasicGameMode::_11x11, theme::kPink, 3, {{4, 6}, {6, 5}, {5, 3}, {2, 2}, {7, 4}}},
  };
  auto& scroller =
      column.Child("Boards", Place::TopBand(kCardSize.y + 20, 190)).Add<ScrollView>(Axis::Horizontal);
  Object& content = scroller.Content();
  content.Add<HorizontalLayout>(LayoutStyle{.spacing = 10, .fitContent = true});
  for (const Sample& sample : samples) BuildBoardCard(content, sample);

  const auto arrow = [&](const char* name, float x, const char* icon) -> JuicyButton& {
    // The band of cards begins 190 below the top and is 720 high, so its middle, and that of the
    // arrows, is at 550.
    return Juicy(theme::IconButton(column, name, Place::Top({x, -550}, {120, 126}), icon));
  };
  JuicyButton& left = arrow("Left", -400, "back");
  JuicyButton& right = arrow("Right", 400, "back");
  // Both arrows use the same icon. Mirroring the icon alone turns it around and leaves the button
  // as it is.
  right.Find("Icon")->SetScale({-1, 1});
  return content.Add<ScrollRectGravity>(scroller, left, right);
}

}  // namespace

GameScreen& BuildSelectScreen(Views& views) {
  const auto [screen, page] = NewScreen("Select Screen", Canvases::kPage + 1);
  const auto bar = theme::TopBar(page, "", "back");
  views.select.BackButton = Juicy(bar.button);
  // The settings button copies the back button's place and moves over by its width plus a gap of
  // 24, so it follows if the bar's button changes.
  Place beside = bar.button.GetPlace();
  beside.position.x += beside.size.x + 24;
  views.match.OptionsButton = Juicy(theme::IconButton(bar.root, "Settings", beside, "gear"));

  Object& area = page.Child("Area", Place::Fill({0, theme::kTopBarHeight - 30, 0, 0}));
  // Stretched across the area but fixed in height and centred, so taller screens add room above
  // and below it.
  Object& column = area.Child("Column", {.size = {0, 1680}, .anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}});
  auto& bounce = theme::Label(column, "Title", Place::Top({0, -90}, {900, 170}), "Tic-Tac-Toe",
                              theme::Heading(116, theme::kPanel))
                     .Add<RandomBounce>();
  bounce.BounceMaxOffset = 0.08f;
  bounce.BounceRandomTimeSpan = {2, 7};
  views.select.BoardSelector = BuildCarousel(column);

  // Four buttons of 156 with three gaps of 24 take 696 of these 740 units. A fifth would not fit.
  Object& buttons = column.Child("Modes", Place::BottomBand(740));
  buttons.Add<VerticalLayout>(LayoutStyle{.spacing = 24});
  const auto button = [&](const char* text, Color color, const char* icon) -> JuicyButton& {
    JuicyButton& juicy =
        Juicy(theme::TextButton(buttons, text, Place::Center({0, 0}, kButtonSize), text, color, icon));
    // A wide button travels too far at the usual factors.
    juicy.minPercent = 0.92f;
    juicy.sinScale = 1.06f;
    return juicy;
  };
  views.select.StartAIGameButton = button("Play vs Bot", theme::kGreen, "robot");
  views.select.StartLocalGameButton = button("2 Players", theme::kSky, "people");
  views.select.OpenMultiplayerButton = button("Online", theme::kViolet, "globe");
  views.scene.btnCampaign = button("Campaign", theme::kPink, "flag");
  return screen;
}

}  // namespace qm::Noughtix::layout
