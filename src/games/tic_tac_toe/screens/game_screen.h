#pragma once

#include "engine/engine.h"
#include "games/tic_tac_toe/widgets/button_attribute.h"

namespace qm::Noughtix {

namespace Extensions {

// Gives the component's object a T unless it has one.
template <class T>
T& EnsureComponent(Component& component) {
  return component.GetOrAdd<T>();
}

// The same, and points an empty `output` at it.
template <class T>
void EnsureComponent(Component& component, Ref<T>& output) {
  if (!output) output = EnsureComponent<T>(component);
}

}  // namespace Extensions

enum class ScreenTransition { Show = 0, Hide = 1, Idle = 2 };

// One of the scene's screens, on a root with a canvas of its own. Its first child holds what it shows. An
// animator with the states "Show", "Hide" and "Idle" brings it on and off; unless the object has one already,
// the screen adds one that fades and zooms, and that takes pointers only while the screen is shown.
class GameScreen : public Component {
 public:
  explicit GameScreen(float transitionTime = 0.75f) : TransitionTime(transitionTime) {}

  virtual void EnsureAllComponents();
  // These three take the `Children` along. `onHide` runs `TransitionTime` later.
  void Show();
  void Hide(Action onHide = {});
  void Idle();
  void ShowSelf() { Trigger(ScreenTransition::Show); }
  void HideSelf();
  void IdleSelf() { Trigger(ScreenTransition::Idle); }

  // For developers: brings this screen up, through the screen manager if that lists it.
  void SelectScreen();
  static constexpr ButtonAttribute selectScreen{"SelectScreen"};

  Animator& GetAnimator();
  Ref<Canvas> GetCanvas() const { return _canvas ? _canvas : Get<Canvas>(); }

  std::vector<Ref<GameScreen>> Children;
  float TransitionTime;
  // Never raised; to hear of a screen's leaving, pass an action to Hide.
  Event<> OnShow;
  Event<> OnHide;

 protected:
  void OnCreate() override { EnsureAllComponents(); }
  void EnsureAnimator();

 private:
  void Trigger(ScreenTransition transition);
  void Pose(float presence, bool visible, bool takesPointers);
  Routine DelayAction(Action action, float delay);

  Ref<Canvas> _canvas;
  Action _onHide;
};

// A screen inside another's canvas.
class GameScreenGO : public GameScreen {
 public:
  using GameScreen::GameScreen;

  void EnsureAllComponents() override { EnsureAnimator(); }
};

}  // namespace qm::Noughtix
