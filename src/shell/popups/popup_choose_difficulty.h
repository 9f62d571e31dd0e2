#pragma once

#include "shell/popups/shell_popup.h"

namespace qm {

// A slider that picks how well the computer plays, with a mascot that grows fiercer along it. It keeps its
// value between showings.
class PopupChooseDifficulty : public LoadedPopup<PopupChooseDifficulty> {
 public:
  static constexpr char kView[] = "Prefabs/Popups/ChooseDifficulty/Popup Choose Difficulty";
  static constexpr int kMostSteps = 4;

  // `onPlay` gets 0 to `stepCount` - 1; closing the popup answers nothing.
  static void Show(std::function<void(int)> onPlay, int stepCount = kMostSteps);

  PopupChooseDifficulty();

  void OnSliderValueChange(float value);
  void OnPlay();
  void OnClose() { Disappear(); }

 private:
  void SetStepCount(int stepCount);

  std::function<void(int)> _onPlay;
  Ref<Slider> _slider;
  Ref<Text> _txtDifficulty;
  Ref<Image> _imgSlime;
  Ref<Image> _imgLightText;
  Ref<Image> _imgBgSlider;
  Ref<Image> _imgHandle;
  std::vector<Ref<Image>> _imgSmallCircle;
};

}  // namespace qm
