#pragma once

#include "foundation/foundation.h"
#include "games/tic_tac_toe/match/win_visualizer.h"
#include "games/tic_tac_toe/screens/tic_tac_toe_screen_manager.h"
#include "games/tic_tac_toe/widgets/scroll_rect_gravity.h"

// The layouts of the scene's screens. Each builder notes the pieces that the controllers need in `Views`.
namespace qm::Noughtix::layout {

struct SelectView {
  Ref<ScrollRectGravity> BoardSelector;
  Ref<JuicyButton> BackButton;
  Ref<JuicyButton> StartAIGameButton;
  Ref<JuicyButton> StartLocalGameButton;
  Ref<JuicyButton> OpenMultiplayerButton;
};

struct Views {
  SceneView scene;
  SelectView select;
  MatchView match;
  EndView end;
};

GameScreen& BuildSelectScreen(Views& views);
GameScreen& BuildGameScreen(Views& views);
GameScreen& BuildEndScreen(Views& views);
void BuildLoadingScreen(Views& views);
void BuildConnectionLostScreen(Views& views);

// --- What the screens share ---

inline constexpr float kGridSize = 920;

struct ScreenFrame {
  GameScreen& screen;
  Object& page;  // on the safe area
};
// An idle screen on a canvas of its own.
ScreenFrame NewScreen(std::string name, int order, float transitionTime = 0.2f);

// Gives a theme button this game's springy press in place of the standard one.
JuicyButton& Juicy(ButtonCustom& button);

}  // namespace qm::Noughtix::layout
