/*
 * Builds the campaign screen from a water background, the level list and two banks that frame it.
 * A tapped level comes back from the list to OnPlayCampaign, which checks it against the saved
 * progress before it runs the start action. Starting a level and closing the map both end in
 * Disable, which destroys the popup. The footer's progress can therefore be worked out once, in
 * the constructor.
 */
#include "shell/popups/popup_campaign.h"

#include <fmt/format.h>

#include "services/analytics/analytics_manager.h"
#include "services/call_if_set.h"
#include "shell/widgets/second_tap.h"

namespace qm {
namespace {

constexpr Color kWaterTop = Color::Rgb(0x1d2a6b);
constexpr Color kWaterBottom = Color::Rgb(0x146a86);
constexpr float kFooterHeight = 200;

// A band of the night colour that goes on beyond the safe area, with a line where it meets the water.
Object& Bank(SceneItem& parent, std::string name, bool top, float height) {
  constexpr float kOverhang = 400;
  Object& bank = parent.Child(std::move(name), top ? Place::TopBand(height) : Place::BottomBand(height));
  // A negative inset pushes the ground 400 units past the outer edge of the bank. The bank sits
  // inside the safe-area panel, so without this the water would show between it and the edge of
  // the screen.
  const Insets beyond = top ? Insets{.top = -kOverhang} : Insets{.bottom = -kOverhang};
  bank.Child("Ground", Place::Fill(beyond)).Add<Image>(top ? theme::kNightTop : theme::kNightBottom);
  bank.Child("Edge", top ? Place::BottomBand(8) : Place::TopBand(8)).Add<Image>(theme::kChrome);
  return bank;
}

}  // namespace

void PopupCampaign::Show(PlayCampaign onStart, Action onClose) {
  CheckInstance([=](PopupCampaign& popup) {
    popup.Appear();
    popup.Init();
    // May follow Init, because the callback that Init gives to the list reads _onStart only when a
    // level is tapped.
    popup._onStart = onStart;
    popup._onClose = onClose;
  });
}

PopupCampaign::PopupCampaign() : LoadedPopup(Entrance::Instant) {
  SetPlace(Place::Fill());
  Background = Child("Background", Place::Fill()).Add<Image>(kWaterTop);
  Background->bottomColor = kWaterBottom;
  Background->Add<Blocker>();
  Panel = Child("Panel", Place::Fill());
  Panel->Add<SafeArea>();
  _scroller =
      Panel->Child("Levels", Place::Fill(Insets{.top = theme::kTopBarHeight})).Add<CampaignScroller>();

  const theme::TopBarParts bar =
      theme::TopBar(Bank(*Panel, "Header", true, theme::kTopBarHeight), "Campaign", "back");
  bar.title.SetFontSize(72);
  bar.button.SetName("Close");
  bar.button.onClick.Subscribe(*this, &PopupCampaign::OnClose);

  Object& footer = Bank(*Panel, "Footer", false, kFooterHeight);
  theme::Sprite(footer, "Cup", Place::Center({-370, -4}, {124, 124}), "Art/Trophies/cup_gold.svg");
  Image& fill = theme::ProgressBar(footer, "Progress", Place::Center({80, -4}, {700, 76}), theme::kGreen);
  const int count = static_cast<int>(ConfigManager::GetTicTacToeCampaignConfigs().size());
  // The current level is not won yet, so level 13 of 60 shows 12/60 and fills a fifth of the bar.
  // The cap keeps a finished campaign at 60/60.
  const int won = std::min(count, DataGameSave::data.DataTicTacToeCampaignSave.currentLevel - 1);
  // An empty config list gives 0 divided by 1 here instead of a division by zero.
  fill.fillAmount = static_cast<float>(won) / static_cast<float>(std::max(1, count));
  theme::Label(*fill.Parent(), "Count", Place::Fill(), fmt::format("{}/{}", won, count), theme::Heading(44));
}

void PopupCampaign::Appear() {
  Background->SetActive(true);
  Panel->SetActive(true);
}

void PopupCampaign::Disappear() {
  Time::SetScale(1);
  // OnClose is left to the callback handed to the animation, since it ends in Disable and would
  // destroy the two layers that are being scaled.
  const Action closed = Guard([this] {
    // ShellPopup would animate again.
    Q4RPopups::Disappear();  // NOLINT(bugprone-parent-virtual-call)
    OnClose();
  });
  AnimationHelper::AnimatePopupCloseScaleHalf(Background, Panel, AnimationHelper::kCloseSpeed, closed);
}

void PopupCampaign::Init() {
  _scroller->Init([this](const TicTacToeCampaignConfig& data) { OnPlayCampaign(data); });
}

void PopupCampaign::OnPlayCampaign(const TicTacToeCampaignConfig& data) {
  const int reached = DataGameSave::data.DataTicTacToeCampaignSave.currentLevel;
  // Levels below the reached one pass too, so they can be replayed.
  if (data.level > reached) return;
  Sounds::PlaySound(Sounds::Sfx_Tap);
  Q4RAnalyticsManager::LogEventWithParameterInt(Q4RAnalyticsManager::PLAY_TICTACTOE_CAMPAIGN, "Level",
                                                reached);
  // Runs before Disable, because the data can be the tapped row's own record, which is destroyed
  // along with the popup.
  CallIfSet(_onStart, data);
  Disable();
}

void PopupCampaign::OnClose() {
  // The map goes away at once, so the second half of a double tap would otherwise land on whatever
  // lies beneath it.
  SwallowSecondTap();
  RunCloseAction();
  Disable();
}

}  // namespace qm
