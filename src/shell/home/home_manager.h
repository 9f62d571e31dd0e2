#pragma once

#include "platform/per_run.h"
#include "shell/home/game_cell_controller.h"

namespace qm {

// The home screen: a card for every active game, and the buttons of the profile, shop, ranking and settings.
class HomeManager : public Component {
 public:
  // Raised whenever the home screen starts, for games that keep something from one visit to the next.
  static Event<>& Started() { return _started; }

  explicit HomeManager(Ref<Object> gameCellContainer) : _gameCellContainer(gameCellContainer) {}

  void Init();
  void OnPlayGame(GameCellController& cell);
  void OnSettings();
  void OnShop();
  void OnProfile();
  void OnLeaderboard();

 protected:
  void OnStart() override;
  void Update() override;

 private:
  static inline Event<> _started;
  static inline const PerRun kReset{_started};

  Ref<Object> _gameCellContainer;
};

void BuildHomeScene();

}  // namespace qm
