/*
 * Lets the player pick a step on a whole-number slider and uses that number twice: as an index
 * into the difficulty looks and as the answer given to the play action. The constructor builds the
 * widgets for the largest number of steps, and Show then narrows the range and paints the current
 * step. After that, each change of the slider repaints the name, colours and mascot. Play answers
 * before the popup disappears, while closing just disappears.
 */
#include "shell/popups/popup_choose_difficulty.h"

#include "services/call_if_set.h"
#include "shell/popups/difficulty_looks.h"
#include "shell/widgets/decor.h"

namespace qm {
namespace {

// The slider's value indexes the looks directly, so each possible step needs an entry.
static_assert(kDifficultyLooks.size() == PopupChooseDifficulty::kMostSteps);

constexpr Vec2 kSliderSize{600, 150};
constexpr float kTrackHeight = 64;
constexpr float kSquashSeconds = 0.45f;

// Takes presses on the handle's outer half at either end too.
class WideSlider : public Slider {
 public:
  using Slider::Slider;
  // Adds the slider's height to its width: 600 by 150 becomes 750 by 150, or 75 more at either
  // end. The handle is 120 wide and sticks out by 60 when it stands on the first or last step.
  bool HitTest(Vec2 point, const Rect& rect) const override {
    return Rect::Around(rect.Center(), rect.Size() + Vec2(rect.Height(), 0)).Contains(point);
  }
};

}  // namespace

void PopupChooseDifficulty::Show(std::function<void(int)> onPlay, int stepCount) {
  CheckInstance([=](PopupChooseDifficulty& popup) {
    popup.Appear();
    // At least two steps, because SetStepCount divides by the step count minus one.
    popup.SetStepCount(std::clamp(stepCount, 2, kMostSteps));
    // Paints by hand, as the constructor leaves the name and mascot empty and the kept value need
    // not change between showings.
    popup.OnSliderValueChange(popup._slider->Value());
    popup._onPlay = onPlay;
  });
}

PopupChooseDifficulty::PopupChooseDifficulty() : LoadedPopup(Entrance::Animated) {
  Frame("Difficulty", {900, 1120});
  theme::CloseButton(*Panel).onClick.Subscribe(*this, &PopupChooseDifficulty::OnClose);
  _imgLightText = theme::Sprite(*Panel, "Light", Place::Center({0, 170}, {600, 600}), "Art/Result/glow.svg");
  // The pivot at the bottom centre keeps the mascot's feet in place while its scale is squashed.
  _imgSlime = theme::Sprite(*Panel, "Mascot", Place::Center({0, 40}, {390, 390}).WithPivot({0.5f, 0}), {});
  _txtDifficulty = theme::Label(*Panel, "Name", Place::Center({0, -25}, {640, 110}), "", theme::Ink(84));

  Object& slider = Panel->Child("Slider", Place::Center({0, -185}, kSliderSize));
  // Longer than the slider by its own height, so the round ends, 32 in radius, are centred on the
  // first and last step at -300 and 300.
  const Vec2 trackSize{kSliderSize.x + kTrackHeight, kTrackHeight};
  _imgBgSlider = theme::Card(slider, "Track", Place::Center({0, 0}, trackSize), {}, kTrackHeight / 2);
  for (int step = 0; step < kMostSteps; ++step) {
    _imgSmallCircle.emplace_back(
        theme::Sprite(slider, "Step", Place::Center({0, 0}, {30, 30}), Picture::Disc()));
  }
  Object& handle = slider.Child("Handle", Place::Center({0, 0}, {120, 120}));
  theme::Sprite(handle, "Shadow", Place::Center({0, -8}, {120, 120}), Picture::Disc(),
                theme::kInk.WithAlpha(0.25f));
  theme::Sprite(handle, "Rim", Place::Fill(), Picture::Disc());
  _imgHandle = theme::Sprite(handle, "Knob", Place::Fill(16), Picture::Disc());
  _slider = slider.Add<WideSlider>(Slider::Parts{.handle = handle, .wholeNumbers = true});
  _slider->Changed.Subscribe(*this, &PopupChooseDifficulty::OnSliderValueChange);

  theme::TextButton(*Panel, "Play", Place::Bottom({0, 165}, {520, 170}), "Play")
      .onClick.Subscribe(*this, &PopupChooseDifficulty::OnPlay);
}

// Spreads the dots evenly over the slider's width. Three steps put them at -300, 0 and 300, and
// the fourth dot, which would fall at 600, is hidden.
void PopupChooseDifficulty::SetStepCount(int stepCount) {
  const auto last = static_cast<float>(stepCount - 1);
  _slider->SetRange(0, last);
  for (int step = 0; step < kMostSteps; ++step) {
    _imgSmallCircle[step]->SetActive(step < stepCount);
    _imgSmallCircle[step]->SetPosition({(static_cast<float>(step) / last - 0.5f) * kSliderSize.x, 0});
  }
}

void PopupChooseDifficulty::OnSliderValueChange(float value) {
  // The slider yields whole numbers, so the cast loses nothing. A value beyond the table would
  // throw.
  const DifficultyLook& difficulty = kDifficultyLooks.at(static_cast<size_t>(value));
  _txtDifficulty->SetText(difficulty.name);
  _imgLightText->SetColor(difficulty.color.WithAlpha(0.45f));
  _imgBgSlider->SetColor(difficulty.color.Darker(0.12f));
  _imgBgSlider->bottomColor = difficulty.color.Lighter(0.2f);
  _imgHandle->SetColor(difficulty.color);
  _imgSlime->SetPicture(difficulty.mascot);
  // A fast drag can arrive while the last squash is still springing back; that tween would
  // overwrite the scale set next.
  _imgSlime->StopTweens();
  _imgSlime->SetScale({1.15f, 0.8f});
  // OutBack overshoots the full size a little before it settles. Unscaled time keeps it moving
  // even when the game's time scale is zero.
  TweenScale(_imgSlime, 1, kSquashSeconds).Ease(Ease::OutBack).Unscaled();
}

void PopupChooseDifficulty::OnPlay() {
  // Without an action the button leaves the popup open.
  if (!_onPlay) return;
  CallIfSet(_onPlay, static_cast<int>(_slider->Value()));
  Disappear();
}

}  // namespace qm
