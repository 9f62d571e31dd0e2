/*
 * Lays out the scene that a minigame plays in and hands back references to its pieces. Build sets
 * up the frame, hangs the gameplay area and the menu on the page, and puts the bars, the coins and
 * the developer's widgets on the top layer. The helpers fill in their share of one MinigameView. A
 * button, list or field that the options leave out is not created, and its reference stays empty.
 */
#include "shell/screen/minigame_view.h"

#include "foundation/foundation.h"
#include "shell/screen/menu_minigame_cell.h"
#include "shell/widgets/banner_room.h"

namespace qm {
namespace {

// The bars are drawn at the theme's height while the areas under them are inset by the header's
// number, so a difference would open a gap or an overlap.
static_assert(MinigameView::kTopBarHeight == theme::kTopBarHeight);

constexpr float kButtonHeight = 146;
constexpr float kChapterListHeight = 1420;
constexpr float kEmblemSize = 236;

// The config entry is matched by id against the number of the current gameplay scene. A scene with
// no entry gets an empty title.
std::string CurrentGameName() {
  const auto& games = ConfigManager::GetGameInfoConfig();
  const auto game =
      std::ranges::find(games, static_cast<int>(Scenes::CurrentGameplayScene), &GameInfoConfig::id);
  return game == games.end() ? "" : game->name;
}

// Returns the parent of the chapter cells.
Object& BuildChapterList(SceneItem& area) {
  // The column is 236 + 1420 = 1656 units tall. A 9:16 screen has 1700 under the menu's top bar,
  // so with the shift of 10 it keeps 12 above and 32 below.
  Object& column = area.Child(
      "Chapters", Place::Center({0, 10}, {Canvas::kReferenceSize.x, kEmblemSize + kChapterListHeight}));
  Image& emblem = theme::Well(column, "Emblem", Place::Top({0, -kEmblemSize / 2}, Vec2(kEmblemSize)));
  const int game = static_cast<int>(Scenes::CurrentGameplayScene);
  theme::Sprite(emblem, "Icon", Place::Fill(28), MinigameMenuData::Instance().IconOf(game));
  auto& list = column.Child("List", Place::BottomBand(kChapterListHeight)).Add<ScrollView>();
  list.Content().Add<VerticalLayout>(LayoutStyle{
      .spacing = 22, .padding = {.top = 44, .bottom = 20}, .align = {0.5f, 1}, .fitContent = true});
  return list.Content();
}

void BuildMenu(MinigameView& view, SceneItem& page, bool chapters) {
  view.menuRoot = page.Child("Menu", Place::Fill());
  view.menuArea = view.menuRoot->Child("Menu Area", Place::Fill(Insets{.top = MinigameView::kTopBarHeight}));
  if (chapters) view.cellContainer = BuildChapterList(*view.menuArea);
  const theme::TopBarParts bar = theme::TopBar(*view.menuRoot, CurrentGameName(), "back");
  bar.root.SetName("Menu Bar");
  bar.button.SetName("Back");
  // The title keeps the top bar's room beside it: a click on a chapter shows the coin bar over the menu.
  bar.title.SetFontSize(80);
  view.btnBack = bar.button;
  view.txtTitle = bar.title;
  view.menuRoot->SetActive(false);
}

ButtonCustom& PricedButton(SceneItem& bar, std::string name, const Picture& icon, Color color) {
  ButtonCustom& button =
      theme::TextButton(bar, std::move(name), Place::Center({0, 0}, {380, kButtonHeight}), "", color, "bulb");
  // The bulb given to TextButton just makes it create the Icon child. The real picture is set
  // afterwards because a game may pass its own Picture, not a theme icon's name.
  button.Find("Icon")->Get<Image>()->SetPicture(icon);
  return button;
}

void BuildBottomBar(MinigameView& view, SceneItem& top, const MinigameViewOptions& options) {
  // The row is there even without buttons, so a game can add its own. The order below is the order
  // in the row.
  view.bottomBar = top.Child("Bottom Bar", Place::BottomBand(kButtonHeight, kBannerRoom));
  view.bottomBar->Add<HorizontalLayout>(LayoutStyle{.spacing = 48});
  if (options.restartCounter) {
    view.restartRoot = PricedButton(*view.bottomBar, "Restart", theme::Icon("restart"), theme::kSky);
    view.txtRestartCount = view.restartRoot->Label();
  }
  if (options.powerUpIcon) {
    view.btnPowerUpDestroyScrewPin =
        PricedButton(*view.bottomBar, "Power Up", options.powerUpIcon, theme::kCoral);
    view.txtPowerUpDestroyScrewPinPrice = view.btnPowerUpDestroyScrewPin->Label();
  }
  if (options.hint) {
    view.btnHint = PricedButton(*view.bottomBar, "Hint", theme::Icon("bulb"), theme::kGreen);
    view.txtHintCount = view.btnHint->Label();
  }
}

void BuildTestWidgets(MinigameView& view, SceneItem& top, bool levelField) {
  const Vec2 square(theme::kTouchSize);
  // The toggle hangs on the top layer itself, beside the bars, so hiding canvasTop leaves it on
  // screen. The level field belongs to the top bar and goes with it.
  view.turnOffUIButton =
      theme::IconButton(top, "Toggle UI", Place::BottomLeft({64, 64}, square), "eye", theme::kSlate);
  if (!levelField) return;
  Object& box = view.topBar->Child("Level Field", Place::Bottom({-60, -20}, {200, 90}));
  box.Add<Image>(Picture::RoundedRect(24));
  view.hackLevelRoot = box.Add<TextField>(
      TextFieldStyle{.text = theme::Aligned(theme::Ink(44), Align::Left), .maxLength = 4, .numeric = true});
  view.btnLoadHackLevel =
      theme::IconButton(box, "Load", Place::Right({66, 0}, {110, 90}), "play", theme::kSlate);
}

}  // namespace

MinigameView MinigameView::Build(const MinigameViewOptions& options) {
  const theme::SceneFrame frame = theme::SetUpScene();
  MinigameView view;
  view.background = Stage::Find("Canvas Backdrop/Backdrop");
  view.background->SetActive(options.background);
  view.root = Stage::Root("Screen");
  view.world = Stage::Root("World");

  const bool hasButtons = options.hint || options.restartCounter || options.powerUpIcon;
  view.gameplayRoot = frame.page.Child("Gameplay", Place::Fill());
  view.playArea = view.gameplayRoot->Child(
      "Play Area", Place::Fill({0, kTopBarHeight, 0, hasButtons ? kBottomBarHeight : 0}));
  BuildMenu(view, frame.page, options.chapterMenu);

  view.canvasTop = frame.top.Child("Bars", Place::Fill());
  const theme::TopBarParts bar = theme::TopBar(*view.canvasTop, "");
  bar.button.SetName("Pause");
  view.topBar = bar.root;
  view.btnPause = bar.button;
  view.txtChapter = bar.title;
  view.iconRemoveAds = theme::NoAdsMark(bar.root);
  BuildBottomBar(view, *view.canvasTop, options);

  // A sibling of the bars and not their child, so the coins can show while the bars are hidden.
  view.canvasCurrency = frame.top.Child("Currency", Place::Fill());
  if (options.coinBar) theme::CoinBar(*view.canvasCurrency);
  BuildTestWidgets(view, frame.top, options.levelField);
  return view;
}

Rect MinigameView::PlayAreaOnScreen() const {
  // Both corners go from world to pixels to fractions. If the safe area is a whole 1080×1920
  // screen and there are bottom buttons, the height runs from 240/1920 = 0.125 to 1700/1920, about
  // 0.885. The result holds for the present layout and camera.
  const Rect area = playArea->WorldRect();
  return {Camera::WorldToScreen(area.min) / Screen::Size(), Camera::WorldToScreen(area.max) / Screen::Size()};
}

}  // namespace qm
