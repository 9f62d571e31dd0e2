/*
 * Keeps one of the match screens current and switches between them in sequence: the old one hides,
 * and its callback makes the new one current and shows it.
 */
#include "games/tic_tac_toe/screens/screen_manager.h"

namespace qm::Noughtix {

ScreenManager::ScreenManager(GameScreen& selectGameMode, GameScreen& game, GameScreen& win)
    : _screens{{ScreenType::TTTSelectGameMode, selectGameMode},
               {ScreenType::TTTGame, game},
               {ScreenType::TTTWin, win}} {
  if (!shared) shared = this;
}

void ScreenManager::OnStart() {
  if (!shared) shared = this;
  DisableScreens();
  CurrentScreen()->Show();
}

void ScreenManager::DisableScreens() {
  for (const auto& [type, screen] : _screens) {
    if (type != CurrentScreenType) screen->Idle();
  }
}

void ScreenManager::SelectScreen(ScreenType type, Action onCompleteTransition) {
  // An unknown or already current type is ignored, and its onCompleteTransition does not run.
  if (!GetScreenByType(type) || type == CurrentScreenType) return;
  LastScreenType = CurrentScreenType;
  CurrentScreen()->Hide(Guard([this, type, onCompleteTransition] {
    // Until the hide delay is over, CurrentScreenType still names the leaving screen. The caller's
    // action runs as the new screen starts to show, not once it has faded in.
    CurrentScreenType = type;
    CurrentScreen()->Show();
    if (onCompleteTransition) onCompleteTransition();
  }));
}

Ref<GameScreen> ScreenManager::GetScreenByType(ScreenType type) const {
  const auto found = _screens.find(type);
  return found == _screens.end() ? nullptr : found->second;
}

std::map<ScreenType, Ref<GameScreen>> ScreenManager::GetAllScreens() const {
  auto screens = _screens;
  // Erases from the copy, so GetScreenByType still finds the win screen.
  screens.erase(ScreenType::TTTWin);
  return screens;
}

Routine ScreenManager::AlphaAnimation(Ref<Graphic> graphic, float targetAlpha, float time,
                                      bool disableAtEnd) {
  const float startAlpha = graphic->Alpha();
  for (float t = 0; t < time; t += Time::UnscaledDelta()) {
    graphic->SetAlpha(Lerp(startAlpha, targetAlpha, Evaluate(Ease::OutSine, t / time)));
    co_await NextFrame();
    // The graphic may have gone during the wait, so it is checked before it is touched again.
    if (!graphic) co_return;
  }
  // The loop stops short of the exact target, and a time of 0 skips it altogether.
  graphic->SetAlpha(targetAlpha);
  if (disableAtEnd) graphic->SetActive(false);
}

}  // namespace qm::Noughtix
