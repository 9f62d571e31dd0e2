#pragma once

#include <optional>
#include <vector>

#include "games/endless_blocks/rules/shape_bag.h"
#include "games/endless_blocks/tray/shape_container.h"

namespace qm::Quarnel {

// Keeps the tray full, greys the shapes that fit nowhere, and ends the run when none does: with the offer of
// a revive the first time, with the result after that.
class BlockShapesController : public Component {
 public:
  // The slots, left to right.
  explicit BlockShapesController(std::vector<Ref<ShapeContainer>> slots)
      : _allShapeContainers(std::move(slots)) {}

  // Fills the tray for a run, with the shapes of `progress` where it has some.
  void PrepareShapeContainer(const std::optional<ProgressData>& progress = {});
  // For the tutorial: replaces every shape, and forgets those still to come.
  void FocusFill();
  void ClearUpComingShape() { _bag.Empty(); }
  void ResetGame();

  // Looks for a dead end once the tray has settled, in place of any look that is still to come.
  void ScheduleDeadEndTest();
  void CheckAllShapesCanbePlaced();
  // Greys the shapes that fit nowhere. True when one fits.
  bool CheckBlockShapeCanPlaced();

  const std::vector<Ref<ShapeContainer>>& Slots() const { return _allShapeContainers; }
  bool IsAllShapeContainerEmpty() const;
  bool IsAnyShapeHeld() const;
  int GetTotalShapesPlaced() const { return _totalShapesPlaced; }
  std::vector<ShapeInfo> GetCurrentShapesInfo() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // How a new shape comes in from the right.
  struct Entrance {
    float fromX;
    float seconds;
    float delay;
  };
  static constexpr Entrance kWholeTray{1500, 0.5f, 0.3f};
  static constexpr Entrance kOneShape{300, 0.3f, 0.1f};

  void PrepareShapePool();
  void PrepareUpcomingShapes();
  void RestoreShapes(const ProgressData& progress);
  DealtShape GetBlockShape();
  void PutShape(ShapeContainer& slot, DealtShape dealt, Entrance entrance);
  void FillShapeInContainer(ShapeContainer& slot, Entrance entrance = kWholeTray);
  void FillAllShapeContainers();
  void FillLastShapeContainer() { FillShapeInContainer(*_allShapeContainers.back(), kOneShape); }
  void ReorderShapeContainer();
  void GamePlayUI_OnShapePlacedEvent();
  void UpdateShapeContainers();
  Routine OfferReviveOrEnd();

  std::vector<Ref<ShapeContainer>> _allShapeContainers;
  ShapeBag _bag;
  bool _hasInitialized = false;
  int _totalShapesPlaced = 0;
  Task _deadEndTest;
  bool _atDeadEnd = false;
};

}  // namespace qm::Quarnel
