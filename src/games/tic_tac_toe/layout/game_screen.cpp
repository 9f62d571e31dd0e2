// The screen of a match: the players, the turn timer, the board, the length to make, and the power-ups.
#include "games/tic_tac_toe/layout/layout.h"
#include "games/tic_tac_toe/match/grid_button.h"
#include "games/tic_tac_toe/match/powerups.h"
#include "games/tic_tac_toe/screens/screen_fit.h"

namespace qm::Noughtix::layout {
namespace {

// The board with its frame sets the width, and the rows above and below it line up with its edges.
constexpr float kWidth = kGridSize + TTTGrid::kFrameMargin;
constexpr Vec2 kBadgeSize{440, 160};
constexpr float kBadgeSeconds = 0.18f;
constexpr float kTallScreen = 2;  // height over width
constexpr int kLongestRun = 5;
// Sets the size of the tile pool: 11 by 11 makes 121 tiles.
constexpr int kLargestBoard = 11;

// A player's mark and name, on a slab that lights up and steps forward when it is that player's turn.
std::pair<Ref<Image>, Ref<Text>> BuildBadge(Object& row, const char* name, float side) {
  // `side` is -1 for the left badge and 1 for the right one. Moving the centre by half the
  // leftover width puts the badge's outer edge on the row's edge.
  Object& badge = row.Child(name, Place::Center({side * (kWidth - kBadgeSize.x) / 2, 0}, kBadgeSize));
  theme::Tray(badge, "Rest", Place::Fill());
  const Ref<Image> lit = theme::Slab(badge, "Lit", Place::Fill(), theme::kChrome);
  Image& disc =
      theme::Sprite(badge, "Disc", Place::Left({82, 4}, {112, 112}), Picture::Disc(), theme::kNightBottom);
  Image& mark = theme::Sprite(disc, "Mark", Place::Fill(8), MarkPicture(side < 0));
  Text& label =
      theme::Label(badge, "Name", Place::Fill({150, 14, 22, 24}), "", theme::Wrapped(theme::Heading(48)));

  // The alpha of the lit slab doubles as the badge's state, from 0 at rest to 1 on turn. Scale and
  // group alpha follow from the same amount, so the three can't drift apart. The references are
  // held by value because the animator keeps this function after the builder returns.
  const auto light = [lit, badge = Ref<Object>(badge)](float amount) {
    lit->SetAlpha(amount);
    badge->SetScale(Lerp(0.92f, 1.0f, amount));
    badge->SetGroupAlpha(Lerp(0.7f, 1.0f, amount));
  };
  // Puts the badge at rest before any state has played.
  light(0);
  // The animator sits on the mark, which is what the caller gets, though it moves the whole badge.
  // Max and min let a state take over from a half-finished one without a jump: if Hide is cut off
  // at 0.4, Show holds 0.4 until its own time passes that value.
  mark.Add<Animator>(std::vector<AnimationState>{
      {"Show", kBadgeSeconds, [=](float t) { light(std::max(lit->Alpha(), t)); }},
      {"Hide", kBadgeSeconds, [=](float t) { light(std::min(lit->Alpha(), 1 - t)); }}});
  return {mark, label};
}

void BuildPlayers(Object& column, MatchView& view) {
  Object& row = column.Child("Players", Place::Center({0, 0}, {kWidth, kBadgeSize.y}));
  // The left badge gets the cross and the right one the nought, as BuildBadge takes the mark from
  // the side. The second name stays empty here.
  std::tie(view.FirstPlayerMark, view.FirstPlayerText) = BuildBadge(row, "First Player", -1);
  std::tie(view.SecondPlayerMark, view.SecondPlayerText) = BuildBadge(row, "Second Player", 1);
  view.FirstPlayerText->SetText("You");
  theme::Label(row, "Versus", Place::Center({0, 0}, {110, 80}), "VS", theme::Heading(46, theme::kMist));
}

void BuildTimer(Object& column, MatchView& view) {
  Object& timer = column.Child("Timer", Place::Center({0, 0}, {kWidth, 60}));
  theme::Sprite(timer, "Icon", Place::Left({42, 0}, {64, 64}), theme::Icon("clock"));
  Image& bar = theme::ProgressBar(timer, "Bar", Place::Center({40, 0}, {kWidth - 100, 44}));
  bar.bottomColor = std::nullopt;
  const auto look = [](Color color) { return theme::FramePicture(color, color.Lighter(0.3f), 15, 3); };
  view.timeRoot = timer;
  view.imgTimeProgress = bar;
  // The looks run lime, amber, coral, and code that picks one by its position relies on that
  // order.
  view.sprTimeProgress = {look(theme::kLime), look(theme::kAmber), look(theme::kCoral)};
}

ScaleConnectors& BuildWinLine(Object& area) {
  auto& line = area.Child("Win Line").Add<ScaleConnectors>();
  line.Particles = line.Child("Particles");
  // The sparkles don't start when the object is enabled, so the line's owner has to start them. In
  // world space, those already in the air stay put while the line moves.
  line.Particles->Add<Particles>(ParticleStyle{.pictures = {theme::kSparkle},
                                               .colors = {Color::White(), theme::kAmber, theme::kPanel},
                                               .rate = 26,
                                               .ratePerUnit = 0.08f,
                                               .lifetime = {0.4f, 0.8f},
                                               .size = {30, 70},
                                               .speed = {120, 380},
                                               .spin = {-200, 200},
                                               .drag = 2.5f,
                                               .sizeOverLife = {{0, 1}, {1, 0.2f}},
                                               .worldSpace = true,
                                               .playOnEnable = false});
  return line;
}

void BuildBoard(Object& column, Views& views) {
  Object& area = column.Child("Board Area", Place::Center({0, 0}, Vec2(kWidth)));
  Image& border = theme::Well(area, "Border", Place::Center({0, 0}, Vec2(kWidth)));
  // The inside of this frame is clear, so the shine runs along the rim and the well stays visible.
  const Picture edge = theme::FramePicture(theme::kChrome.WithAlpha(0), theme::kChrome, 44, 8);
  views.match.border = border.Child("Edge", Place::Fill()).Add<Image>(edge).Add<BorderShine>();

  Object& board = area.Child("Board", Place::Center({0, 0}, Vec2(kGridSize)));
  views.end.Board = board;
  // The line is made after the board, so it is drawn over the tiles, and before the grid
  // component, which takes it as an argument.
  views.end.WinLine = BuildWinLine(area);
  board.Add<GridLayout>(Vec2(0), 3, LayoutStyle{.spacing = 7});
  views.match.Grid = board.Add<TTTGrid>(border.Obj(), views.end.WinLine->Obj());
  views.match.gridButton = board.Add<GridButton>();
  // The pool lives on ModeManager, which must be in `views` before this builder runs. It is sized
  // for the largest board, so a 3 by 3 match uses 9 of the 121 tiles.
  views.match.TilesPooler = views.match.ModeManager->Add<Pooling::ObjectPooler>(
      Pooling::PooledObject{kLargestBoard * kLargestBoard, "Tile", TileDisplay::BuildTile, true}, board);
}

void BuildWinLength(Object& column, MatchView& view) {
  Object& row = column.Child("Goal", Place::Center({0, 0}, {kWidth, 76}));
  row.Add<HorizontalLayout>(LayoutStyle{.spacing = 12});
  theme::Label(row, "Label", Place::Center({0, 0}, {170, 70}), "To win", theme::Heading(44, theme::kMist));
  Object& marks = row.Child("Marks", Place::Center({0, 0}, {0, 76}));
  // The row starts with no width and takes that of its marks, which keeps the label and the marks
  // together in the middle.
  marks.Add<HorizontalLayout>(LayoutStyle{.fitContent = true});
  for (int i = 0; i < kLongestRun; ++i)
    theme::Sprite(marks, "Mark", Place::Center({0, 0}, {72, 72}), MarkPicture(true));
  view.WinLengthVisual = marks;
}

PowerupView BuildPowerup(Object& row, const char* name, const char* icon, Color color) {
  JuicyButton& button =
      Juicy(theme::TextButton(row, name, Place::Center({0, 0}, {340, 150}), name, color, icon));
  // The count and the ad sign share this corner, so one of them has to be hidden while the other
  // shows. The ad sign is larger and made later, so it would cover the count.
  const Place corner = Place::TopRight({-12, -8}, {72, 72});
  Text& amount = theme::Badge(button, "Count", corner, "");
  Image& refill = theme::Sprite(button, "Refill", Place::TopRight(corner.position, {92, 92}), theme::kAd);
  // The count is handed over with its parent, so that the whole badge can be hidden and not just
  // its number.
  return {button, amount.Parent(), amount, refill.Obj()};
}

void BuildPowerups(Object& column, Views& views) {
  Object& row = column.Child("Powerups", Place::Center({0, 0}, {kWidth, 170}));
  row.Add<HorizontalLayout>(LayoutStyle{.spacing = 64, .align = {0.5f, 0}});
  const PowerupView undo = BuildPowerup(row, "Undo", "undo", theme::kChrome);
  const PowerupView hint = BuildPowerup(row, "Hint", "bulb", theme::kGreen);
  views.match.Powerups = row.Add<TTTPowerups>(undo, hint);
  views.scene.uiGameplayRoot.emplace_back(row);
}

}  // namespace

GameScreen& BuildGameScreen(Views& views) {
  // Slow to leave, so that the last move of a drawn match is seen.
  const auto [screen, page] = NewScreen("Game Screen", Canvases::kPage + 2, 0.6f);
  MatchView& view = views.match;
  const auto bar = theme::TopBar(page, "");
  // The list gathers the back buttons of several screens; the loading screen adds its own.
  view.GoBackButtons.emplace_back(Juicy(bar.button));
  view.txtTitle = bar.title;
  views.scene.iconRemoveAds = theme::NoAdsMark(bar.root);
  views.scene.uiGameplayRoot.emplace_back(bar.root);

  Text& level = theme::PriceTag(bar.root, "Difficulty", Place::Center({0, 0}, {340, theme::kTouchSize}), "");
  view.DifficultyDropDown = level.Parent()->Add<Dropdown>(
      level, std::vector<std::string>{"Easy", "Medium", "Hard"}, Picture::RoundedRect(24), theme::kChrome);
  // The difficulty stays hidden until a controller turns it on.
  view.DifficultyDropDown->SetActive(false);

  // The column starts 30 units higher than the bar's lower edge, and leaves 30 free at the bottom.
  Object& column = page.Child("Gameplay", Place::Fill({0, theme::kTopBarHeight - 30, 0, 30}));
  views.scene.gameplayRoot = column;
  views.scene.layoutGroup = column.Add<VerticalLayout>(LayoutStyle{.spacing = 36});
  // A spacer for the column. Besides its own 40 units it brings one more spacing of 36, so a gap
  // grows from 36 to 112 where it shows.
  const auto roomOnTallScreens = [&] {
    page.Add<ScreenSizeBreakpoint>(column.Child("Room", Place::Center({0, 0}, {0, 40})), kTallScreen);
  };
  // The column stacks its children in the order they are made, so the order of these calls is the
  // order on the screen, from the top down.
  BuildPlayers(column, view);
  roomOnTallScreens();
  BuildTimer(column, view);
  BuildBoard(column, views);
  BuildWinLength(column, view);
  roomOnTallScreens();
  BuildPowerups(column, views);
  return screen;
}

}  // namespace qm::Noughtix::layout
