#pragma once

#include <string>

#include "engine/engine.h"

namespace qm {

class ButtonCustom;

// Which of the optional pieces a minigame's screen has.
struct MinigameViewOptions {
  bool background = true;
  bool coinBar = true;
  bool chapterMenu = false;
  bool hint = false;
  // A restart button that shows how many restarts are left.
  bool restartCounter = false;
  // The picture on a second priced button beside the hint; empty for no such button.
  Picture powerUpIcon;
  // The developer's level field, seen only with the TestTool switch.
  bool levelField = false;
};

// The furniture that every minigame's scene shares. It has two faces, of which one shows at a time: the menu
// (back button, title, `menuArea`) and the play view (pause button, label, `playArea`, bottom buttons). It
// starts on the play view. Pieces that were not asked for are empty.
struct MinigameView {
  // What the bars take from the safe area, in canvas units. On a 9:16 screen that leaves a play area of
  // 1080×1460, or 1080×1700 without bottom buttons; other shapes give more height or width, never less.
  static constexpr float kTopBarHeight = 220;
  static constexpr float kBottomBarHeight = 240;

  // Builds it into the scene that is being laid out, together with the managers and canvases that popups
  // need.
  static MinigameView Build(const MinigameViewOptions& options = {});

  // The play area in fractions of the screen, as Camera::Fit takes it.
  Rect PlayAreaOnScreen() const;

  // Always active: for the screen manager and the game's controllers.
  Ref<Object> root;

  // For the game to fill. The first three show only with the play view.
  Ref<Object> world;         // A root in the world.
  Ref<Object> gameplayRoot;  // On a canvas, the whole safe area.
  Ref<Object> playArea;      // The part of it between the bars.
  Ref<Object> menuArea;      // Under the menu's title.

  Ref<Object> background;
  Ref<Object> menuRoot;
  Ref<Object> cellContainer;
  Ref<Object> canvasTop;
  Ref<Object> canvasCurrency;
  Ref<Object> topBar;
  Ref<Object> bottomBar;  // Lays its active children out in a row; a game may add buttons.
  Ref<Object> iconRemoveAds;
  Ref<Text> txtTitle;
  Ref<Text> txtChapter;
  Ref<ButtonCustom> btnBack;
  Ref<ButtonCustom> btnPause;
  Ref<ButtonCustom> btnHint;
  Ref<Text> txtHintCount;
  Ref<ButtonCustom> btnPowerUpDestroyScrewPin;
  Ref<Text> txtPowerUpDestroyScrewPinPrice;
  Ref<ButtonCustom> restartRoot;
  Ref<Text> txtRestartCount;
  Ref<ButtonCustom> turnOffUIButton;
  Ref<TextField> hackLevelRoot;
  Ref<ButtonCustom> btnLoadHackLevel;
};

}  // namespace qm
