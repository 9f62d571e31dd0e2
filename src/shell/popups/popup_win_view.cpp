/*
 * Builds the result popup's parts once and adjusts them for each showing. The constructor creates
 * every result group, one title and one row of buttons, with the changing texts empty; the Init
 * methods of the same class later fill them and switch groups and buttons on or off. The sheet
 * alone changes size, while Panel keeps the long size that the title and buttons are placed
 * against.
 */
#include "shell/popups/popup_win.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

// The title and the button row are placed within the long panel's rectangle, whichever size is shown.
constexpr Vec2 kLongSize{948, 1038};
constexpr Vec2 kSmallSize{790, 406};
constexpr float kButtonHeight = 170;

}  // namespace

PopupWin::PopupWin() : LoadedPopup(Entrance::Animated), _animationEvent(Add<Q4RIntroAnimationEvent>()) {
  SetPlace(Place::Fill());
  // Built by hand instead of through Frame, so Background and Panel, which the opening and closing
  // animations work on, must be set here.
  Background = theme::Dimmer(*this, "Background");
  Panel = Child("Panel", Place::Center({0, 0}, kLongSize));
  _rectPanel = theme::Panel(*Panel, "Sheet", Place::Center({0, 0}, kLongSize)).Obj();
  BuildParts();
  _confetti = Confetti(*Panel, {0, 380});
  _txtTitle = theme::Ribbon(*Panel, "Title", Place::Top({0, 0}, {680, 168}), "");
  // Ribbon returns the text, so the ribbon itself is reached as its parent.
  _rectTitle = _txtTitle->Parent();
  panelShiny = _rectTitle->Get<Image>();
  BuildButtons();
}

// Each group hangs under its own root, so that Init can show or hide it with one call.
void PopupWin::BuildParts() {
  _rewardRoot = Panel->Child("Reward", Place::Fill());
  Celebration(*_rewardRoot, {0, 90}, 620);
  theme::Sprite(*_rewardRoot, "Coins", Place::Center({0, 110}, {420, 340}), theme::kCoinPile);
  _txtReward =
      theme::Label(*_rewardRoot, "Amount", Place::Center({0, -155}, {600, 150}), "", theme::Ink(124));

  _scoreRoot = Panel->Child("Score", Place::Fill());
  Celebration(*_scoreRoot, {0, 150}, 560);
  theme::Label(*_scoreRoot, "Caption", Place::Center({0, 275}, {500, 70}), "SCORE",
               theme::Ink(52, theme::kSoftInk));
  _txtScore = theme::Label(*_scoreRoot, "Points", Place::Center({0, 140}, {440, 200}), "", theme::Ink(170));
  Image& best = theme::Card(*_scoreRoot, "Best", Place::Center({0, -135}, {700, 140}));
  theme::Sprite(best, "Crown", Place::Left({90, 2}, {110, 110}), "Art/Result/crown.svg");
  theme::Label(best, "Caption", Place::Left({265, 0}, {190, 80}), "Best",
               theme::Aligned(theme::Ink(54, theme::kSoftInk), Align::Left));
  _txtHighScore = theme::Label(best, "Points", Place::Fill({340, 0, 44, 0}), "",
                               theme::Aligned(theme::Ink(72), Align::Right));

  _loseRoot = Panel->Child("Lose", Place::Fill());
  theme::Sprite(*_loseRoot, "Frog", Place::Center({0, 135}, {460, 460}), "Art/Result/frog_sad.svg");
  _txtDescriptionLose =
      theme::Label(*_loseRoot, "Description", Place::Center({0, -175}, {760, 110}), "", theme::Ink(72));

  _imgMascot = theme::Sprite(*Panel, "Mascot", Place::Center({0, -42}, {250, 250}), {});
}

void PopupWin::BuildButtons() {
  // Home and one wide button take 200 + 40 + 540 = 780 of the 800. That is enough because
  // ChooseButtons is never asked for Replay and Next together.
  _btnRoot = Panel->Child("Buttons", Place::Bottom({0, 0}, {800, kButtonHeight}));
  _btnRoot->Add<HorizontalLayout>(LayoutStyle{.spacing = 40});
  const Place wide = Place::Center({0, 0}, {540, kButtonHeight});
  _btnHome =
      theme::IconButton(*_btnRoot, "Home", Place::Center({0, 0}, {200, kButtonHeight}), "home", theme::kSky);
  _btnRestart = theme::TextButton(*_btnRoot, "Restart", wide, "Replay", theme::kGreen, "restart");
  _btnNextLevel = theme::TextButton(*_btnRoot, "Next", wide, "Next");
  _btnHome->onClick.Subscribe(*this, &PopupWin::OnHome);
  _btnRestart->onClick.Subscribe(*this, &PopupWin::OnRestartGame);
  _btnNextLevel->onClick.Subscribe(*this, &PopupWin::OnNextLevel);
}

void PopupWin::InitSmallPopup() {
  // The long panel reaches 519 above and below its middle. The title's center thus lies at 519 -
  // 350 = 169, just under the small sheet's top edge at 203. The buttons' center lies at 201 - 519
  // = -318, which puts the whole row below the sheet's bottom edge at -203.
  _rectTitle->SetPosition({0, -350});
  _rectPanel->SetSize(kSmallSize);
  _btnRoot->SetPosition({0, 201});
}

void PopupWin::InitLongPopup() {
  _rectTitle->SetPosition({0, -45});
  _rectPanel->SetSize(kLongSize);
  _btnRoot->SetPosition({0, 163});
}

void PopupWin::SetTitle(std::string title, Color color) {
  _txtTitle->SetText(std::move(title));
  theme::Recolor(*_rectTitle, color);
}

void PopupWin::ChooseButtons(bool home, bool restart, bool nextLevel) {
  _btnHome->SetActive(home);
  // A Replay with nothing to replay would look live and do nothing.
  _btnRestart->SetActive(restart && _onRestart);
  _btnNextLevel->SetActive(nextLevel);
}

}  // namespace qm
