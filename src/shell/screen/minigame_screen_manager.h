#pragma once

#include <optional>
#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/widgets/button_custom.h"
#include "shell/screen/menu_minigame_cell.h"
#include "shell/screen/minigame_view.h"

namespace qm {

// The base of every minigame's screen. It works the furniture of a MinigameView: the chapter menu, the top
// bar with the hint price, pause, restart and the way home. A game without chapters replaces InitMenu with
// its own start; the chapter puzzles derive from ChapterScreenManager.
class MinigameScreenManager : public Singleton<MinigameScreenManager> {
 public:
  explicit MinigameScreenManager(const MinigameView& view);

  virtual void InitMenu();
  virtual bool OnCheckAvailableChapter(int /*chapter*/) { return false; }
  virtual void OnPlayGame(MenuMinigameCell& cell);
  // Prepares the bars for a level; the hint is back at its base price.
  virtual void InitTopUI(int chapter);
  // Returns to the menu and announces the chapter that was opened.
  virtual void OnCompleteDifficulty(int chapterUnlock);
  // Charges a paid hint and prices the next one.
  virtual void OnHintUse(int amountCoinCost);
  virtual void OnHackLevelEditEvent() {}
  virtual void OnLoadHackLevel() {}
  virtual void OnCheckPowerUpPrice() {}
  virtual void OnDestroyScrewPinPowerUpUse(int /*cost*/) {}

  // The running game's restart action, which the pause popup and the restart button run.
  void OnRestart(Action onRestart) { _onRestart = std::move(onRestart); }
  void OnPause();
  void OnHome();
  void OnUseRestart() { SetRestartCount(_restartCount - 1); }
  void OnTurnOffUI();

  void ShowMenuView() { ShowView(false); }
  void ShowPlayView() { ShowView(true); }

  // The price of the next hint.
  int HINT_COST() const;
  // Whether the game gives one hint a level, at a higher price that never doubles.
  static bool GivesSingleHint();
  int RestartCount() const { return _restartCount; }
  const MinigameView& View() const { return _view; }
  Ref<ButtonCustom> BtnHint() const { return _view.btnHint; }
  Ref<ButtonCustom> BtnPowerUpDestroyScrewPin() const { return _view.btnPowerUpDestroyScrewPin; }

  // What the result popup shows as the run's score.
  virtual int Score() const { return 0; }

 protected:
  using Component::OnPause;

  void OnStart() override;

  void SetRestartCount(int count);
  // Takes `cost` coins. While more than the price is left the price doubles, and `label` shows it; after that
  // the label offers an ad.
  void ChargeAndReprice(int cost, ButtonCustom& button, Text& label);
  // Shows the developer's widgets exactly when the TestTool switch is on.
  void ShowTestWidgets();
  // The whole number in the developer's level field, if it holds one.
  std::optional<int> TypedLevel() const;

 private:
  void ShowView(bool playing);
  void BuildCells();

  MinigameView _view;
  ObjectPool _cellPool;
  Action _onRestart;
  int _restartCount = 0;
  bool _turnOffUI = true;
};

// Lays out the shared furniture of a minigame's scene and puts a `ScreenManager(view)` in charge of it.
template <class ScreenManager>
ScreenManager& BuildMinigameScene(const MinigameViewOptions& options = {}) {
  const MinigameView view = MinigameView::Build(options);
  return view.root->Add<ScreenManager>(view);
}

}  // namespace qm
