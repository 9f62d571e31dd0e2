/*
 * Lays out the home scene: a top bar with the player and the coins, a middle column with the logo
 * above the scrolling games, and a dock of buttons. The order of building matters, because
 * HomeManager needs the parent of the cards and the dock needs the HomeManager that its buttons
 * call. The heights are shared constants, so changing one moves the parts that border on it.
 */
#include "engine/input/single_touch.h"
#include "foundation/foundation.h"
#include "shell/home/home_manager.h"
#include "shell/home/player_info_ui.h"
#include "shell/widgets/banner_room.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

constexpr float kDockHeight = 250;
constexpr float kListHeight = 1250;
constexpr float kLogoHeight = 200;
// Of the room that a tall screen adds, the logo takes this share and the margins the rest.
constexpr float kLogoStretch = 0.5f;

// Ties a button's label and icon to the HomeManager method it calls, so BuildDock needs no code of
// its own for a single button.
struct DockButton {
  const char* name;
  const char* icon;
  void (HomeManager::*open)();
};
constexpr DockButton kDock[] = {{"Profile", "person", &HomeManager::OnProfile},
                                {"Shop", "cart", &HomeManager::OnShop},
                                {"Ranking", "ranking", &HomeManager::OnLeaderboard},
                                {"Settings", "gear", &HomeManager::OnSettings}};

void BuildLogo(SceneItem& parent) {
  // The bottom inset keeps the list's height free, so the logo gets whatever remains of the
  // column.
  Object& logo = parent.Child("Logo", Place::Fill(Insets{.bottom = kListHeight}));
  Image& glow = logo.Child("Glow", Place::Center({0, 10}, {1000, 380})).Add<Image>(Picture::Glow());
  glow.SetColor(theme::kViolet.WithAlpha(0.35f));
  theme::Sprite(logo, "Reeds", Place::Center({-420, 30}, {170, 170}), "Art/Campaign/reeds.svg");
  Bob(theme::Sprite(logo, "Quill", Place::Center({418, 30}, {160, 160}), "Art/Home/quill.svg"), 12, 1.6f);
  TextStyle style = theme::Heading(122, theme::kPanel);
  style.shadow = theme::kWell.WithAlpha(0.5f);
  theme::Label(logo, "Name", Place::Center({0, 16}, {700, 180}), "Quillmarsh", style);
}

// Returns the parent of the cards.
Object& BuildGameList(SceneItem& parent) {
  auto& list = parent.Child("Games", Place::BottomBand(kListHeight)).Add<ScrollView>();
  const LayoutStyle style{
      .spacing = 24, .padding = {.top = 30, .bottom = 30}, .align = {0.5f, 1}, .fitContent = true};
  // Three cards of 312 and two gaps of 24 make a row 984 wide. The content grows with its rows,
  // which gives the view something to scroll.
  list.Content().Add<GridLayout>(GameCellController::kSize, 3, style);
  return list.Content();
}

void BuildDock(SceneItem& parent, HomeManager& home) {
  // Raised by kBannerRoom and shortened by the same amount, so the top edge stays at kDockHeight,
  // where the middle area ends.
  Object& dock = parent.Child("Dock", Place::BottomBand(kDockHeight - kBannerRoom, kBannerRoom));
  // Four slabs of 228 and three gaps of 24 also come to 984, as wide as a row of cards.
  dock.Add<HorizontalLayout>(LayoutStyle{.spacing = 24});
  for (const DockButton& entry : kDock) {
    Image& slab = theme::Slab(dock, entry.name, Place::Center({0, 0}, {228, kDockHeight - kBannerRoom}),
                              theme::kChrome);
    theme::Sprite(slab, "Icon", Place::Center({0, 23}, {70, 70}), theme::Icon(entry.icon));
    theme::Label(slab, "Label", Place::Center({0, -41}, {200, 50}), entry.name, theme::Heading(38));
    theme::MakeButton(slab).onClick.Subscribe(home, entry.open);
  }
}

}  // namespace

void BuildHomeScene() {
  const theme::SceneFrame frame = theme::SetUpScene();
  frame.page.Add<SingleTouch>();
  Fireflies(frame.page);

  Object& between = frame.page.Child("Middle", Place::Fill({0, theme::kTopBarHeight, 0, kDockHeight}));
  // The anchors span half the room and the size adds (1250 + 200) * 0.5 = 725. A room of 1450
  // gives 725 + 725 = 1450 and is filled exactly. One of 1650 gives 825 + 725 = 1550, so the logo
  // grows from 200 to 300 and 50 is left above and below.
  Object& column = between.Child("Column", {.size = {0, (kListHeight + kLogoHeight) * (1 - kLogoStretch)},
                                            .anchorMin = {0, (1 - kLogoStretch) / 2},
                                            .anchorMax = {1, (1 + kLogoStretch) / 2}});
  BuildLogo(column);
  auto& home = Stage::Root("Home").Add<HomeManager>(BuildGameList(column));
  BuildDock(frame.page, home);

  const Vec2 size{660, 130};
  // The offset places the centre, so half the width, 330, is added to bring the left edge onto the
  // margin.
  frame.top.Child("Player", Place::TopLeft({theme::kMargin + size.x / 2, -theme::kTopBarHeight / 2}, size))
      .Add<PlayerInfoUI>();
  // No coins are won here, and the shop has its own counter.
  theme::CoinBar(frame.top).InheritSorting();
}

}  // namespace qm
