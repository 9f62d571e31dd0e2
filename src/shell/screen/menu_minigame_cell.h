#pragma once

#include <functional>

#include "engine/engine.h"

namespace qm {

// One chapter of the menu: its flag and name, the progress through it, and its lock and price until it is
// open.
class MenuMinigameCell : public Component {
 public:
  using Callback = std::function<void(MenuMinigameCell&)>;

  static constexpr Vec2 kSize{984, 250};

  MenuMinigameCell();

  // Progress and lock come from the scene's chapter puzzle; without one it shows name, price and flag alone.
  void Init(int index, Callback onClick);
  void OnClick();

  int Index = 0;
  int Price = 0;

 private:
  void ShowProgress(int level, int levelCount);
  void ShowLock(bool locked);

  Callback _onClick;
  Tween _shine;
  Ref<Image> _border;
  Ref<Image> _imgBgCup;
  Ref<Image> _imgCup;
  Ref<Image> _imgProgress;
  Ref<Image> _imgBlack;
  Ref<Image> _imgLock;
  Ref<Image> _imgPlay;
  Ref<Image> _imgDone;
  Ref<Text> _txtTitle;
  Ref<Text> _txtProgress;
  Ref<Text> _txtPrice;
};

}  // namespace qm
