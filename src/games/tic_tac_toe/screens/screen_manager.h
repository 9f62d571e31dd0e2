#pragma once

#include <map>

#include "games/tic_tac_toe/screens/game_screen.h"
#include "games/tic_tac_toe/widgets/juicy_button.h"
#include "platform/per_run.h"

namespace qm::Noughtix {

enum class ScreenType { TTTSelectGameMode = 0, TTTGame = 1, TTTWin = 2 };

// Switches between the scene's three screens: the old one leaves, then the new one comes on.
class ScreenManager : public Component {
 public:
  ScreenManager(GameScreen& selectGameMode, GameScreen& game, GameScreen& win);

  // The old screen stays the current one until it has left. Asking for the current one does nothing, and
  // does not run `onCompleteTransition`.
  void SelectScreen(ScreenType type, Action onCompleteTransition = {});
  void SelectLastScreen() { SelectScreen(LastScreenType); }
  // Idles all but the current one.
  void DisableScreens();

  Ref<GameScreen> GetScreenByType(ScreenType type) const;
  // The screens that make sense by themselves; the end screen needs a match behind it.
  std::map<ScreenType, Ref<GameScreen>> GetAllScreens() const;
  Ref<GameScreen> CurrentScreen() const { return GetScreenByType(CurrentScreenType); }
  Animator& CurrentScreenAnimator() const { return CurrentScreen()->GetAnimator(); }

  // Fades a graphic along a quarter sine, in real time.
  static Routine AlphaAnimation(Ref<Graphic> graphic, float targetAlpha, float time, bool disableAtEnd);

  static inline Ref<ScreenManager> shared;
  static inline const PerRun kReset{shared};

  ScreenType CurrentScreenType = ScreenType::TTTSelectGameMode;
  ScreenType LastScreenType = ScreenType::TTTSelectGameMode;

 protected:
  void OnStart() override;

 private:
  std::map<ScreenType, Ref<GameScreen>> _screens;
};

// Makes a button lead to the choice of a match.
class GameSelector : public Component {
 public:
  explicit GameSelector(JuicyButton& tttButton) { tttButton.AddListener(*this, OpenTTT); }

  static void OpenTTT() { ScreenManager::shared->SelectScreen(ScreenType::TTTSelectGameMode); }
};

}  // namespace qm::Noughtix
