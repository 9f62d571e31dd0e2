/*
 * Assembles what screens share out of the smaller theme parts: the scene's managers, canvases and
 * backdrop, the top bar with its coin counter, and the frame of a popup. SetUpScene comes first in
 * a scene, and the two areas it returns are parents for what the other functions build. Those add
 * children under the object they are given and return references to the pieces, through which the
 * caller sets texts and events.
 */
#include "foundation/theme/screens.h"

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/core/game_statics.h"
#include "foundation/feedback/sounds.h"
#include "foundation/feedback/vibration_manager.h"
#include "foundation/popups/popups.h"
#include "foundation/settings/sdk_settings.h"

namespace qm::theme {
namespace {

constexpr float kBarButtonSize = 120;
constexpr Vec2 kCoinBarSize{250, 88};

// A faint square in the backdrop, at a fraction of the screen.
struct Mote {
  Vec2 at;
  float size;
};

constexpr Mote kMotes[] = {
    {{0.02f, 0.985f}, 44}, {{0.79f, 0.915f}, 88}, {{0.875f, 0.89f}, 72},  {{0.955f, 0.865f}, 58},
    {{0.07f, 0.84f}, 42},  {{0.18f, 0.805f}, 76}, {{0.035f, 0.715f}, 62}, {{0.97f, 0.6f}, 70},
    {{0.03f, 0.44f}, 52},  {{0.95f, 0.33f}, 46},  {{0.55f, 0.16f}, 66},   {{0.635f, 0.135f}, 50},
    {{0.74f, 0.095f}, 84}, {{0.82f, 0.07f}, 68},  {{0.9f, 0.045f}, 54},   {{0.12f, 0.06f}, 60},
};

Object& SafePartOf(CanvasKind kind) {
  Object& area = Canvases::Get(kind).Child("Safe Area", Place::Fill());
  area.Add<SafeArea>();
  return area;
}

}  // namespace

SceneFrame SetUpScene() {
  // An animation that began in the last frame of the old scene never ends, and would leave every button deaf.
  Q4RGameStatics::IsAnimating = false;
  Text::DefineSprite("icon_coin", kCoin);
  Text::DefineSprite("icon_ads", kAd);

  Object& managers = Stage::Root("Managers");
  managers.Add<Sounds>();
  managers.Add<VibrationManager>();

  // The same colour as the lower end of the backdrop, so a spot that the backdrop leaves bare does
  // not stand out.
  Camera::SetBackground(kNightBottom);
  Object& behind = Canvas::Create("Canvas Backdrop");
  behind.SetSorting({Sorting::kBackground, -1000});
  Backdrop(behind);

  const SceneFrame frame{SafePartOf(CanvasKind::Page), SafePartOf(CanvasKind::TopUI)};
  // The results are dropped: the calls are there so that these canvases, too, exist from the start
  // of the scene.
  for (CanvasKind kind : {CanvasKind::Popup3, CanvasKind::FX, CanvasKind::Toast}) Canvases::Get(kind);
  return frame;
}

Image& Backdrop(SceneItem& parent) {
  Image& night = parent.Child("Backdrop", Place::Fill()).Add<Image>(kNightTop);
  night.bottomColor = kNightBottom;
  // White and made once for all the motes; the tint of each brings it down to 3.5 per cent.
  const Picture square = CellPicture();
  for (const Mote& mote : kMotes) {
    // The position is a fraction of the parent but the size is in canvas units, so the motes
    // spread with the screen's shape and stay square.
    night.Child("Mote", Place::At(mote.at, {0, 0}, Vec2(mote.size))).Add<Image>(square, Color::White(0.035f));
  }
  return night;
}

CurrencyManager& CoinBar(SceneItem& parent) {
  const float height = kCoinBarSize.y;
  // The offset is that of the bar's centre: half its width further in than kMargin puts its right
  // edge on the margin, and half of kTopBarHeight lines it up with the top bar, of which it need
  // not be a child.
  const Place place = Place::TopRight({-kMargin - kCoinBarSize.x / 2, -kTopBarHeight / 2}, kCoinBarSize);
  Image& bar = Card(parent, "Coin Bar", place, kWell.WithAlpha(0.55f), height / 2);
  bar.SetSorting({Sorting::kUi, Canvases::kAbovePopups});
  // The coin is 92 across on a bar 88 high, with its centre 40 from the left, so it juts out by 6
  // on the left and by 2 above and below.
  Image& coin = Sprite(bar, "Coin", Place::Left({height / 2 - 4, 0}, Vec2(height + 4)), kCoin);
  // The text starts 102 from the left, clear of the coin, which ends at 86. It is empty until
  // CurrencyManager fills it in on being enabled.
  Text& count = Label(bar, "Count", Place::Fill({height + 14, 0, 24, 0}), "", Heading(50));
  if (Q4RSDKSettings::Load().TestTool) bar.Add<Button>().Clicked.Subscribe(CurrencyManager::OnHackCoin);
  return bar.Add<CurrencyManager>(count, coin.Obj());
}

TopBarParts TopBar(SceneItem& parent, std::string title, std::string_view icon) {
  // Both sides give up the room of the coin bar, though the button needs less, so that the title's
  // area stays in the middle of the parent.
  constexpr float kBesideTitle = kMargin + kCoinBarSize.x + 36;
  Object& root = parent.Child("Top Bar", Place::TopBand(kTopBarHeight));
  const Place corner = Place::Left({kMargin + kBarButtonSize / 2, -4}, {kBarButtonSize, kBarButtonSize + 6});
  ButtonCustom& button = IconButton(root, "Button", corner, icon);
  return {
      root, button,
      Label(root, "Title", Place::Fill({kBesideTitle, 50, kBesideTitle, 50}), std::move(title), Heading(50))};
}

Object& NoAdsMark(SceneItem& topBar) {
  return Sprite(topBar, "No Ads", Place::Left({226, 0}, Vec2(60)), Icon("no_ads"), kMist.WithAlpha(0.5f))
      .Obj();
}

void PopupParts::Wire(Q4RPopups& popup) const {
  popup.Background = background;
  popup.Panel = panel;
  popup.panelShiny = ribbon;
}

PopupParts PopupFrame(Object& root, std::string title, Vec2 size, Color ribbonColor) {
  root.SetPlace(Place::Fill());
  Image& background = Dimmer(root, "Background");
  Object& panel = Panel(root, "Panel", Place::Center({0, 0}, size)).Obj();
  // Narrow enough to leave the corner to a close button.
  const Vec2 ribbonSize{std::min(700.0f, size.x - 260), 168};
  Text& label = Ribbon(panel, "Title", Place::Top({0, -22}, ribbonSize), std::move(title), ribbonColor);
  // Ribbon returns its text, so the ribbon's own picture is fetched from the text's parent.
  return {background, panel, *label.Parent()->Get<Image>(), label};
}

ButtonCustom& CloseButton(SceneItem& panel) {
  return IconButton(panel, "Close", Place::TopRight({-44, -26}, {kTouchSize, kTouchSize + 6}), "close",
                    kCoral);
}

}  // namespace qm::theme
