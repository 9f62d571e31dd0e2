/*
 * Pauses the game behind a panel and sends each button to an action supplied by the caller. Show
 * stores the actions first, because Init lays out the second row according to whether a restart is
 * possible. Time stops only in OnShown, and only if the popup is still on the stack by then. Home,
 * restart and, in one game, resume may ask for an interstitial on the way out.
 */
#include "shell/popups/popup_pause.h"

#include "services/analytics/analytics_manager.h"
#include "services/call_if_set.h"
#include "shell/interstitials.h"
#include "shell/widgets/second_tap.h"

namespace qm {
namespace {

constexpr float kRowWidth = SettingSwitch::kSize.x;
// Two of these fill the row with a gap of 24. For a row of 720, each is 348 wide and the right
// one, centred at 186, spans 12 to 360.
constexpr Vec2 kHalfButton{kRowWidth / 2 - 12, 132};
constexpr float kSecondRowY = -17;

bool GameRestartsFromPause() {
  switch (Scenes::CurrentGameplayScene) {
    // It has a button of its own, with a counter.
    case SceneGamePlay::OneStroke: return false;
    case SceneGamePlay::Connect: {
      const ChapterSaves& saves = DataGameSave::data.dataPlayerConnectSave;
      const auto save = saves.find(Q4RGameStatics::CurrentChapter);
      // A chapter with no save counts as not started. Using find keeps the question from adding an
      // empty entry to the saves.
      return save != saves.end() && save->second.currentLevel > 0;
    }
    default: return true;
  }
}

}  // namespace

void PopupPause::Show(Action onHome, Action onRestart, Action onClose) {
  CheckInstance([=](PopupPause& popup) {
    popup._onHome = onHome;
    popup._onRestart = onRestart;
    popup._onClose = onClose;
    popup.Appear();
    popup.Init();
  });
}

PopupPause::PopupPause() : LoadedPopup(Entrance::Animated) {
  Frame("Paused", {860, 760});
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupPause::OnClose);
  _toogleMusic = SettingSwitch::Build(*Panel, 165, "Music", "music", theme::kPink);
  _toogleMusic->Clicked.Subscribe(*this, &PopupPause::OnMusic);

  _btnHome = theme::TextButton(*Panel, "Home", Place::Center({0, kSecondRowY}, kHalfButton), "Home",
                               theme::kSky, "home");
  _btnHome->onClick.Subscribe(*this, &PopupPause::OnHome);
  const Place right = Place::Center({(kRowWidth - kHalfButton.x) / 2, kSecondRowY}, kHalfButton);
  _btnRestart = theme::TextButton(*Panel, "Restart", right, "Restart", theme::kCoral, "restart");
  _btnRestart->onClick.Subscribe(*this, &PopupPause::OnRestart);
  theme::TextButton(*Panel, "Resume", Place::Bottom({0, 165}, {kRowWidth, 170}), "Resume")
      .onClick.Subscribe(*this, &PopupPause::OnResume);
}

void PopupPause::Init() {
  // Any volume other than exactly 1 counts as off. SetMusicOn also applies that state to the
  // music, not just to the switch.
  SetMusicOn(DataGameSave::data.musicVolume == 1);
  const bool restarts = _onRestart && GameRestartsFromPause();
  _btnRestart->SetActive(restarts);
  // Mirrors the restart button's position to the left half. With no restart, home takes the whole
  // row.
  _btnHome->SetPlace(restarts ? Place::Center(_btnRestart->Position() * Vec2(-1, 1), kHalfButton)
                              : Place::Center({0, kSecondRowY}, {kRowWidth, kHalfButton.y}));
}

void PopupPause::OnShown() {
  // A scene change that overtook the opening must not find the next scene standing still.
  if (!Stage::Loading() && std::ranges::count(Stacks, Ref<Q4RPopups>(*this)) > 0) Time::SetScale(0);
}

void PopupPause::SetMusicOn(bool on) {
  SwitchMusic(on);
  _toogleMusic->SetOn(on);
}

void PopupPause::OnHome() {
  if (!_onHome) return;
  SwallowSecondTap();
  // Asks before the home action runs, while the current scene is still the game whose results were
  // counted.
  RequestInterstitialIfDue(Scenes::CurrentGameplayScene);
  CallIfSet(_onHome);
  Disappear();
  // The flag is static and outlives the scene, so a value left set by an interrupted game would
  // carry over into the next.
  Q4RGameStatics::IsAnimating = false;
}

void PopupPause::OnRestart() {
  if (!_onRestart) return;
  Q4RAnalyticsManager::LogEvent(Q4RAnalyticsManager::CLICK_RESTART);
  // Asks on each restart, whereas OnHome first looks at the number of results.
  RequestInterstitial();
  CallIfSet(_onRestart);
  Disappear();
}

void PopupPause::OnResume() {
  // The game is live right under the button.
  SwallowSecondTap();
  // Endless block play is the one game that asks on resume. The close button leads back to the
  // game without asking.
  if (Scenes::CurrentGameplayScene == SceneGamePlay::BlockEndless) RequestInterstitial();
  Disappear();
}

}  // namespace qm
